// GoogleTest main for window tests: one offscreen QApplication for the run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "common/qt/widgets.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and standard folders of their own, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  qrv::InstallAccessibility();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
