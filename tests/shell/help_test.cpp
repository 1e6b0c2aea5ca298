#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTextBrowser>

#include "common/help_viewer.h"
#include "common/qt_services.h"
#include "common/tool_catalog.h"

namespace qrv {
namespace {

TEST(Help, TheIndexShowsTheContentsPage) {
  QtServices services;
  services.ShowHelpIndex(kHelpFile);
  HelpViewer* viewer = services.helpViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->currentPage(), HelpViewer::ContentsUrl());
  const auto* text = viewer->findChild<QTextBrowser*>("helpText");
  EXPECT_TRUE(text->toPlainText().contains("Quorvane Help"));
  services.QuitHelp(kHelpQuitFile);
  EXPECT_FALSE(viewer->isVisible());
}

TEST(Help, AMissingTopicHasNoVisibleEffect) {
  QtServices services;
  services.ShowHelpContext(kHelpFile, 9999);
  EXPECT_TRUE(services.helpViewer() == nullptr || !services.helpViewer()->isVisible());
  services.QuitHelp(kHelpQuitFile);  // quitting with no viewer open does nothing
}

TEST(Help, TheContentsPageLinksEveryToolTopic) {
  QFile contents(":/help/contents.html");
  ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(contents.readAll());
  for (const ToolSettings& tool : kTools) {
    EXPECT_TRUE(html.contains(QString("href=\"%1.html\"").arg(tool.helpContext)))
        << tool.caption;
  }
}

}  // namespace
}  // namespace qrv
