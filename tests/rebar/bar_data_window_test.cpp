/*
 * Drives the bar data window through its widgets with simulated clicks, typing and keys, and
 * compares what the boxes, accessibility tree, printed report and clipboard then hold with worked
 * values. Input goes in through the list, option buttons, text boxes or picker; the window
 * recomputes, and the tests read the result from its labels. Dialogs, printing, messages and help
 * go to recording services, whose queued answers must be set before the action that uses them.
 * Expected numbers depend on the load defaults, so a test that leaves an option alone still relies
 * on it.
 */
#include "rebar/bar_data_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/qt/report_printer.h"
#include "common/qt/twips.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::AccessibleDescription;
using test::AccessibleName;
using test::RecordingServices;

// googletest builds a fresh fixture for each test, so a choice made in one test does not carry
// over to the next. The window, the services, the program state and the helpers that find, type
// and click come from the base class.
class BarDataWindowTest : public test::WindowTest<BarDataWindow> {
 protected:
  // Reads what the user sees, not the model's number, so rounding and padding are part of every
  // comparison. The name must belong to an existing QLabel, because the result is dereferenced at
  // once.
  std::string Text(const char* valueBox) { return Find<QLabel>(valueBox)->text().toStdString(); }
};

TEST_F(BarDataWindowTest, ShowsItsControlsWithTheLoadDefaults) {
  EXPECT_EQ(window.windowTitle(), "BAR DATA BASES");
  EXPECT_EQ(window.helpContext(), 900);
  // A twip is 1/1440 inch, so this client area is about 5.97 by 4.28 inches.
  EXPECT_EQ(window.client()->size(), TwipsSize(8595, 6165));

  auto* list = Find<QListWidget>("List1");
  // A hard stop, since item(11) would be null in a shorter list and the next lines dereference it.
  ASSERT_EQ(list->count(), 12);
  EXPECT_EQ(list->item(0)->text(), " ");
  EXPECT_EQ(list->item(11)->text(), "#18");
  // Row 1 is #3, because row 0 is the blank entry. The later tests count the same way: row 6 is #8
  // and row 11 is #18.
  EXPECT_EQ(list->currentRow(), 1);
  // The blank entry is read aloud as blank, the others as their text.
  QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list);
  ASSERT_EQ(entries->childCount(), 12);
  EXPECT_EQ(entries->child(0)->text(QAccessible::Name).toStdString(), "blank");
  EXPECT_EQ(entries->child(6)->text(QAccessible::Name).toStdString(), "#8");

  // Seventeen options in eight groups, with exactly one checked in each; bundling is the only
  // group of three. The defaults that matter most to later numbers are Top Bars, low stress and
  // the "more than" fraction.
  const struct {
    const char* name;
    const char* caption;
    bool checked;
  } options[] = {
      {"straightBar", "Straight Bar", true},
      {"hookedBar", "Hooked Bar", false},
      {"topBars", "Top Bars", true},
      {"otherBars", "Other", false},
      {"coverUnder3", "Cover < 3\"", true},
      {"coverOver3", "Cover > 3\"", false},
      {"spacingUnder6", "Spacing < 6\"", true},
      {"spacingOver6", "Spacing > 6\"", false},
      {"notBundled", "Bars not bundled", true},
      {"bundle3", "3 Bundle group", false},
      {"bundle4", "4 Bundle group", false},
      {"tieBars", "Tie Bars", false},
      {"notTieBars", "Not Tie Bars", true},
      {"highStress", "Bars in high stress area", false},
      {"lowStress", "Bars in low stress area", true},
      {"fractionLess", "Less than 3/4 of the bars, within lap length are lapped.", false},
      {"fractionMore", "More than 3/4 of the bars, within lap length are lapped.", true},
  };
  for (const auto& o : options) {
    auto* button = Find<QRadioButton>(o.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), o.caption) << o.name;
    // The spoken name must equal the visible caption, so a caption change needs no second text to
    // be kept in step.
    EXPECT_EQ(AccessibleName(button), o.caption) << o.name;
    EXPECT_EQ(button->isChecked(), o.checked) << o.name;
  }

  // Only the first entry spells out std::pair; the element type deduced from it, two const char
  // pointers, applies to the other braces. The comparisons below have a QString or std::string on
  // one side, so they compare characters and not addresses.
  for (const auto& [name, caption] : {std::pair{"barPanel", "Bar"},
                                      {"developmentPanel", "Bar Development Length"},
                                      {"barDetailsPanel", "BAR DETAILS"},
                                      {"lapPanel", "Lap Length Data"}}) {
    EXPECT_EQ(Find<QGroupBox>(name)->title(), caption) << name;
    EXPECT_EQ(AccessibleName(Find<QGroupBox>(name)).toStdString(), caption) << name;
  }

  // The lengths belong to #3 at 3500 and 50000 psi. The diameter formula gives 0.0004 x 0.375 x
  // 50000 x 1.4 = 10.5 in, but the box shows 12.00, so a 12 inch minimum is at work. The lap is
  // 1.3 x 12.00 = 15.60 in, or 1.30 ft.
  const struct {
    const char* name;
    const char* text;
    const char* description;
  } boxes[] = {
      {"titleBox", " FOR BAR SIZE #3", "Bar size"},
      {"weight", "0.376", "Bar Weight (lbs/ft)"},
      {"diameter", "0.375", "Bar Diameter (in)"},
      {"area", "0.110", "Bar Area (in\u00b2)"},
      {"perimeter", "1.178", "Bar Perimeter (in)"},
      {"developmentInches", "12.00", "Development Length (in)"},
      {"developmentFeet", "1.00", "Development length (ft)"},
      {"lapInches", "15.60", "Lap Length (in)"},
      {"lapFeet", "1.30", "Lap Length (ft)"},
  };
  for (const auto& b : boxes) {
    auto* box = Find<QLabel>(b.name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), b.text) << b.name;
    // A value box is announced by its number, and the description adds which quantity and unit it
    // is. Swapping the two would leave a screen reader without the value.
    EXPECT_EQ(AccessibleName(box).toStdString(), b.text) << b.name;
    EXPECT_EQ(AccessibleDescription(box).toStdString(), b.description) << b.name;
  }

  for (const auto& [name, caption] : {std::pair{"fcLabel", "Fc' (psi)"},
                                      {"fyLabel", "Fy (psi)"},
                                      {"developmentInchesLabel", "Development Length (in)"},
                                      {"developmentFeetLabel", "Development length (ft)"},
                                      {"weightLabel", "Bar Weight (lbs/ft)"},
                                      {"diameterLabel", "Bar Diameter (in)"},
                                      {"areaLabel", "Bar Area (in   )"},
                                      {"perimeterLabel", "Bar Perimeter (in)"},
                                      {"lapInchesLabel", "Lap Length (in)"},
                                      {"lapFeetLabel", "Lap Length (ft)"}}) {
    EXPECT_EQ(Find<QLabel>(name)->text().toStdString(), caption) << name;
  }
  // The visible caption has three blanks where the exponent is painted, which would be read as
  // "in" alone. The accessible name therefore carries the real superscript character.
  EXPECT_EQ(AccessibleName(Find<QLabel>("areaLabel")).toStdString(), "Bar Area (in\u00b2)");
  EXPECT_EQ(Find<QPushButton>("acceptButton")->text(), "Accept");
  EXPECT_EQ(Find<QPushButton>("cancelButton")->text(), "Cancel");

  EXPECT_EQ(Find<QLineEdit>("fcText")->text(), "3500");
  EXPECT_EQ(AccessibleName(Find<QLineEdit>("fcText")), "Fc' (psi)");
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "50000");
  EXPECT_EQ(AccessibleName(Find<QLineEdit>("fyText")), "Fy (psi)");
  // The picker buttons are found by ear through these names, as an icon has no text to read.
  EXPECT_EQ(AccessibleName(Find<QToolButton>("fyButton")), "Fy");
  EXPECT_EQ(AccessibleName(Find<QToolButton>("fcButton")), "Fc'");
  EXPECT_FALSE(Find<QToolButton>("fyButton")->icon().isNull());
  EXPECT_TRUE(Find<QGroupBox>("pickerPanel")->isHidden());

  EXPECT_EQ(Action("fnt")->text(), "Fonts");
  EXPECT_EQ(Action("prtt")->text(), "Print");
  EXPECT_EQ(Action("hlp")->text(), "&Help");
  EXPECT_EQ(state.printerFont.name, "ARIAL");
  EXPECT_EQ(state.printerFont.size, 9);
}

// Every name in the accessibility tree under `face`.
void CollectNames(QAccessibleInterface* face, QStringList& names) {
  // A child can be reported as null, which ends that branch. Names are gathered depth first, a
  // parent before its children, and empty names are kept too.
  if (!face) return;
  names << face->text(QAccessible::Name);
  for (int i = 0; i < face->childCount(); ++i) CollectNames(face->child(i), names);
}

TEST_F(BarDataWindowTest, TheAreaCaptionShowsItsExponentRaisedAndReadsAsOne) {
  // The window must be on screen before the caption is measured and grabbed, so that its font and
  // layout are settled.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QStringList names;
  CollectNames(QAccessible::queryAccessibleInterface(&window), names);
  EXPECT_TRUE(names.contains("Bar Area (in\u00b2)"));
  // QStringList::contains matches whole entries, so the 2 in another name does not count. Only an
  // element named exactly "2", such as a separate label for the exponent, would fail here.
  EXPECT_FALSE(names.contains("2")) << "a stray exponent in the accessibility tree";

  // The exponent is drawn in the gap right after "in", clear above the baseline.
  auto* caption = Find<QLabel>("areaLabel");
  const QImage image = caption->grab().toImage();
  const QFontMetrics metrics(caption->font());
  // The gap starts where the text "Bar Area (in" ends. Only the first half of the three blanks is
  // searched, which keeps the closing bracket out of the sample.
  const int gapStart = caption->contentsRect().left() + metrics.horizontalAdvance("Bar Area (in");
  const int gapEnd = gapStart + metrics.horizontalAdvance("   ") / 2;
  const QColor background = caption->palette().color(caption->backgroundRole());
  const QRect room = caption->contentsRect();
  // The baseline is worked out for text centred vertically in the label: the top of the text line
  // plus the font's ascent. A different alignment of the caption would need a different formula.
  const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
  int ink = 0, lowest = -1;
  // The first column is skipped because the smoothed edge of the "n" can spill into it.
  for (int x = gapStart + 1; x < gapEnd && x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      // A pixel counts as ink when it is more than 60 grey levels darker than the background, so
      // faint smoothing is ignored. On a background of 240, a grey of 179 counts and 180 does not.
      if (qGray(image.pixel(x, y)) + 60 < qGray(background.rgb())) {
        ++ink;
        lowest = std::max(lowest, y);
      }
    }
  }
  // This check has to go with the next one: without ink, lowest stays at -1 and the height test
  // would pass by itself. Since y grows downwards, the largest y is the lowest ink.
  EXPECT_GT(ink, 0) << "no exponent after \"in\"";
  EXPECT_LE(lowest, baseline - 2) << "the exponent is not raised";
}

// The right end of a caption's text, in its parent's coordinates.
int CaptionEnd(QWidget* control) {
  int start = 0;
  QString text;
  if (auto* option = qobject_cast<QRadioButton*>(control)) {
    text = option->text();
    start = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
  } else {
    auto* label = qobject_cast<QLabel*>(control);
    text = label->text();
    start = label->contentsRect().left() + label->margin();
  }
  return control->x() + start + control->fontMetrics().horizontalAdvance(text);
}

TEST_F(BarDataWindowTest, NoCaptionIsCutOff) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Both captions of the fraction options, the 3/4 and the 1/2 wording.
  for (const char* stress : {"highStress", "lowStress"}) {
    QTest::mouseClick(Find<QRadioButton>(stress), Qt::LeftButton);
    // findChildren searches all levels, so captions inside the group boxes are included. Value
    // boxes are left out because their names do not end in "Label".
    for (QWidget* control : window.client()->findChildren<QWidget*>()) {
      const bool caption =
          qobject_cast<QRadioButton*>(control) ||
          (qobject_cast<QLabel*>(control) && control->objectName().endsWith("Label"));
      if (!caption) continue;
      const std::string name = control->objectName().toStdString();
      // Both limits are needed: a control can be wide enough for its text and still reach past the
      // edge of its panel, which would clip it. Both are in the parent's coordinates, as
      // CaptionEnd is.
      EXPECT_LE(CaptionEnd(control), control->geometry().right()) << name;
      EXPECT_LE(CaptionEnd(control), control->parentWidget()->contentsRect().right()) << name;
    }
  }
}

TEST_F(BarDataWindowTest, EveryInputRecomputesTheLengths) {
  Find<QListWidget>("List1")->setCurrentRow(6);  // #8
  EXPECT_EQ(Text("titleBox"), " FOR BAR SIZE #8");
  EXPECT_EQ(Text("weight"), "2.670");

  // With "Other" in place of Top Bars the 1.4 factor drops out: 0.04 x 0.79 x 60000 / sqrt(4000) =
  // 29.98 in, or 2.50 ft. The lap is 1.3 times that, 38.97 in.
  Type("fcText", "4000");
  Type("fyText", "60000");
  QTest::mouseClick(Find<QRadioButton>("otherBars"), Qt::LeftButton);
  EXPECT_EQ(Text("developmentInches"), "29.98");
  EXPECT_EQ(Text("developmentFeet"), "2.50");
  EXPECT_EQ(Text("lapInches"), "38.97");

  // High stress changes the wording from 3/4 to 1/2 but must keep the chosen fraction option. The
  // lap factor rises from 1.3 to 1.7, so 29.98 in becomes 50.96 in.
  QTest::mouseClick(Find<QRadioButton>("highStress"), Qt::LeftButton);
  EXPECT_EQ(Find<QRadioButton>("fractionMore")->text(),
            "More than 1/2 of the bars, within lap length are lapped.");
  EXPECT_TRUE(Find<QRadioButton>("fractionMore")->isChecked());
  EXPECT_EQ(Text("lapInches"), "50.96");
  EXPECT_EQ(Text("lapFeet"), "4.25");

  // A lap taken from the hooked length would read 1.7 x 17.06 = 29.01, so the unchanged 50.96
  // tells the two apart.
  QTest::mouseClick(Find<QRadioButton>("hookedBar"), Qt::LeftButton);
  EXPECT_TRUE(Find<QRadioButton>("hookedBar")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("straightBar")->isChecked());
  EXPECT_EQ(Text("developmentInches"), "17.06");  // 0.04 x 0.79 x 540
  EXPECT_EQ(Text("lapInches"), "50.96");          // still on the straight bar
  EXPECT_TRUE(services.messages.empty());

  // Emptying a box shows the message at once and keeps the lengths.
  QLineEdit* fy = Find<QLineEdit>("fyText");
  // Selecting everything first makes the deletion a single change to empty text. Deleting digit by
  // digit would pass through 6000, 600 and so on, and each of those would recompute the lengths
  // before the message appeared.
  fy->selectAll();
  QTest::keyClick(fy, Qt::Key_Delete);
  EXPECT_EQ(services.messages, std::vector<std::string>{"ENTER A VALUE FOR Fy"});
  EXPECT_EQ(fy->text(), "");
  EXPECT_EQ(Text("lapInches"), "50.96");
}

TEST_F(BarDataWindowTest, ControlClickDoesNotClearTheListSelection) {
  auto* list = Find<QListWidget>("List1");
  list->setCurrentRow(6);
  // In a single selection list, Qt lets a Control click on the selected row deselect it. The row
  // has to be selected beforehand for this click to test anything.
  ClickRow("List1", 6, Qt::ControlModifier);
  EXPECT_TRUE(list->item(6)->isSelected());
  EXPECT_EQ(Text("titleBox"), " FOR BAR SIZE #8");

  QTest::mouseClick(Find<QToolButton>("fyButton"), Qt::LeftButton);
  auto* picker = Find<QListWidget>("pickerList");
  // Row 3 is the 60000 the picker opens on, so this click also lands on a selected entry. The box
  // held 50000 before, so the final 60000 proves that Accept still found a selection.
  ClickRow("pickerList", 3, Qt::ControlModifier);
  EXPECT_TRUE(picker->item(3)->isSelected());
  QTest::mouseClick(Find<QPushButton>("acceptButton"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "60000");
}

TEST_F(BarDataWindowTest, PickerWritesTheChosenStrengthIntoItsBox) {
  auto* picker = Find<QGroupBox>("pickerPanel");
  auto* list = Find<QListWidget>("pickerList");
  QTest::mouseClick(Find<QToolButton>("fcButton"), Qt::LeftButton);
  EXPECT_FALSE(picker->isHidden());
  EXPECT_EQ(Find<QLabel>("pickerCaption")->text(), "Conc. Compressive Strength Fc'");
  ASSERT_EQ(list->count(), 10);
  EXPECT_EQ(list->currentRow(), 3);
  list->setCurrentRow(5);
  QTest::mouseClick(Find<QPushButton>("acceptButton"), Qt::LeftButton);
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(Find<QLineEdit>("fcText")->text(), "4000");

  // Both buttons share one panel and one list, and each opening refills them with its own caption
  // and entries.
  QTest::mouseClick(Find<QToolButton>("fyButton"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>("pickerCaption")->text(), "Bar Yield Strength Fy");
  // The box still holds 50000, so the picker does not start from the box's value.
  EXPECT_EQ(list->currentItem()->text(), "60000");
  QTest::mouseClick(Find<QPushButton>("cancelButton"), Qt::LeftButton);
  EXPECT_TRUE(picker->isHidden());
  // Cancel also empties the list, so the next opening starts from nothing and cannot show entries
  // of the other strength.
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "50000");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BarDataWindowTest, ThePickerCoversWhatLiesBehindItAndIsNamedByItsCaption) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* picker = Find<QGroupBox>("pickerPanel");
  auto* list = Find<QListWidget>("pickerList");
  // A column inside the picker, right of its caption: behind it runs the top
  // edge of the development panel.
  const QPoint origin = picker->mapTo(window.client(), QPoint(0, 0));
  const int x = origin.x() + picker->width() - 4;
  // This picture must be taken while the picker is closed. It locates a visible edge in the area
  // the picker will cover, and the later picture checks the same spot.
  const QImage hidden = window.client()->grab().toImage();
  int edge = -1;
  // Starts one row down so that the row above is still inside the picker's area, and stops at the
  // first change of colour. Only the upper half is searched, where the panel edge lies.
  for (int y = origin.y() + 1; y < origin.y() + picker->height() / 2 && edge < 0; ++y) {
    if (hidden.pixel(x, y) != hidden.pixel(x, y - 1)) edge = y;
  }
  ASSERT_GE(edge, 0) << "no panel edge behind the picker";

  QTest::mouseClick(Find<QToolButton>("fcButton"), Qt::LeftButton);
  EXPECT_EQ(AccessibleName(list).toStdString(), "Conc. Compressive Strength Fc'");
  const QImage shown = window.client()->grab().toImage();
  // Two neighbouring rows that differed before must now have one colour. A picker without a filled
  // background would let the edge through and keep them different.
  EXPECT_EQ(shown.pixel(x, edge), shown.pixel(x, edge - 1)) << "the panel edge shows through";

  // Pressed while the picker is still open for the other strength, so it must switch over in
  // place. The six entries below show that the ten old ones were replaced, not added to.
  QTest::mouseClick(Find<QToolButton>("fyButton"), Qt::LeftButton);
  EXPECT_EQ(AccessibleName(list).toStdString(), "Bar Yield Strength Fy");
  QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list);
  ASSERT_EQ(entries->childCount(), 6);
  EXPECT_EQ(entries->child(0)->text(QAccessible::Name).toStdString(), "blank");
  EXPECT_EQ(entries->child(3)->text(QAccessible::Name).toStdString(), "60000");
}

TEST_F(BarDataWindowTest, KeyboardAloneReachesEveryInput) {
  window.show();
  window.activateWindow();
  // Being exposed is not enough here: Qt reports a focus widget only for an active window, and the
  // keys below are sent to that widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* list = Find<QListWidget>("List1");
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(Text("titleBox"), " FOR BAR SIZE #4");

  // Arrows move through an option group and select as they go.
  auto* straight = Find<QRadioButton>("straightBar");
  straight->setFocus(Qt::TabFocusReason);
  QTest::keyClick(straight, Qt::Key_Down);
  EXPECT_TRUE(Find<QRadioButton>("hookedBar")->isChecked());
  // The Down key moved the focus on to the hooked option, so the key goes to whichever widget has
  // it now and not to the first button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_TRUE(straight->isChecked());

  // Tab enters each option group at its selected option.
  Find<QRadioButton>("notBundled")->setFocus(Qt::TabFocusReason);
  // Two of these stops are not the first option of their group, which shows that Tab goes to the
  // selected one. After the last group the order wraps round to the bar list, and the closed
  // picker is passed over.
  const char* const stops[] = {"notTieBars", "lowStress", "fractionMore", "List1"};
  for (const char* stop : stops) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), stop);
  }
  auto* low = Find<QRadioButton>("lowStress");
  low->setFocus(Qt::TabFocusReason);
  // The bar is still #4 from the first key press, and Top Bars is still selected, hence the 1.4.
  // Under low stress the lap would be 14 x 1.3 = 18.20 in.
  QTest::keyClick(low, Qt::Key_Up);
  EXPECT_TRUE(Find<QRadioButton>("highStress")->isChecked());
  EXPECT_EQ(Text("lapInches"), "23.80");  // #4: 0.0004 x 0.5 x 50000 x 1.4 = 14 in, x 1.7
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QRadioButton>("fractionMore"));
  // Going back must return to the newly selected option, not to the one that was selected when the
  // group was last entered by Tab.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QRadioButton>("highStress"));

  // Space opens the picker in its list; Tab and Space accept; the focus comes
  // back to the button that opened it.
  auto* fyButton = Find<QToolButton>("fyButton");
  fyButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(fyButton, Qt::Key_Space);
  auto* picker = Find<QListWidget>("pickerList");
  ASSERT_EQ(QApplication::focusWidget(), picker);
  // One step down from the preselected 60000 gives 70000.
  QTest::keyClick(picker, Qt::Key_Down);
  QTest::keyClick(picker, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Find<QPushButton>("acceptButton"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "70000");
  EXPECT_TRUE(Find<QGroupBox>("pickerPanel")->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), fyButton);

  // Enter presses the focused button too.
  QTest::keyClick(fyButton, Qt::Key_Space);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The box held 70000 from the round before, so 60000 proves both that Accept ran and that the
  // picker opens on 60000 again whatever was chosen last.
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "60000");
  EXPECT_TRUE(Find<QGroupBox>("pickerPanel")->isHidden());

  auto* fcButton = Find<QToolButton>("fcButton");
  fcButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(fcButton, Qt::Key_Space);
  // The first Tab goes from the list to Accept and the second to Cancel.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Find<QPushButton>("cancelButton"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Find<QLineEdit>("fcText")->text(), "3500");
  EXPECT_EQ(QApplication::focusWidget(), fcButton);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BarDataWindowTest, ReturnAcceptsThePickersEntryAndEscapeCancels) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* picker = Find<QGroupBox>("pickerPanel");
  auto* fyButton = Find<QToolButton>("fyButton");
  fyButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(fyButton, Qt::Key_Space);
  ASSERT_EQ(QApplication::focusWidget(), Find<QListWidget>("pickerList"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "70000");
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), fyButton);

  QTest::keyClick(fyButton, Qt::Key_Space);
  // The keypad's Enter is a different key code from Return in Qt, so each needs its own check.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Find<QLineEdit>("fyText")->text(), "60000");
  EXPECT_TRUE(picker->isHidden());

  // Escape in the list, or on either button, cancels: the box keeps its text.
  auto* fcButton = Find<QToolButton>("fcButton");
  // The number of Tabs picks where Escape is pressed: 0 for the list, 1 for Accept, 2 for Cancel.
  // The Down key before it gives Escape a changed choice to discard.
  for (int tabs : {0, 1, 2}) {
    fcButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fcButton, Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    for (int t = 0; t < tabs; ++t) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Find<QLineEdit>("fcText")->text(), "3500") << tabs;
    EXPECT_TRUE(picker->isHidden()) << tabs;
    EXPECT_EQ(Find<QListWidget>("pickerList")->count(), 0) << tabs;
    EXPECT_EQ(QApplication::focusWidget(), fcButton) << tabs;
  }
  // Return on the focused Cancel button still cancels.
  QTest::keyClick(fcButton, Qt::Key_Space);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Find<QLineEdit>("fcText")->text(), "3500");
  EXPECT_TRUE(picker->isHidden());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BarDataWindowTest, ALengthTooLongForItsBoxKeepsItsDigitsWithinReach) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Find<QListWidget>("List1")->setCurrentRow(11);  // #18
  QTest::mouseClick(Find<QRadioButton>("tieBars"), Qt::LeftButton);
  const double normal = window.client()->font().pointSizeF();
  const struct {
    const char* fy;
    bool smaller;                           // "Lap Length (in)" takes a smaller font
    // Ten characters is the limit used by the check below. It applies only where this flag is set:
    // 6247067.88 also has ten, but the smaller font alone makes it fit.
    bool shortened;                         // and texts of 10 or more characters lose digits
  } cases[] = {{"6000000", false, false},   // 62161.43
               {"600000000", true, false},  // 6247067.88
               {"99999999999999999999", true, true},
               {"60000", false, false}};
  for (const auto& c : cases) {
    Type("fyText", c.fy);
    // A second model, fed the same choices as the window, supplies the full texts to compare with.
    // It has its own services and state, so its messages and changes stay out of the window's.
    // Load comes first because it sets the defaults that the calls after it change.
    RecordingServices recorder;
    ProgramState programState;
    BarData model(recorder, programState);
    model.Load();
    model.ClickOption(BarOption::TieBars);
    model.SetFyText(c.fy);
    model.ClickBar(11);
    const struct {
      const char* name;
      std::string text;
    } boxes[] = {{"developmentInches", model.developmentInchesText()},
                 {"developmentFeet", model.developmentFeetText()},
                 {"lapInches", model.lapInchesText()},
                 {"lapFeet", model.lapFeetText()}};
    for (const auto& b : boxes) {
      auto* box = Find<QLabel>(b.name);
      const QString full = QString::fromStdString(b.text);
      // The tooltip keeps the full number in every case, so digits dropped from the box can still
      // be read.
      EXPECT_EQ(box->toolTip().toStdString(), b.text) << c.fy << " " << b.name;
      EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()),
                box->contentsRect().width())
          << c.fy << " " << b.name;
      if (!c.shortened || b.text.size() < 10) {
        EXPECT_EQ(box->text().toStdString(), b.text) << c.fy << " " << b.name;
      } else {
        // Its leading digit and its magnitude stay: the exponent counts the
        // whole digits of the full text.
        const int whole = static_cast<int>(b.text.find('.'));
        const QString shown = box->text();
        EXPECT_EQ(shown.front(), full.front()) << c.fy << " " << b.name;
        EXPECT_TRUE(shown.endsWith(QString("E+%1").arg(whole - 1)) ||
                    shown.endsWith(QString("E+%1").arg(whole)))  // rounded up
            << c.fy << " " << b.name << ": " << shown.toStdString();
      }
    }
    EXPECT_EQ(Find<QLabel>("lapInches")->font().pointSizeF() < normal, c.smaller) << c.fy;
  }
}

TEST_F(BarDataWindowTest, MenusPrintChooseTheFontAndOpenHelp) {
  Action("prtt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  // The leading tab moves the text to the next print zone. The other tests of the report strip it
  // before they search.
  EXPECT_EQ(services.LastReportLines().at(6), "\tBAR SIZE IS #3");

  // The answer is queued before the menu is used, because the font dialog is replaced by the
  // recorded services and takes its result from here.
  services.fontAnswers = {PrinterFont{"Courier New", 11}};
  Action("fnt")->trigger();
  EXPECT_EQ(state.printerFont.name, "Courier New");

  Action("hlp")->trigger();
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(services.helpCalls.size(), 2u);
  // The extra brackets keep the commas inside the braces from splitting the macro's arguments. The
  // menu and F1 must lead to the same help call.
  EXPECT_EQ(services.helpCalls[0], (test::HelpCall{test::HelpCall::Kind::Context, kHelpFile, 900}));
  EXPECT_EQ(services.helpCalls[1], services.helpCalls[0]);
}

TEST_F(BarDataWindowTest, ReportForNumberEightReadsBackFromAPdf) {
  Find<QListWidget>("List1")->setCurrentRow(6);
  QTest::mouseClick(Find<QRadioButton>("otherBars"), Qt::LeftButton);
  Type("fcText", "4000");
  Type("fyText", "60000");
  Action("prtt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);

  QTemporaryDir dir;
  const QString file = dir.filePath("bar_report.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.reports.front(), file));
  const std::string text = test::PdfLines(file.toStdString());
  // The report rounds separately from the boxes: the weight is 2.67 here but 2.670 in its box. The
  // lengths are in feet: 29.98 / 12 = 2.50 and 38.97 / 12 = 3.25.
  for (const char* line :
       {"Quorvane, 1.0", "BAR DATA", "BAR SIZE IS #8", "BASE BAR DATA", "Bar weight = 2.67 lbs/ft",
        "Bar diameter = 1.00 in", "Bar area = 0.79 in^2", "Bar perimeter = 3.14 in",
        "Bar yield strength = 60000 psi", "Concrete compressive strength = 4000 psi",
        "For the development length shown, bars are considered straight!",
        "Bars are not considered Top Bars.", "Minimum Bar development length (Ld) = 2.50 ft",
        "More than 3/4 of the bars, within 3.25 ft are lapped.",
        "Minimum bar lap length = 3.25 ft"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // Every printed line, in the order printed.
  std::size_t from = 0;
  for (std::string line : services.reports.front().Lines()) {
    if (!line.empty() && line.front() == '\t') line.erase(0, 1);
    if (line.empty()) continue;
    // Each search starts after the previous match, so a line printed twice must also be found
    // twice, and a line out of order is not found. A miss ends the test, as later positions would
    // mean nothing.
    const std::size_t at = text.find(line, from);
    ASSERT_NE(at, std::string::npos) << line;
    from = at + line.size();
  }
  // The product line starts at the margin, the body one print zone in.
  const auto column = [&text](const std::string& line) {
    const std::size_t at = text.find(line);
    // On the first line rfind finds no newline and returns npos; adding 1 wraps to 0, so the
    // column is counted from the start of the text.
    return at == std::string::npos ? std::string::npos : at - (text.rfind('\n', at) + 1);
  };
  EXPECT_LT(column("Quorvane, 1.0"), column("BAR DATA"));
  // The search takes the first match, which is the heading and not the later "BASE BAR DATA" that
  // contains the same words.
  EXPECT_EQ(column("BAR DATA"), column("Bar weight = 2.67 lbs/ft"));
}

TEST_F(BarDataWindowTest, TheBarReportPreviewsExportsAndNamesAFailingPrinter) {
  Find<QListWidget>("List1")->setCurrentRow(6);
  QTest::mouseClick(Find<QRadioButton>("otherBars"), Qt::LeftButton);
  Type("fcText", "4000");
  Type("fyText", "60000");
  // Makes the next print job report a failure on a named printer, so the message must repeat that
  // name. The job is still recorded, which gives the later checks a printed report to compare
  // with.
  services.printAnswers.push_back({OutputResult::Status::Failed, "Office"});
  Action("prtt")->trigger();
  EXPECT_EQ(services.messages,
            std::vector<std::string>{
                "The printer \"Office\" failed while printing. The report may be incomplete."});
  Action("prtv")->trigger();
  services.fileAnswers.push_back("/home/user/Documents/bar-report-#8.pdf");
  Action("prtpdf")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  ASSERT_EQ(services.previews.size(), 1u);
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  EXPECT_EQ(services.reports[0].title(), "Rebar Data Base - #8");
  // Despite its name, this field holds the whole proposed path, with a file name built from the
  // bar size.
  EXPECT_EQ(services.fileDialogs[0].folder, "/home/user/Documents/bar-report-#8.pdf");
  // Printing, preview and export must give the same lines, so a change to the report reaches all
  // three.
  EXPECT_EQ(services.previews[0].Lines(), services.reports[0].Lines());
  EXPECT_EQ(services.pdfFiles[0].report.Lines(), services.reports[0].Lines());
  QTemporaryDir dir;
  const QString pdf = dir.filePath("bar.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.pdfFiles[0].report, pdf));
  // An empty result means that no line is missing from the PDF.
  EXPECT_EQ(test::FirstLineMissing(pdf.toStdString(), services.reports[0].Lines()), "");
}

TEST_F(BarDataWindowTest, ValueBoxesCopyTheirNumberWithoutTheLeadingBlank) {
  Find<QListWidget>("List1")->setCurrentRow(6);
  Type("fcText", "4000");
  Type("fyText", "60000");
  QLabel* feet = Find<QLabel>("developmentFeet");
  // Without this stop, an empty box could leave an empty clipboard text, and front() below must
  // not be called on one.
  ASSERT_FALSE(feet->text().trimmed().isEmpty());
  test::ChooseFromContextMenu(feet, "copy");
  ASSERT_EQ(services.clipboard.size(), 1u);
  EXPECT_EQ(services.clipboard[0], feet->text().trimmed().toStdString());
  EXPECT_NE(services.clipboard[0].front(), ' ');
}

}  // namespace
}  // namespace qrv
