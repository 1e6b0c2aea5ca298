#include "common/qt/widgets.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::ClickRow;
using test::Entries;
using test::SpokenEntry;

// A shown, active window with one list that records the rows it reports as
// picked; the model's state is set with ShowList.
class PickList : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 300);
    list->setGeometry(10, 30, 150, 200);
    ShowList(list, ListState{{"", "1/2", "3/4", "1"}, -1});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // The selected row; -1 for none, -2 for more than one.
  int Selected() const {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.size() > 1) return -2;
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }

  QWidget window;
  QLabel* heading = new QLabel("Size", &window);
  std::vector<int> picks;
  QListWidget* list = MakeList(
      &window, "sizes", "Size", [this](int row) { picks.push_back(row); }, heading);
};

TEST_F(PickList, IsNamedAndLedToByItsHeading) {
  EXPECT_EQ(list->objectName(), "sizes");
  EXPECT_EQ(test::AccessibleName(list), "Size");
  EXPECT_EQ(heading->buddy(), list);
}

TEST_F(PickList, TakingTheFocusPicksNothingAndKeysPickLikeClicks) {
  list->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(list->hasFocus());
  EXPECT_TRUE(picks.empty());
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(picks, std::vector<int>({1, 2}));
}

TEST_F(PickList, EveryClickIsOnePickAlsoOnTheSelectedEntry) {
  const struct {
    const char* name;
    int row;
    Qt::KeyboardModifiers modifiers;
  } clicks[] = {
      {"a new entry", 2, {}},
      {"the selected entry", 2, {}},
      {"ctrl on the selected entry", 2, Qt::ControlModifier},
      {"another entry", 0, {}},
      {"ctrl on another entry", 3, Qt::ControlModifier},
  };
  for (const auto& c : clicks) {
    picks.clear();
    ClickRow(list, c.row, c.modifiers);
    EXPECT_EQ(picks, std::vector<int>{c.row}) << c.name;
    EXPECT_EQ(Selected(), c.row) << c.name;
  }
}

TEST_F(PickList, NothingTheUserDoesLeavesThePickedEntryUnselected) {
  ClickRow(list, 1);
  picks.clear();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(Selected(), 1) << "ctrl+space";
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(5, list->viewport()->height() - 3));
  EXPECT_EQ(Selected(), 1) << "a click below the last entry";
  EXPECT_TRUE(picks.empty());
}

TEST_F(PickList, TheProgramsSelectionsPickNothing) {
  ShowList(list, ListState{{"", "1/2", "3/4", "1"}, 3});
  ShowList(list, ListState{{"", "5400", "4900"}, 1});
  ShowList(list, ListState{{"", "5400", "4900"}, -1});
  EXPECT_TRUE(picks.empty());
  EXPECT_EQ(Selected(), -1);
}

TEST(MakeList, AListWithoutAnActionKeepsItsSelectionToo) {
  QWidget window;
  QListWidget* list = MakeList(&window, "printList", "Print List", nullptr);
  list->setGeometry(0, 0, 150, 200);
  for (const char* line : {"1 in =  1 in", "1 ft =  12 in"}) AddEntry(list, line);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ClickRow(list, 1);
  ClickRow(list, 1, Qt::ControlModifier);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().front()->text(), "1 ft =  12 in");
}

TEST(MakeNamedPanel, APanelIsNamedByItsOwnCaptionAtAnyDepth) {
  QWidget window;
  QGroupBox* outer = MakeNamedPanel(&window, "Panel3D1", "UNITS CONVERSION");
  QGroupBox* inner = MakeNamedPanel(outer, "Frame3D1", "Category");
  QGroupBox* uncaptioned = MakeNamedPanel(inner, "scalePanel", "", "Temperature scale");
  QGroupBox* renamed = MakeNamedPanel(inner, "areaPanel", "in   ", "Area in square inches");
  const struct {
    QGroupBox* panel;
    const char* objectName;
    QString title;
    QString spoken;
  } cases[] = {
      {outer, "Panel3D1", "UNITS CONVERSION", "UNITS CONVERSION"},
      {inner, "Frame3D1", "Category", "Category"},
      {uncaptioned, "scalePanel", "", "Temperature scale"},
      {renamed, "areaPanel", "in   ", "Area in square inches"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.panel->objectName(), c.objectName);
    EXPECT_EQ(c.panel->title(), c.title) << c.objectName;
    EXPECT_EQ(test::AccessibleName(c.panel), c.spoken) << c.objectName;
  }
}

// The mantissa digits of a number text in the general format ("6.2137E-07": 5).
int MantissaDigits(const QString& number) {
  int digits = 0;
  for (const QChar c : number.left(number.indexOf('E'))) digits += c.isDigit();
  return digits;
}

TEST(ShowResult, AValueBoxKeepsEveryDigitItCan) {
  QWidget window;
  UseDialogFont(&window);
  QLabel* box = MakeValueBox(&window, "lapInches", "Lap Length (in)");
  box->setGeometry(0, 0, 60, 21);
  const double normal = window.font().pointSizeF();
  enum Shown { Whole, Smaller, Shortened, Cut };
  const struct {
    const char* name;
    std::string text;
    Shown shown;
    QString start, end;  // of the shortened number
  } cases[] = {
      {"short", "15.60", Whole},
      {"long", "6247067.88", Smaller},
      {"exponent form", " 6.21371212121212E-07", Shortened, " 6.2", "E-07"},
      {"negative", "-1.23456789012345E-100", Shortened, "-1.2", "E-100"},
      {"fixed form far too long", "1750000000000000000000.00", Shortened, "1.", "E+21"},
      {"a number and its unit", "1.79769313486232E+308 in", Shortened, "1.", "E+308 in"},
      {"words", "Much too long for the box", Cut},
      {"empty", "", Whole},
      {"short again", "1.30", Whole},
  };
  for (const auto& c : cases) {
    ShowResult(box, c.text);
    const QString full = QString::fromStdString(c.text);
    EXPECT_EQ(box->toolTip(), full) << c.name;
    EXPECT_EQ(box->font().pointSizeF() < normal, c.shown != Whole) << c.name;
    EXPECT_GE(box->font().pointSizeF(), 6.0) << c.name;
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->contentsRect().width())
        << c.name;
    const QString text = box->text();
    switch (c.shown) {
      case Whole:
      case Smaller:
        EXPECT_EQ(text, full) << c.name;
        break;
      case Shortened: {
        // The number rounded to the digits that fit: its exponent and what
        // follows it kept, never cut.
        EXPECT_TRUE(text.startsWith(c.start)) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.end)) << c.name << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QChar(0x2026))) << c.name;
        const int digits = MantissaDigits(text);
        EXPECT_LT(digits, MantissaDigits(full)) << c.name;
        const double shown = text.split(' ', Qt::SkipEmptyParts).front().toDouble();
        const double value = full.split(' ', Qt::SkipEmptyParts).front().toDouble();
        if (std::isfinite(value)) {
          EXPECT_LE(std::fabs(shown - value), 0.5 * std::pow(10.0, 1 - digits) * std::fabs(value))
              << c.name << ": " << text.toStdString();
        }
        break;
      }
      case Cut:
        EXPECT_TRUE(text.endsWith(QChar(0x2026))) << c.name;
        EXPECT_TRUE(full.startsWith(text.chopped(1))) << c.name;
        break;
    }
    // A screen reader reads what is shown, and what the box is.
    EXPECT_EQ(test::AccessibleName(box), box->text()) << c.name;
    EXPECT_EQ(test::AccessibleDescription(box), "Lap Length (in)") << c.name;
  }
}

// The action runs on every click, also on the option already selected, and on
// any other change that selects it; never when the program checks it quietly.
TEST(MakeOption, RunsItsActionOnEveryClickAndWheneverItBecomesSelected) {
  QWidget panel;
  std::vector<std::string> selected;
  const auto record = [&selected](const char* option) {
    return [&selected, option] { selected.push_back(option); };
  };
  QRadioButton* severe = MakeOption(&panel, "Option3D1", "Severe", record("Severe"));
  QRadioButton* none = MakeOption(&panel, "Option3D3", "None", record("None"));
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  const auto toggle = [](QRadioButton* option) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };
  using Acts = std::vector<std::string>;
  const struct {
    const char* name;
    std::function<void()> act;
    Acts runs;  // the actions run by it
  } steps[] = {
      {"checked quietly", [&] { CheckQuietly(none); }, {}},
      {"a click on the selected None", [&] { none->click(); }, {"None"}},
      {"a mouse click on the selected None",
       [&] { QTest::mouseClick(none, Qt::LeftButton, {}, QPoint(4, none->height() / 2)); },
       {"None"}},
      {"a click on Severe", [&] { severe->click(); }, {"Severe"}},
      {"Space on the selected Severe", [&] { QTest::keyClick(severe, Qt::Key_Space); }, {"Severe"}},
      {"checked quietly again", [&] { CheckQuietly(none); }, {}},
      {"toggled on by an assistive tool", [&] { toggle(severe); }, {"Severe"}},
      {"toggled off by an assistive tool (refused)", [&] { toggle(severe); }, {}},
      {"checked by the program", [&] { none->setChecked(true); }, {"None"}},
  };
  for (const auto& step : steps) {
    selected.clear();
    step.act();
    EXPECT_EQ(selected, step.runs) << step.name;
  }
  EXPECT_TRUE(none->isChecked());
  EXPECT_FALSE(severe->isChecked());
}

TEST(ShowList, BlankEntriesAreReadAsBlankAndShownAsTheyAre) {
  const struct {
    const char* name;
    std::string entry;
    QString spoken;
  } cases[] = {
      {"empty", "", "blank"},
      {"one blank", " ", "blank"},
      {"blanks and a tab", "  \t", "blank"},
      {"text", "#3", "#3"},
      {"text between blanks", " W8 ", " W8 "},
  };
  QWidget parent;
  auto* list = new QListWidget(&parent);
  ListState state;
  for (const auto& c : cases) state.entries.push_back(c.entry);
  ShowList(list, state);
  for (int row = 0; row < list->count(); ++row) {
    EXPECT_EQ(SpokenEntry(list, row), cases[row].spoken) << cases[row].name;
    EXPECT_EQ(list->item(row)->text().toStdString(), cases[row].entry) << cases[row].name;
  }
}

TEST(ShowList, ARefillSpeaksTheNewEntries) {
  QWidget parent;
  auto* list = new QListWidget(&parent);
  ShowList(list, ListState{{"", "Granite"}, -1});
  ShowList(list, ListState{{"Ceilings", ""}, 1});
  EXPECT_EQ(Entries(list), (QStringList{"Ceilings", ""}));
  EXPECT_EQ(SpokenEntry(list, 0), "Ceilings");
  EXPECT_EQ(SpokenEntry(list, 1), "blank");
  EXPECT_EQ(list->currentRow(), 1);
}

// A list the model does not follow keeps the user's highlight while it is
// shown again unchanged, and loses it when its entries change; a list whose
// picks the model follows shows the model's selection every time.
TEST(ShowList, OnlyAListWhoseModelFollowsItsPicksHasItsSelectionSet) {
  QWidget window;
  QListWidget* shown = MakeList(&window, "results", "Results", nullptr);
  QListWidget* picked = MakeList(&window, "materials", "Materials", [](int) {});
  const ListState rows{{"A = 24.00", "IX = 32.00"}, -1};
  for (QListWidget* list : {shown, picked}) {
    ShowList(list, rows);
    list->setCurrentRow(1);
    ShowList(list, rows);
  }
  EXPECT_EQ(shown->currentRow(), 1);
  EXPECT_EQ(picked->currentRow(), -1);
  ShowList(shown, ListState{{"A = 6.00"}, -1});
  EXPECT_EQ(shown->currentRow(), -1);
  EXPECT_TRUE(shown->selectedItems().isEmpty());
}

TEST(AddEntry, AnEmptyLineAtTheEndIsReadAsBlank) {
  QWidget parent;
  auto* list = new QListWidget(&parent);
  for (const char* line : {"10 ft of Aluminum", "", "e = 0.001280"}) AddEntry(list, line);
  EXPECT_EQ(Entries(list), (QStringList{"10 ft of Aluminum", "", "e = 0.001280"}));
  EXPECT_EQ(SpokenEntry(list, 0), "10 ft of Aluminum");
  EXPECT_EQ(SpokenEntry(list, 1), "blank");
  EXPECT_EQ(SpokenEntry(list, 2), "e = 0.001280");
}

TEST(CopyAllText, LabelValueListsBecomeTwoColumnsAndOthersStayAsTheyAre) {
  struct Case {
    const char* name;
    QStringList entries;
    bool columnsAllowed;
    QString expected;
  };
  const Case cases[] = {
      {"properties", {"AREA =  10.3", "D =  17.7"}, true, "AREA\t10.3\nD\t17.7"},
      {"a blank line stays an empty row",
       {"AREA = 8.00", "", "Rx = 0.58"},
       true,
       "AREA\t8.00\n\nRx\t0.58"},
      {"a value holding ' = ' keeps it", {"e = a = b"}, true, "e\ta = b"},
      {"one line without ' = ' keeps all as lines",
       {"AREA = 8.00", "COORD OF LINES"},
       true,
       "AREA = 8.00\nCOORD OF LINES"},
      {"a print list is copied as lines",
       {"1 in =  1 in", "1 ft =  12 in"},
       false,
       "1 in =  1 in\n1 ft =  12 in"},
      {"designations", {" ", "W12X26", "W18X35"}, true, " \nW12X26\nW18X35"},
      {"only blank lines", {"", " "}, true, "\n "},
      {"an '=' without blanks is no label", {"a=b"}, true, "a=b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CopyAllText(c.entries, c.columnsAllowed), c.expected) << c.name;
}

TEST(AddCopy, AListOutsideAToolWindowCopiesToTheSystemClipboard) {
  QWidget parent;
  QListWidget* list = MakeList(&parent, "list", "List", nullptr);
  AddEntry(list, "first");
  AddEntry(list, "second");
  list->setCurrentRow(1);
  test::ChooseFromContextMenu(list, "copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "second");
  test::ChooseFromContextMenu(list, "copyAll");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\nsecond");
}

TEST(MarkNumberBox, TheMarkCarriesItsNoteAndGoesAwayWithIt) {
  QWidget parent;
  QLineEdit* box = MakeTextBox(&parent, "box", "Fy");
  MarkNumberBox(box, "read as 1");
  const auto marks = box->findChildren<QAction*>("numberMark");
  ASSERT_EQ(marks.size(), 1);
  EXPECT_TRUE(box->actions().contains(marks.front()));
  EXPECT_EQ(box->toolTip(), "read as 1");
  EXPECT_EQ(box->accessibleDescription(), "read as 1");
  EXPECT_EQ(box->accessibleName(), "Fy");
  MarkNumberBox(box, "read as 7");
  EXPECT_EQ(box->findChildren<QAction*>("numberMark").size(), 1);
  EXPECT_EQ(box->toolTip(), "read as 7");
  MarkNumberBox(box, "");
  EXPECT_TRUE(box->findChildren<QAction*>("numberMark").isEmpty());
  EXPECT_TRUE(box->toolTip().isEmpty());
  EXPECT_TRUE(box->accessibleDescription().isEmpty());
}

}  // namespace
}  // namespace qrv
