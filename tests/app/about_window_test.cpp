#include "shell/about_window.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/version.h"

namespace qrv {
namespace {

QString LabelText(const AboutWindow& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QString("(no label %1)").arg(name);
}

TEST(AboutWindow, ShowsTheProjectVersionAndTheLicence) {
  const AboutWindow window;
  EXPECT_EQ(LabelText(window, "aboutName"), QString("<b>Quorvane</b>, version ") + kVersion);
  EXPECT_EQ(QString(kVersion), QString(QRV_PROJECT_VERSION)) << "the version of CMakeLists.txt";
  const QString licence = LabelText(window, "aboutLicence");
  EXPECT_TRUE(licence.contains("free software")) << licence.toStdString();
  EXPECT_TRUE(licence.contains("GPL-3.0-or-later")) << licence.toStdString();
}

}  // namespace
}  // namespace qrv
