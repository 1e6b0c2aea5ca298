#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "common/qt/help_viewer.h"
#include "common/qt/qt_services.h"
#include "common/tool_catalog.h"
#include "section_calc/section_exact_window.h"
#include "shapes/shape_selection_window.h"
#include "support/recording_services.h"
#include "support/window_test_support.h"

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
    EXPECT_TRUE(html.contains(QString("href=\"%1.html\"").arg(tool.helpContext))) << tool.caption;
  }
}

TEST(Help, TheWallThicknessOfTubesAndPipesIsSaidToBeTheDesignThickness) {
  QFile topic(":/help/301.html");
  ASSERT_TRUE(topic.open(QIODevice::ReadOnly));
  QTextDocument document;
  document.setHtml(QString::fromUtf8(topic.readAll()));
  const QString text = document.toPlainText().simplified();
  EXPECT_TRUE(text.contains("T (wall) is, for tubes and pipes, the design wall thickness"))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("0.93 \u00d7 nominal"))) << text.toStdString();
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
    const int words =
        document.toPlainText().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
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

// Slips of the pen that a reader trips over: a word written twice ("a mix
// mix report") and two formulas run together with nothing between them
// ("g = 386.4 in/s\u00b2 \u03c0 is taken"). "in in" (areas in in\u00b2) is
// meant. Table cells are blocks of their own.
TEST(Help, NoTopicRepeatsAWordOrRunsTwoFormulasTogether) {
  const QRegularExpression twice("\\b(?!in\\b)([A-Za-z]+)\\s+\\1\\b",
                                 QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression runTogether(
      QString::fromUtf8("[\u00b2\u00b3\u2074]\\s+[\u03b1-\u03c9]"));
  for (const QString& page : QDir(":/help").entryList({"*.html"}, QDir::Files)) {
    QFile file(":/help/" + page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      const QString text = block.text();
      const auto repeated = twice.match(text);
      EXPECT_FALSE(repeated.hasMatch())
          << page.toStdString() << ": \"" << repeated.captured().toStdString() << "\"";
      const auto formulas = runTogether.match(text);
      EXPECT_FALSE(formulas.hasMatch()) << page.toStdString() << ": " << text.toStdString();
    }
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

// The pages of the help document and the named anchors of each, as the
// viewer parses them.
QMap<QString, QSet<QString>> PagesAndAnchors() {
  QMap<QString, QSet<QString>> pages;
  for (const QString& page : QDir(":/help").entryList({"*.html"}, QDir::Files)) {
    QFile file(":/help/" + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QSet<QString>& anchors = pages[page];
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        for (const QString& name : it.fragment().charFormat().anchorNames()) anchors.insert(name);
      }
    }
  }
  return pages;
}

QString PageSource(const QString& page) {
  QFile file(":/help/" + page);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "page#anchor" leads somewhere: the page is compiled in and holds the anchor.
bool Resolves(const QMap<QString, QSet<QString>>& pages, const QString& target) {
  const QString page = target.section('#', 0, 0);
  const QString anchor = target.section('#', 1);
  return pages.contains(page) && (anchor.isEmpty() || pages[page].contains(anchor));
}

TEST(Help, EveryLinkLeadsToAPageAndAnchorThatExist) {
  const auto pages = PagesAndAnchors();
  const QRegularExpression link("href=\"([^\"]*)\"");
  for (const QString& page : pages.keys()) {
    for (const auto& m : link.globalMatch(PageSource(page))) {
      QString target = m.captured(1);
      if (target.startsWith('#')) target = page + target;
      EXPECT_TRUE(Resolves(pages, target))
          << page.toStdString() << " links to " << target.toStdString();
    }
  }
}

TEST(Help, EveryTopicLinksToARelatedTopic) {
  const QRegularExpression link("href=\"(\\w+\\.html)");
  for (const QString& page : PagesAndAnchors().keys()) {
    if (page == "contents.html") continue;
    QSet<QString> others;
    for (const auto& m : link.globalMatch(PageSource(page))) others.insert(m.captured(1));
    others.remove("contents.html");
    others.remove(page);
    EXPECT_FALSE(others.isEmpty()) << page.toStdString() << " links to no other topic";
  }
}

TEST(Help, TheShapeBrowserAndTheFrequencyImportLinkEachOther) {
  EXPECT_TRUE(PageSource("301.html").contains("href=\"700.html#shape-import\""));
  EXPECT_TRUE(PageSource("700.html").contains("href=\"301.html\""));
  for (const char* page : {"1000.html", "1100.html", "1200.html"}) {
    int links = 0;
    for (const char* other : {"1000.html", "1100.html", "1200.html"}) {
      links += PageSource(page).contains(QString("href=\"%1#print-list\"").arg(other));
    }
    EXPECT_EQ(links, 2) << page << " should link the other two print lists";
  }
}

TEST(Help, TheIndexReachesEveryTermAtAPlaceThatExists) {
  const auto pages = PagesAndAnchors();
  const std::vector<HelpIndexEntry> index = HelpViewer::CompiledIndex();
  for (const HelpIndexEntry& entry : index) {
    EXPECT_TRUE(Resolves(pages, QString::fromStdString(entry.target)))
        << entry.term << " -> " << entry.target;
  }
  for (const char* term :
       {"development length", "lap splice", "hook", "Dunkerley", "section modulus",
        "radius of gyration", "plastic modulus", "gage", "edge distance", "fillet weld", "slump",
        "water/cement ratio", "thermal expansion", "print list"}) {
    EXPECT_TRUE(std::any_of(index.begin(), index.end(),
                            [&](const HelpIndexEntry& e) {
                              return QString::fromStdString(e.term).contains(term,
                                                                             Qt::CaseInsensitive);
                            }))
        << "no index entry for " << term;
  }
}

// The index file names topics that other work adds; each shows in the index
// exactly when its topic is compiled in.
TEST(Help, AnIndexTermShowsOnlyWhenItsTopicIsCompiledIn) {
  QFile file(":/help/index.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<HelpIndexEntry> all = ParseHelpIndex(file.readAll().toStdString());
  const std::vector<HelpIndexEntry> shown = HelpViewer::CompiledIndex();
  for (const char* term : {"exact figures", "command-line calculator", "lap splice"}) {
    const auto entry = std::find_if(all.begin(), all.end(),
                                    [&](const HelpIndexEntry& e) { return e.term == term; });
    ASSERT_NE(entry, all.end()) << term << " is not in the index file";
    const bool compiled = QFile::exists(QString(":/help/") + QString::fromStdString(entry->page()));
    EXPECT_EQ(std::find(shown.begin(), shown.end(), *entry) != shown.end(), compiled) << term;
  }
  HelpViewer viewer;
  const auto* list = viewer.findChild<QListWidget*>("helpIndexList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), static_cast<int>(shown.size()));
}

TEST(Help, EveryPageButTheContentsIsSearched) {
  const std::vector<HelpTopicText> topics = HelpViewer::CompiledTopics();
  QStringList searched;
  for (const HelpTopicText& topic : topics) {
    searched << QString::fromStdString(topic.page);
    EXPECT_FALSE(topic.title.empty()) << topic.page;
    EXPECT_EQ(QString::fromStdString(topic.text).indexOf("Contents\n"), -1)
        << topic.page << " kept its link line";
  }
  QStringList pages = QDir(":/help").entryList({"*.html"}, QDir::Files);
  pages.removeAll("contents.html");
  searched.sort();
  pages.sort();
  EXPECT_EQ(searched, pages);
  const auto rebar = std::find_if(topics.begin(), topics.end(),
                                  [](const HelpTopicText& t) { return t.page == "900.html"; });
  ASSERT_NE(rebar, topics.end());
  EXPECT_EQ(rebar->title, "Rebar Data Base");
  EXPECT_NE(std::find(rebar->headings.begin(), rebar->headings.end(), "How it computes"),
            rebar->headings.end());
  EXPECT_NE(rebar->text.find("#3, #4, #5"), std::string::npos) << "table cells are searched";
}

// The search box of a viewer, with `query` typed into it.
QListWidget* Searched(HelpViewer& viewer, const QString& query) {
  auto* box = viewer.findChild<QLineEdit*>("helpSearchBox");
  EXPECT_NE(box, nullptr);
  if (!box) return nullptr;
  box->clear();
  QTest::keyClicks(box, query);
  return viewer.findChild<QListWidget*>("helpSearchResults");
}

QString Page(const QListWidgetItem* item) {
  return item ? item->data(Qt::UserRole).toString() : QString();
}

TEST(Help, SearchingFindsTheTopicThatExplainsATermFirst) {
  HelpViewer viewer;
  const struct {
    const char* query;
    const char* page;
  } cases[] = {
      {"lap splice", "900.html"},
      {"Dunkerley", "700.html"},
      {"plastic modulus", "301.html"},
      {"dunk", "700.html"},
      {"slump", "800.html"},
      {"water/cement ratio", "800.html"},
      {"fillet weld", "500.html"},
      {"edge distance", "600.html"},
      {"radius of gyration", "300.html"},
      {"thermal expansion", "1200.html"},
      {"ctrl+f", "1500.html"},
      {"Galvanized", "1300.html"},
  };
  for (const auto& c : cases) {
    QListWidget* results = Searched(viewer, c.query);
    ASSERT_NE(results, nullptr);
    ASSERT_GT(results->count(), 0) << c.query;
    EXPECT_EQ(Page(results->item(0)), c.page) << c.query;
  }
}

// A page of text pasted into the search box is cut to what the box holds,
// and the words that remain are searched.
TEST(Help, APastedPageIsCutToTheLengthOfTheSearchBox) {
  HelpViewer viewer;
  auto* box = viewer.findChild<QLineEdit*>("helpSearchBox");
  QString page;
  while (page.size() < 5000) page += "lap splice length of bars in tension ";
  box->setText(page);
  EXPECT_EQ(box->text().size(), HelpViewer::kSearchLength);
  const QListWidget* results = viewer.findChild<QListWidget*>("helpSearchResults");
  ASSERT_GT(results->count(), 0);
  EXPECT_EQ(Page(results->item(0)), "900.html");
}

TEST(Help, AResultShowsTitleAndPassageAndTheStatusCountsThem) {
  HelpViewer viewer;
  auto* status = viewer.findChild<QLabel*>("helpSearchStatus");
  ASSERT_NE(status, nullptr);
  QListWidget* results = Searched(viewer, "galvanized");
  ASSERT_EQ(results->count(), 1);
  const QString shown = results->item(0)->text();
  EXPECT_TRUE(shown.startsWith("Wire and Sheet Metal Gages\n")) << shown.toStdString();
  EXPECT_TRUE(shown.section(QChar(10), 1).contains("galvanized sheet", Qt::CaseInsensitive))
      << shown.toStdString();
  EXPECT_EQ(status->text(), "1 topic found");
  results = Searched(viewer, "print list");
  EXPECT_GE(results->count(), 3);
  EXPECT_EQ(status->text(), QString("%1 topics found").arg(results->count()));
  results = Searched(viewer, "dunkerley galvanized");
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(status->text(), "No topic holds all these words.");
  results = Searched(viewer, "");
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(status->text(), "");
}

TEST(Help, ASearchThatFindsNothingOffersTheNearestTermsAndEnterTakesThem) {
  HelpViewer viewer;
  auto* status = viewer.findChild<QLabel*>("helpSearchStatus");
  auto* box = viewer.findChild<QLineEdit*>("helpSearchBox");
  ASSERT_TRUE(status && box);
  QListWidget* results = Searched(viewer, "centriod");
  EXPECT_EQ(results->count(), 0);
  EXPECT_TRUE(status->text().startsWith("No topic holds all these words. Nearest terms: "))
      << status->text().toStdString();
  EXPECT_TRUE(status->text().contains("<a href=\"centroid\">centroid</a>"))
      << status->text().toStdString();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->text(), "centroid");
  EXPECT_GE(results->count(), 1);
  EXPECT_EQ(Page(results->item(0)), "300.html");

  // A link in the status does the same.
  Searched(viewer, "moment of intertia");
  ASSERT_TRUE(status->text().contains("moment of inertia")) << status->text().toStdString();
  emit status->linkActivated("moment of inertia");
  EXPECT_EQ(box->text(), "moment of inertia");
  EXPECT_GE(results->count(), 1);
  // Words that are all known but stand in no topic together get no offer.
  Searched(viewer, "dunkerley galvanized");
  EXPECT_EQ(status->text(), "No topic holds all these words.");
}

// Title and passage wrap to the width of the list: a narrower list gives
// taller rows, so that no found topic is cut off.
QStringList MarkedWords(HelpViewer& viewer, const QString& query) {
  Searched(viewer, query);
  QTest::keyClick(viewer.findChild<QLineEdit*>("helpSearchBox"), Qt::Key_Return);
  QStringList marked;
  for (const auto& mark : viewer.findChild<QTextBrowser*>("helpText")->extraSelections()) {
    marked << mark.cursor.selectedText().toLower();
  }
  marked.removeDuplicates();
  marked.sort();
  return marked;
}

// A short word is marked only when nothing longer was typed.
TEST(Help, ShortWordsAreMarkedOnlyAlone) {
  HelpViewer viewer;
  const QStringList withLonger = MarkedWords(viewer, "radius of gyration");
  EXPECT_FALSE(withLonger.isEmpty());
  EXPECT_FALSE(withLonger.contains("of")) << withLonger.join(' ').toStdString();
  EXPECT_TRUE(withLonger.contains("gyration")) << withLonger.join(' ').toStdString();
  const QStringList alone = MarkedWords(viewer, "of");
  EXPECT_TRUE(alone.contains("of")) << alone.join(' ').toStdString();
  for (const QString& word : alone) EXPECT_TRUE(word.startsWith("of")) << word.toStdString();
}

TEST(Help, FoundTopicsWrapToTheWidthOfTheList) {
  HelpViewer viewer;
  viewer.resize(900, 620);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  viewer.findChild<QTabWidget*>("helpTabs")->setCurrentIndex(1);
  QListWidget* results = Searched(viewer, "print list");
  ASSERT_GE(results->count(), 2);
  auto* splitter = viewer.findChild<QSplitter*>();
  ASSERT_NE(splitter, nullptr);
  splitter->setSizes({400, 500});
  QTest::qWait(50);  // the list lays its rows out again after a resize
  const int wide = results->visualItemRect(results->item(0)).height();
  const int lineHeight = results->fontMetrics().lineSpacing();
  EXPECT_GE(wide, 3 * lineHeight) << "a title and a passage of more than one line";
  splitter->setSizes({200, 700});
  QTest::qWait(50);
  const QRect first = results->visualItemRect(results->item(0));
  EXPECT_GT(first.height(), wide + lineHeight);
  EXPECT_LE(first.bottom(), results->visualItemRect(results->item(1)).top())
      << "rows do not overlap";
  EXPECT_EQ(results->horizontalScrollBar()->isVisible(), false);
}

TEST(Help, EnterOpensTheBestMatchWithTheWordsHighlighted) {
  HelpViewer viewer;
  viewer.ShowContents();
  Searched(viewer, "lap splices");
  QTest::keyClick(viewer.findChild<QLineEdit*>("helpSearchBox"), Qt::Key_Return);
  EXPECT_EQ(viewer.currentPage(), HelpViewer::TopicUrl(900));
  auto* text = viewer.findChild<QTextBrowser*>("helpText");
  const auto marks = text->extraSelections();
  ASSERT_FALSE(marks.isEmpty());
  for (const auto& mark : marks) {
    EXPECT_TRUE(QRegularExpression("^(lap|splice)", QRegularExpression::CaseInsensitiveOption)
                    .match(mark.cursor.selectedText())
                    .hasMatch())
        << mark.cursor.selectedText().toStdString();
  }
  EXPECT_EQ(text->textCursor().position(), marks.front().cursor.selectionStart());
  // Another page shows no marks.
  viewer.ShowContents();
  EXPECT_TRUE(text->extraSelections().isEmpty());
}

// The first hit shows in the upper part of the view, not on its last line,
// with what leads up to it above.
TEST(Help, AnOpenedTopicShowsTheFirstHitNearTheTop) {
  HelpViewer viewer;
  viewer.resize(900, 620);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  auto* text = viewer.findChild<QTextBrowser*>("helpText");
  for (const char* query : {"dunkerley", "lap splice", "galvanized"}) {
    viewer.ShowContents();
    Searched(viewer, query);
    QTest::keyClick(viewer.findChild<QLineEdit*>("helpSearchBox"), Qt::Key_Return);
    const auto marks = text->extraSelections();
    ASSERT_FALSE(marks.isEmpty()) << query;
    const int top = text->cursorRect(marks.front().cursor).top();
    EXPECT_GE(top, 0) << query;
    EXPECT_LT(top, text->viewport()->height() / 2) << query;
  }
}

TEST(Help, AClickOnAFoundTopicOrATermOpensIt) {
  HelpViewer viewer;
  viewer.resize(900, 620);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  viewer.ShowContents();
  QListWidget* results = Searched(viewer, "print list");
  ASSERT_GE(results->count(), 2);
  const QString second = Page(results->item(1));
  test::ClickRow(results, 1);
  EXPECT_EQ(viewer.currentPage(), "qrc:/help/" + second);
  EXPECT_FALSE(viewer.findChild<QTextBrowser*>("helpText")->extraSelections().isEmpty());

  viewer.findChild<QTabWidget*>("helpTabs")->setCurrentIndex(0);
  auto* list = viewer.findChild<QListWidget*>("helpIndexList");
  const auto terms = list->findItems("Dunkerley's method", Qt::MatchExactly);
  ASSERT_EQ(terms.size(), 1);
  test::ClickRow(list, list->row(terms[0]));
  EXPECT_EQ(viewer.currentPage(), "qrc:/help/700.html#dunkerley");
}

TEST(Help, TheIndexNarrowsAsYouTypeAndOpensThePlaceOfTheTerm) {
  HelpViewer viewer;
  auto* filter = viewer.findChild<QLineEdit*>("helpIndexFilter");
  auto* list = viewer.findChild<QListWidget*>("helpIndexList");
  ASSERT_TRUE(filter && list);
  QTest::keyClicks(filter, "LAP");
  int shown = 0;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isHidden()) continue;
    ++shown;
    EXPECT_TRUE(list->item(row)->text().contains("lap", Qt::CaseInsensitive));
  }
  EXPECT_EQ(shown, 1);
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_EQ(viewer.currentPage(), "qrc:/help/900.html#lap-splice");

  filter->clear();
  QTest::keyClicks(filter, "no such term");
  EXPECT_EQ(list->currentItem(), nullptr);
  QTest::keyClick(filter, Qt::Key_Return);  // nothing to open
  EXPECT_EQ(viewer.currentPage(), "qrc:/help/900.html#lap-splice");
}

// Up and Down in the box above a list move through what the list shows,
// and Enter opens the entry reached.
TEST(Help, UpAndDownInABoxMoveThroughItsList) {
  HelpViewer viewer;
  QListWidget* results = Searched(viewer, "print list");
  ASSERT_GE(results->count(), 3);
  auto* box = viewer.findChild<QLineEdit*>("helpSearchBox");
  EXPECT_EQ(results->currentRow(), 0);
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(results->currentRow(), 2);
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(results->currentRow(), 1);
  QTest::keyClick(box, Qt::Key_Up);
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(results->currentRow(), 0) << "stays at the first";
  QTest::keyClick(box, Qt::Key_Down);
  const QString second = Page(results->item(1));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(viewer.currentPage(), "qrc:/help/" + second);

  // The index box passes over the terms the list hides.
  auto* filter = viewer.findChild<QLineEdit*>("helpIndexFilter");
  auto* list = viewer.findChild<QListWidget*>("helpIndexList");
  QTest::keyClicks(filter, "print list");
  QStringList shown;
  for (int row = 0; row < list->count(); ++row) {
    if (!list->item(row)->isHidden()) shown << list->item(row)->text();
  }
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(list->currentItem()->text(), shown[0]);
  QTest::keyClick(filter, Qt::Key_Down);
  EXPECT_EQ(list->currentItem()->text(), shown[1]);
  for (int i = 0; i < shown.size() + 2; ++i) QTest::keyClick(filter, Qt::Key_Down);
  EXPECT_EQ(list->currentItem()->text(), shown.back()) << "stays at the last shown";
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_EQ(viewer.currentPage(),
            "qrc:/help/" + list->currentItem()->data(Qt::UserRole).toString());
}

TEST(Help, BackForwardEscapeCtrlFAndF1WorkFromTheKeyboard) {
  QtServices services;
  services.ShowHelpIndex(kHelpFile);
  HelpViewer* viewer = services.helpViewer();
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  viewer->ShowTopic(900);
  viewer->ShowTopic(700);
  auto* back = viewer->findChild<QPushButton*>("helpBack");
  auto* forward = viewer->findChild<QPushButton*>("helpForward");
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(viewer->currentPage(), HelpViewer::TopicUrl(900));
  EXPECT_TRUE(forward->isEnabled());
  QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(viewer->currentPage(), HelpViewer::ContentsUrl());
  EXPECT_FALSE(back->isEnabled());
  QTest::keyClick(viewer, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(viewer->currentPage(), HelpViewer::TopicUrl(900));
  forward->click();
  EXPECT_EQ(viewer->currentPage(), HelpViewer::TopicUrl(700));

  QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
  auto* box = viewer->findChild<QLineEdit*>("helpSearchBox");
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(viewer->findChild<QTabWidget*>("helpTabs")->currentIndex(), 1);

  QTest::keyClick(viewer, Qt::Key_F1);
  EXPECT_EQ(viewer->currentPage(), HelpViewer::TopicUrl(HelpViewer::kHelpOnHelp));

  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_FALSE(viewer->isVisible());
}

TEST(Help, ALinkToAPageThatIsNotThereLeavesThePageShown) {
  HelpViewer viewer;
  viewer.ShowTopic(300);
  auto* text = viewer.findChild<QTextBrowser*>("helpText");
  for (const char* link :
       {"399.html", "missing.html#x", "https://example.invalid/", "file:///etc/passwd"}) {
    emit text->anchorClicked(QUrl(link));
    EXPECT_EQ(viewer.currentPage(), HelpViewer::TopicUrl(300)) << link;
  }
  emit text->anchorClicked(QUrl("301.html#plastic-modulus"));
  EXPECT_EQ(viewer.currentPage(), "qrc:/help/301.html#plastic-modulus");
  EXPECT_FALSE(viewer.ShowPage("nosuch.html"));
}

TEST(Help, TheViewerComesBackAtItsSizeAndPlace) {
  test::RecordingServices services;
  {
    HelpViewer viewer(&services);
    EXPECT_FALSE(viewer.restoredPlace());
    viewer.setGeometry(120, 90, 700, 480);
    viewer.show();
    viewer.close();
  }
  ASSERT_EQ(services.settings.count(HelpViewer::kPlaceSetting), 1u);
  {
    HelpViewer viewer(&services);
    EXPECT_TRUE(viewer.restoredPlace());
    EXPECT_EQ(viewer.size(), QSize(700, 480));
  }
  for (const char* stored : {"", "not base64 at all", "AAAA", "\xff\xfe"}) {
    services.settings[HelpViewer::kPlaceSetting] = stored;
    HelpViewer viewer(&services);
    EXPECT_FALSE(viewer.restoredPlace()) << stored;
    EXPECT_EQ(viewer.size(), QSize(900, 620)) << stored;
  }
}

}  // namespace
}  // namespace qrv
