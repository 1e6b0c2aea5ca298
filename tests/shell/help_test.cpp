#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>

#include "common/help_viewer.h"
#include "common/qt_services.h"
#include "common/tool_catalog.h"
#include "section_calc/section_exact_window.h"
#include "shapes/shape_selection_window.h"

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

TEST(Help, TheViewerOpensWhereTheUserLastMovedIt) {
  QtServices services;
  services.WriteSetting("windows/help", "20,30");
  services.ShowHelpIndex(kHelpFile);
  HelpViewer* viewer = services.helpViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->pos(), QPoint(20, 30));
  viewer->move(60, 70);
  services.QuitHelp(kHelpQuitFile);
  EXPECT_EQ(services.ReadSetting("windows/help"), "60,70");
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "quorvane", "quorvane")
      .remove("windows/help");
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

TEST(Help, EveryToolHasARealTopic) {
  for (const ToolSettings& tool : kTools) {
    QFile topic(QString(":/help/%1.html").arg(tool.helpContext));
    ASSERT_TRUE(topic.open(QIODevice::ReadOnly)) << "no topic " << tool.helpContext;
    const QString html = QString::fromUtf8(topic.readAll());
    EXPECT_TRUE(html.contains("<h1>")) << tool.helpContext << " has no title";
    EXPECT_TRUE(html.contains("href=\"contents.html\"")) << tool.helpContext << " has no way back";
    QTextDocument document;
    document.setHtml(html);
    const int words = document.toPlainText().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
    EXPECT_GT(words, 150) << tool.helpContext << " says too little";
  }
}

TEST(Help, TheExactFiguresTopicOpensAndIsLinkedFromTheCalculatorsTopicAndTheContents) {
  QtServices services;
  services.ShowHelpContext(kHelpFile, kExactFiguresHelpContext);
  ASSERT_NE(services.helpViewer(), nullptr);
  EXPECT_TRUE(services.helpViewer()->isVisible());
  EXPECT_EQ(services.helpViewer()->currentPage(), HelpViewer::TopicUrl(310));
  const auto* text = services.helpViewer()->findChild<QTextBrowser*>("helpText");
  EXPECT_TRUE(text->toPlainText().contains("Why the scan differs"));
  services.QuitHelp(kHelpQuitFile);
  for (const char* page : {":/help/contents.html", ":/help/300.html"}) {
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("href=\"310.html\"")) << page;
  }
}

// The command-line topic is reached from the contents and gives, for every
// window, a row naming the command that does its work, with an example.
TEST(Help, TheCommandLineTopicNamesTheCommandOfEveryWindow) {
  QFile contents(":/help/contents.html");
  ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(contents.readAll()).contains("href=\"1400.html\""));
  QFile topic(":/help/1400.html");
  ASSERT_TRUE(topic.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(topic.readAll());
  EXPECT_TRUE(html.contains("<h1>"));
  for (const ToolSettings& tool : kTools) {
    const QString link = QString("<tr><td><a href=\"%1.html\">").arg(tool.helpContext);
    const qsizetype row = html.indexOf(link);
    ASSERT_GE(row, 0) << "no row for " << tool.helpContext;
    const QString cells = html.mid(row, html.indexOf("</tr>", row) - row);
    EXPECT_TRUE(cells.contains("<tt>quorvane-calc ")) << tool.helpContext << " has no example";
  }
}

TEST(Help, ATopicOpensAtItsContextNumber) {
  QtServices services;
  services.ShowHelpContext(kHelpFile, 900);
  ASSERT_NE(services.helpViewer(), nullptr);
  EXPECT_TRUE(services.helpViewer()->isVisible());
  EXPECT_EQ(services.helpViewer()->currentPage(), HelpViewer::TopicUrl(900));
  services.QuitHelp(kHelpQuitFile);
}

TEST(Help, TheShapeSelectionWindowHasItsTopicLinkedFromTheBrowsers) {
  QtServices services;
  services.ShowHelpContext(kHelpFile, kShapeSelectionHelp);
  ASSERT_NE(services.helpViewer(), nullptr);
  EXPECT_TRUE(services.helpViewer()->isVisible());
  EXPECT_EQ(services.helpViewer()->currentPage(), HelpViewer::TopicUrl(302));
  const auto* text = services.helpViewer()->findChild<QTextBrowser*>("helpText");
  EXPECT_TRUE(text->toPlainText().contains("Select Steel Shapes"));
  services.QuitHelp(kHelpQuitFile);

  QFile browser(":/help/301.html");
  ASSERT_TRUE(browser.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(browser.readAll()).contains("href=\"302.html\""));
}

}  // namespace
}  // namespace qrv
