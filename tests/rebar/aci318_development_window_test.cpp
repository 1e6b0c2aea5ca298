// The ACI 318-19 window: opened from the bar data window with its inputs,
// every option and box reaching the model, the figures and refusals shown.

#include "rebar/aci318_development_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/qt/help_viewer.h"
#include "common/qt/qt_services.h"
#include "common/qt/report_printer.h"
#include "common/qt/widgets.h"
#include "rebar/bar_data_window.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::AccessibleDescription;
using test::AccessibleName;

// Drives the ACI 318-19 window as a user would, by menu actions, clicks and typed text, and reads
// the results from its labels. The tests of this fixture start in the bar data window: what they
// set there must be set before Open, because opening carries the bar and strengths over. Widgets
// are found by object name, and a figure's label bears the key of that figure in the model.
// Recording services stand in for printer, preview, clipboard and help, so the tests can look at
// what was sent. The help test at the end uses the real QtServices and reads the help pages from
// the program's resources.
class Aci318WindowTest : public test::WindowTest<BarDataWindow> {
 protected:
  // Opens the window from the bar data window's menu.
  Aci318DevelopmentWindow& Open() {
    Action("aci318")->trigger();
    auto* aci = window.findChild<Aci318DevelopmentWindow*>();
    if (!aci) throw std::runtime_error("the ACI 318-19 window did not open");
    return *aci;
  }
  static QString Box(Aci318DevelopmentWindow& w, const char* key) {
    return test::Get<QLabel>(w, key).text();
  }
};

TEST_F(Aci318WindowTest, OpensFromTheBarDataMenuWithItsBarAndStrengths) {
  EXPECT_EQ(Action("aci318")->text(), "&ACI 318-19");
  // The list rows used in these tests agree with the bar codes, so row 6 is #8 and row 3 is #5.
  Find<QListWidget>("List1")->setCurrentRow(6);  // #8
  Type("fyText", "60000");
  Type("fcText", "3000");
  Aci318DevelopmentWindow& aci = Open();
  EXPECT_TRUE(aci.isVisible());
  EXPECT_EQ(aci.windowTitle(), "Development Length, ACI 318-19");
  EXPECT_EQ(aci.helpContext(), kAci318HelpContext);
  EXPECT_EQ(test::Get<QComboBox>(aci, "bar").currentText(), "#8");
  EXPECT_EQ(test::Get<QLineEdit>(aci, "fy").text(), "60000");
  EXPECT_EQ(test::Get<QLineEdit>(aci, "fc").text(), "3000");
  // 0.075 x 60000 / sqrt(3000) / 1.5 x 1.0 = 54.77 in, rounded up 55.00 in = 4 ft 7 in
  EXPECT_EQ(Box(aci, "ld"), "54.77");
  EXPECT_EQ(Box(aci, "ldRounded"), "55.00");
  EXPECT_EQ(Box(aci, "ldRoundedFeet"), "4 ft 7 in");
  EXPECT_EQ(Box(aci, "lapClassB"), "71.20");
  // Each figure's caption, unit and clause as the model's table gives them.
  for (const Aci318Figure& figure : Aci318Development::Figures()) {
    const std::string key(figure.key);
    // The joined string is a temporary that lives to the end of the full expression, so the
    // pointer from c_str() stays valid for the lookup.
    EXPECT_EQ(test::Get<QLabel>(aci, (key + "Label").c_str()).text().toStdString(), figure.caption);
    EXPECT_EQ(test::Get<QLabel>(aci, (key + "Unit").c_str()).text().toStdString(), figure.unit);
    EXPECT_EQ(test::Get<QLabel>(aci, (key + "Clause").c_str()).text().toStdString(), figure.clause);
    QLabel& box = test::Get<QLabel>(aci, key.c_str());
    // A screen reader is to speak the value as the name and the caption as the start of the
    // description, so a changed value is heard without setting the name anew.
    EXPECT_EQ(AccessibleName(&box), box.text()) << key;
    EXPECT_TRUE(AccessibleDescription(&box).startsWith(ToQt(std::string(figure.caption)))) << key;
  }

  // Opened again, it takes the bar data window's inputs as they are now.
  Find<QListWidget>("List1")->setCurrentRow(3);  // #5
  // Compares addresses: the open window is used again, not joined by a second one.
  EXPECT_EQ(&Open(), &aci);
  EXPECT_EQ(test::Get<QComboBox>(aci, "bar").currentText(), "#5");
  EXPECT_EQ(Box(aci, "ld"), "27.39");  // x 0.8 x 0.625
}

TEST_F(Aci318WindowTest, EveryOptionAndBoxReachesTheModel) {
  Find<QListWidget>("List1")->setCurrentRow(6);  // #8
  Type("fyText", "60000");
  Type("fcText", "4000");
  Aci318DevelopmentWindow& aci = Open();
  // From #8, Fy 60000, Fc' 4000: ld 47.43, ldh 29.90 (psi_c 0.8667).
  const struct {
    const char* option;
    const char* key;
    const char* text;
  } steps[] = {
      {"topBar", "psi_t", "1.3"},
      {"topBar", "ld", "61.66"},  // x 1.3
      {"epoxySmallCover", "psi_t_psi_e", "1.7"},
      {"epoxySmallCover", "ld", "80.64"},  // x 1.7
      {"epoxy", "psi_e_hook", "1.2"},
      {"uncoated", "ld", "61.66"},
      {"otherBar", "ld", "47.43"},
      {"lightweight", "lambda", "0.75"},
      {"lightweight", "ld", "63.25"},
      {"normalWeight", "ld", "47.43"},
      {"confinementOther", "ld", "71.15"},  // / 1.0
      {"confinementStirrups", "ld", "47.43"},
      {"confinementWide", "cb_ktr", "1.5"},
      {"confinementGiven", "ld", "47.43"},
      {"hookConfined", "ldh", "18.69"},  // 29.8979 / 1.6
      {"hookInCore", "ldh", "14.95"},    // and / 1.25
      {"hookUnconfined", "psi_r", "1.6"},
      {"hookOther", "ldh", "29.90"},
  };
  for (const auto& step : steps) {
    test::Get<QRadioButton>(aci, step.option).click();
    EXPECT_TRUE(test::Get<QRadioButton>(aci, step.option).isChecked()) << step.option;
    EXPECT_EQ(Box(aci, step.key), step.text) << step.option;
  }
  // Works because the steps above ended on confinementGiven, the choice that reads this box. The
  // typed 3 is capped: 71.1512 / 2.5 = 28.46.
  test::TypeOver(&test::Get<QLineEdit>(aci, "cbKtr"), "3");
  EXPECT_EQ(Box(aci, "cb_ktr"), "2.5");
  EXPECT_EQ(Box(aci, "ld"), "28.46");
  EXPECT_EQ(test::Get<QLabel>(aci, "notes").text(),
            "(cb + Ktr)/db = 3.0 is taken as 2.5 (25.4.2.4).");
  test::TypeOver(&test::Get<QLineEdit>(aci, "fy"), "80000");
  EXPECT_EQ(Box(aci, "psi_g"), "1.15");
  test::TypeOver(&test::Get<QLineEdit>(aci, "fc"), "12100");
  EXPECT_EQ(Box(aci, "sqrt_fc"), "100.00");
  auto& bar = test::Get<QComboBox>(aci, "bar");
  // Looked up by the name shown, so the test does not depend on the position of #14 in the list.
  bar.setCurrentIndex(bar.findText("#14"));
  EXPECT_EQ(Box(aci, "lapClassA"), "not lap spliced");
  // Searches within the text because the notes on the capped ratio and the capped root of Fc' are
  // still there from the edits above.
  EXPECT_TRUE(test::Get<QLabel>(aci, "notes")
                  .text()
                  .contains("Bars larger than #11 are not lap spliced (25.5.1.1)."));
}

TEST_F(Aci318WindowTest, TextsThatAreNotNumbersAreRefusedAndMarked) {
  Aci318DevelopmentWindow& aci = Open();
  auto& fy = test::Get<QLineEdit>(aci, "fy");
  for (const char* text : {"60000 psi", "6O000", "6,0000", ""}) {
    // The last text is the empty one, which leaves nothing to type, so the box is cleared instead.
    if (*text) {
      test::TypeOver(&fy, text);
    } else {
      fy.clear();
    }
    EXPECT_EQ(Box(aci, "ld"), "") << text;
    EXPECT_EQ(test::Get<QLabel>(aci, "notes").text(), "Fy (psi) is not a number.") << text;
    // The mark is an action owned by the line edit. findChild also finds hidden actions, so the
    // checks for nullptr further down need the mark removed and not just made invisible.
    EXPECT_NE(fy.findChild<QAction*>("numberMark"), nullptr) << text;
    EXPECT_EQ(AccessibleDescription(&fy), "not a number");
  }
  test::TypeOver(&fy, "60000");
  EXPECT_EQ(fy.findChild<QAction*>("numberMark"), nullptr);
  EXPECT_NE(Box(aci, "ld"), "");
  // A number out of range empties the figures and gives its reason in the notes, in the same
  // places as a text that cannot be read.
  test::TypeOver(&fy, "120000");
  EXPECT_EQ(Box(aci, "ld"), "");
  EXPECT_EQ(test::Get<QLabel>(aci, "notes").text(),
            "Fy above 100000 psi is beyond ACI 318-19: its grade factor ends at Grade 100.");
  // The given ratio's box is refused only while it is read.
  test::TypeOver(&fy, "60000");
  auto& ratio = test::Get<QLineEdit>(aci, "cbKtr");
  test::TypeOver(&ratio, "1.5x");
  EXPECT_NE(ratio.findChild<QAction*>("numberMark"), nullptr);
  // The ratio box still holds "1.5x". Under this choice it is not read, so its mark goes, the box
  // is disabled and the figures come back.
  test::Get<QRadioButton>(aci, "confinementOther").click();
  EXPECT_EQ(ratio.findChild<QAction*>("numberMark"), nullptr);
  EXPECT_FALSE(ratio.isEnabled());
  EXPECT_NE(Box(aci, "ld"), "");
}

TEST_F(Aci318WindowTest, PrintsCopiesOpensHelpAndResizes) {
  Find<QListWidget>("List1")->setCurrentRow(6);
  Aci318DevelopmentWindow& aci = Open();
  test::Get<QAction>(aci, "prtt").trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  const std::vector<std::string> lines = services.LastReportLines();
  EXPECT_EQ(lines.at(1), "DEVELOPMENT LENGTH, ACI 318-19");
  // Compared with the model's own line rather than a fixed number, since this test sets no
  // strengths and takes whatever the bar data window starts with.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "\t" + aci.model().Line(Aci318Development::Figure("ldh"))),
            lines.end());
  EXPECT_EQ(services.reports.back().fileName(), "development-aci318-#8.pdf");
  test::Get<QAction>(aci, "prtv").trigger();
  EXPECT_EQ(services.previews.size(), 1u);

  test::Get<QAction>(aci, "copyFigures").trigger();
  ASSERT_EQ(services.clipboard.size(), 1u);
  // Tab-separated rows under a header. The search below starts with a line break so that it
  // matches a whole row from its first column, not a caption that merely ends in the same words.
  EXPECT_TRUE(services.clipboard.back().starts_with("Figure\tValue\tUnit\tClause\n"));
  EXPECT_NE(services.clipboard.back().find("\nld, straight bar\t" +
                                           aci.model().Text(Aci318Development::Figure("ld")) +
                                           "\tin\t25.4.2.4\n"),
            std::string::npos);

  QTest::keyClick(&aci, Qt::Key_F1);
  ASSERT_EQ(services.helpCalls.size(), 1u);
  EXPECT_EQ(services.helpCalls[0],
            (test::HelpCall{test::HelpCall::Kind::Context, kHelpFile, kAci318HelpContext}));

  // The size is taken once the window is on screen, as a layout may still change it before then.
  // The window must take the new size exactly, which a fixed size or a lower maximum would
  // prevent.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&aci));
  const QSize before = aci.size();
  aci.resize(before + QSize(200, 100));
  QApplication::processEvents();
  EXPECT_EQ(aci.size(), before + QSize(200, 100));
}

TEST_F(Aci318WindowTest, EveryControlIsNamedForScreenReaders) {
  Aci318DevelopmentWindow& aci = Open();
  QStringList spoken;
  for (QWidget* w : aci.findChildren<QWidget*>()) {
    // Skips Qt's own inner widgets, whose names start with "qt_", and widgets that would stay
    // hidden even with the window shown.
    if (w->objectName().startsWith("qt_") || !w->isVisibleTo(&aci)) continue;
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w);
    if (control) {
      EXPECT_FALSE(w->objectName().isEmpty()) << AccessibleName(w).toStdString();
      EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    // A value box reads what it shows.
    if (auto* label = qobject_cast<QLabel*>(w);
        label && !label->accessibleDescription().isEmpty()) {
      // The explicit name has to stay empty: a name set once would be spoken in place of the
      // label's text and would not follow the value.
      EXPECT_TRUE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
      EXPECT_EQ(AccessibleName(label), label->text()) << label->objectName().toStdString();
    }
    if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w)) {
      // Name and description are joined because two controls may share one of them. The pair must
      // differ, or a listener moving through the window could not tell them apart.
      const QString heard = AccessibleName(w) + " / " + AccessibleDescription(w);
      EXPECT_FALSE(spoken.contains(heard)) << heard.toStdString();
      spoken << heard;
    }
  }
}

TEST_F(Aci318WindowTest, TheReportReadsBackFromAPdf) {
  Find<QListWidget>("List1")->setCurrentRow(6);  // #8
  Type("fyText", "60000");
  Type("fcText", "3000");
  Aci318DevelopmentWindow& aci = Open();
  test::Get<QAction>(aci, "prtt").trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  QTemporaryDir dir;
  const QString file = dir.filePath("development.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.reports.front(), file));
  const std::string text = test::PdfLines(file.toStdString());
  // Every printed line, in the order printed; the Greek letters as well.
  std::size_t from = 0;
  // Taken by value because the leading tab, the report's indent, is cut off before the search.
  for (std::string line : services.reports.front().Lines()) {
    if (!line.empty() && line.front() == '\t') line.erase(0, 1);
    // An empty string is found at any position, so blank lines would prove nothing.
    if (line.empty()) continue;
    // Starts where the last match ended, which checks the order as well: a line printed too early
    // is not found, and repeated lines need as many copies in the PDF.
    const std::size_t at = text.find(line, from);
    // Fatal, since adding the line's length to npos would give a meaningless start for the next
    // search.
    ASSERT_NE(at, std::string::npos) << line;
    from = at + line.size();
  }
  EXPECT_NE(text.find("ld, straight bar = 54.77 in (25.4.2.4)"), std::string::npos);
}

}  // namespace
}  // namespace qrv

namespace qrv {
namespace {

TEST(Aci318Help, TheTopicOpensGivesTheEquationsAndTheClassicTopicPointsToIt) {
  QtServices services;
  services.ShowHelpContext(kHelpFile, kAci318HelpContext);
  ASSERT_NE(services.helpViewer(), nullptr);
  EXPECT_TRUE(services.helpViewer()->isVisible());
  EXPECT_EQ(services.helpViewer()->currentPage(), HelpViewer::TopicUrl(kAci318HelpContext));
  services.QuitHelp(kHelpQuitFile);

  // Reads the page's HTML source, so the searches below are for markup such as &lambda; and not
  // for the letter shown. A page that does not open fails here and is then read as empty.
  const auto read = [](const char* page) {
    QFile file(QString(":/help/") + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    return QString::fromUtf8(file.readAll());
  };
  const QString topic = read("910.html");
  // Clause and table numbers that the window's figures and notes cite, so a user who looks one up
  // in the topic finds it.
  for (const char* clause : {"25.4.2.4", "25.4.1.4", "Table 25.4.2.3", "Table 25.4.2.5", "25.4.3.1",
                             "Table 25.4.3.2", "25.5.2.1", "25.5.1.1"}) {
    EXPECT_TRUE(topic.contains(clause)) << clause;
  }
  EXPECT_TRUE(topic.contains("ld = (3/40)"));
  EXPECT_TRUE(topic.contains("(55 &lambda; &radic;fc')"));
  const QString classic = read("900.html");
  EXPECT_TRUE(classic.contains("ACI 318, the 1977 to 1989 editions"));
  EXPECT_TRUE(classic.contains("basic development length"));
  EXPECT_TRUE(classic.contains("0.0004 times the bar diameter"));
  // The older topic and the contents page must both link to the new one, as a reader may start
  // from either.
  EXPECT_TRUE(classic.contains("href=\"910.html\""));
  EXPECT_TRUE(read("contents.html").contains("href=\"910.html\""));
}

}  // namespace
}  // namespace qrv
