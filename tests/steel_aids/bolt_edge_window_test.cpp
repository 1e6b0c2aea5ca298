/*
 * Checks that the bolt edge window passes clicks, typing, keys and accessibility actions to its
 * calculation and shows the results in its labels. Controls are looked up by object name in the
 * window that the shared fixture provides, and messages and help calls are read from its services.
 * The expected distances repeat a few of the model's cases, because the point here is the wiring:
 * which signal leads to a recalculation, what is hidden, and what an assistive tool can read.
 */
#include "steel_aids/bolt_edge_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/qt/twips.h"
#include "support/window_checks.h"

namespace qrv {
namespace {

using test::Accessible;
using test::CaptionColour;
using test::Get;

class BoltEdgeWindowTest : public test::WindowTest<BoltEdgeWindow> {
 protected:
  // Builds the object name from the number, so Bolt(4) finds "bolt4". Valid numbers are 1 to 8.
  QPushButton& Bolt(int n) {
    return Get<QPushButton>(window, ("bolt" + std::to_string(n)).c_str());
  }
  QString Sheared() { return Get<QLabel>(window, "shearedEdge").text(); }
  QString Rolled() { return Get<QLabel>(window, "rolledEdge").text(); }
  // Asks isHidden and not isVisible, because a child of a window that was never shown is not
  // visible even when it is meant to be seen. One hidden control of the two is enough for false.
  bool EntryShown() {
    return !Get<QLabel>(window, "diameterPrompt").isHidden() &&
           !Get<QLineEdit>(window, "diameter").isHidden();
  }
};

TEST_F(BoltEdgeWindowTest, ControlsSitAtTheirDesignedPlaces) {
  EXPECT_EQ(window.windowTitle(), "Minimum Bolt Edge Distance");
  EXPECT_EQ(window.client()->size(), TwipsSize(4860, 4185));
  auto& sizePanel = Get<QGroupBox>(window, "boltSizePanel");
  EXPECT_EQ(sizePanel.geometry(), TwipsRect(0, 0, 2175, 3975));
  EXPECT_EQ(Accessible(sizePanel, QAccessible::Name), "Nominal Bolt Size");
  const char* const captions[] = {"1/2", "5/8", "3/4", "7/8", "1", "1 1/8", "1 1/4"};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(Bolt(n).text(), captions[n - 1]);
    // The buttons step down by 360 twips but are 375 high, so neighbours overlap by 15. Number 7
    // starts at 2520, and the wider button 8 follows at 2880 in the same step.
    EXPECT_EQ(Bolt(n).geometry(), TwipsRect(600, 360 * n, 975, 375));
  }
  EXPECT_EQ(Bolt(8).text(), "Over 1 1/4");
  EXPECT_EQ(Bolt(8).geometry(), TwipsRect(360, 2880, 1095, 375));
  EXPECT_EQ(Get<QLabel>(window, "diameterPrompt").geometry(), TwipsRect(120, 3360, 1935, 255));
  auto& diameter = Get<QLineEdit>(window, "diameter");
  EXPECT_EQ(diameter.geometry(), TwipsRect(360, 3600, 855, 285));
  EXPECT_EQ(Accessible(diameter, QAccessible::Name), "Enter Size, in dec. form !");
  EXPECT_EQ(Get<QGroupBox>(window, "shearedPanel").geometry(), TwipsRect(2520, 120, 2175, 855));
  // Positions are relative to the parent, so this label lies inside the sheared panel and not at
  // the window's corner.
  EXPECT_EQ(Get<QLabel>(window, "shearedEdge").geometry(), TwipsRect(600, 480, 975, 255));
  // The description says what the distance is for, as the accessible name of this label is the
  // value itself.
  EXPECT_EQ(Accessible(Get<QLabel>(window, "shearedEdge"), QAccessible::Description),
            "Min. Edge Distance for Sheared Edge:");
  EXPECT_EQ(Get<QGroupBox>(window, "rolledPanel").geometry(), TwipsRect(2520, 1080, 2175, 1335));
  EXPECT_EQ(Get<QLabel>(window, "rolledEdge").geometry(), TwipsRect(600, 960, 975, 255));
  EXPECT_EQ(Accessible(Get<QLabel>(window, "rolledEdge"), QAccessible::Description),
            "Min. Edge Distance for Plates, Shapes or Bars - rolled, Gas Cut or Saw Cut Edge :");
  auto& anglePanel = Get<QGroupBox>(window, "anglePanel");
  EXPECT_EQ(anglePanel.geometry(), TwipsRect(2760, 2520, 1695, 975));
  EXPECT_EQ(Accessible(anglePanel, QAccessible::Name), "Edge of Beam Connection Angle ?");
  // Only the position is compared; the zero size just fills the rectangle, and the size of the
  // option is left open.
  EXPECT_EQ(Get<QRadioButton>(window, "yes").pos(), TwipsRect(120, 600, 0, 0).topLeft());
  EXPECT_EQ(Get<QRadioButton>(window, "no").pos(), TwipsRect(840, 600, 0, 0).topLeft());
  auto& note = Get<QLabel>(window, "note");
  EXPECT_EQ(note.text(), "Values are from center of hole to edge of plate.");
  EXPECT_EQ(note.geometry(), TwipsRect(2400, 3720, 2415, 375));
}

TEST_F(BoltEdgeWindowTest, OpensWithEmptyBoxesBlueCaptionsAndTheEntryHidden) {
  EXPECT_EQ(Sheared(), "");
  EXPECT_EQ(Rolled(), "");
  EXPECT_FALSE(EntryShown());
  EXPECT_EQ(Get<QLineEdit>(window, "diameter").text(), "1.5");
  // The model starts with Yes not selected, and the window has to show that as a checked No.
  EXPECT_TRUE(Get<QRadioButton>(window, "no").isChecked());
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(CaptionColour(Bolt(n)), kBlue) << n;
}

TEST_F(BoltEdgeWindowTest, ButtonsAndOptionsShowTheirRows) {
  QTest::mouseClick(&Bolt(4), Qt::LeftButton);
  EXPECT_EQ(Sheared(), "1 1/2");
  EXPECT_EQ(Rolled(), "1 1/8");
  EXPECT_EQ(CaptionColour(Bolt(4)), kRed);
  // The red caption alone would tell a screen reader nothing, so the chosen button must also say
  // so in its description.
  EXPECT_EQ(Accessible(Bolt(4), QAccessible::Description), "Selected");
  QTest::mouseClick(&Get<QRadioButton>(window, "yes"), Qt::LeftButton);
  EXPECT_EQ(Sheared(), "1 1/4");
  // The name has to follow the value on each change, or an assistive tool would go on reading the
  // old 1 1/2.
  EXPECT_EQ(Accessible(Get<QLabel>(window, "shearedEdge"), QAccessible::Name), "1 1/4");
  QTest::mouseClick(&Get<QRadioButton>(window, "no"), Qt::LeftButton);
  EXPECT_EQ(Sheared(), "1 1/2");
}

TEST_F(BoltEdgeWindowTest, OverSizeTakesTheTypedDiameterAndATableButtonHidesTheEntry) {
  QTest::mouseClick(&Bolt(8), Qt::LeftButton);
  EXPECT_TRUE(EntryShown());
  EXPECT_EQ(CaptionColour(Bolt(8)), kRed);
  EXPECT_EQ(Sheared(), "2.63");
  EXPECT_EQ(Rolled(), "1.88");

  auto& diameter = Get<QLineEdit>(window, "diameter");
  // Selecting everything first makes the deletion a single text change, from "1.5" to empty, and
  // so a single message. Deleting one character at a time would pass through "1." and "1", both
  // refused as well.
  diameter.selectAll();
  QTest::keyClick(&diameter, Qt::Key_Backspace);  // emptied: refused, values kept
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"You need to enter a bolt dia., over 1 1/4 inches!"});
  EXPECT_EQ(Sheared(), "2.63");
  // One accepted character replaces the kept 2.63: 2 x 1.75 = 3.50.
  QTest::keyClicks(&diameter, "2");
  EXPECT_EQ(diameter.text(), "2");
  EXPECT_EQ(Sheared(), "3.50");
  EXPECT_EQ(Rolled(), "2.50");

  QTest::mouseClick(&Bolt(3), Qt::LeftButton);
  EXPECT_FALSE(EntryShown());
  EXPECT_EQ(Sheared(), "1 1/4");
  EXPECT_EQ(Rolled(), "1");
  EXPECT_EQ(CaptionColour(Bolt(8)), kBlue);
}

// Any diameter that a number can hold gives its distances; those too long for
// their boxes show their magnitude, the tooltip every digit.
TEST_F(BoltEdgeWindowTest, ALargeDiameterShowsItsDistancesAndOnlyAnOverflowIsRefused) {
  window.show();
  // Whether a distance fits its box depends on the real width and font, so the window is put on
  // screen before long values are set.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(&Bolt(8), Qt::LeftButton);
  auto& diameter = Get<QLineEdit>(window, "diameter");
  // setText emits textChanged but not textEdited, so the calculation has to hang on the former for
  // these lines to have an effect.
  diameter.setText("1000.01");
  EXPECT_EQ(Sheared(), "1750.02");
  EXPECT_EQ(Rolled(), "1250.01");
  diameter.setText("1e300");
  auto& sheared = Get<QLabel>(window, "shearedEdge");
  // The box shows a shortened form, so the full number of 301 digits before the point must still
  // be found in the tooltip.
  EXPECT_EQ(sheared.toolTip().toStdString(), "175" + std::string(298, '0') + ".00");
  // Only the start and the exponent are checked, which leaves open how many digits are shown in
  // between.
  EXPECT_TRUE(Sheared().startsWith("1.75") && Sheared().endsWith("E+300"))
      << Sheared().toStdString();
  EXPECT_TRUE(Rolled().startsWith("1.25") && Rolled().endsWith("E+300")) << Rolled().toStdString();
  EXPECT_TRUE(services.messages.empty());
  diameter.setText("1e400");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Overflow"});
  // The refused entry must leave the earlier distance in its shortened form.
  EXPECT_TRUE(Sheared().endsWith("E+300"));
}

// An assistive tool's Toggle and text replacement act as a click and typing do.
TEST_F(BoltEdgeWindowTest, TheOptionsAndTheDiameterActWhenChangedByAnAssistiveTool) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Qt's toggle action changes the checked state without emitting clicked, so a window that
  // listened to clicks alone would not recalculate here.
  const auto toggle = [this](const char* option) {
    QAccessible::queryAccessibleInterface(&Get<QRadioButton>(window, option))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
  };
  QTest::mouseClick(&Bolt(4), Qt::LeftButton);
  EXPECT_EQ(Sheared(), "1 1/2");
  toggle("yes");
  EXPECT_TRUE(Get<QRadioButton>(window, "yes").isChecked());
  EXPECT_EQ(Sheared(), "1 1/4");
  toggle("no");
  EXPECT_EQ(Sheared(), "1 1/2");

  QTest::mouseClick(&Bolt(8), Qt::LeftButton);
  QAccessibleInterface* diameter =
      QAccessible::queryAccessibleInterface(&Get<QLineEdit>(window, "diameter"));
  // Replaces the whole text, from 0 to its length, in one call, with no key events for the window
  // to rely on.
  diameter->editableTextInterface()->replaceText(0, diameter->textInterface()->characterCount(),
                                                 "2");
  EXPECT_EQ(Sheared(), "3.50");
  EXPECT_EQ(Rolled(), "2.50");
}

TEST_F(BoltEdgeWindowTest, TheKeyboardAloneReachesEveryInput) {
  // Sends the key to the button itself. The three calls below use Return, Enter and Space, so each
  // of these keys must press a button.
  const auto press = [this](int n, Qt::Key key) {
    Bolt(n).setFocus();
    QTest::keyClick(&Bolt(n), key);
  };
  press(5, Qt::Key_Return);
  EXPECT_EQ(Sheared(), "1 3/4");
  press(8, Qt::Key_Enter);
  EXPECT_TRUE(EntryShown());
  EXPECT_EQ(Sheared(), "2.63");
  press(4, Qt::Key_Space);
  EXPECT_FALSE(EntryShown());
  EXPECT_EQ(Sheared(), "1 1/2");
  // The arrow keys move between the options and select them, as a click does.
  window.show();
  // focusWidget() gives null while no window of the application is active, and the arrow keys
  // below are sent to its result.
  QApplication::setActiveWindow(&window);
  Get<QRadioButton>(window, "no").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(Get<QRadioButton>(window, "yes").isChecked());
  EXPECT_EQ(Sheared(), "1 1/4");
  // The focus is asked for again because the arrow key moved it together with the selection, from
  // No to Yes.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_TRUE(Get<QRadioButton>(window, "no").isChecked());
  EXPECT_EQ(Sheared(), "1 1/2");
  // No message may appear along the way: the preset 1.5 is a valid diameter, so button 8 is
  // accepted without typing.
  EXPECT_EQ(services.messages, std::vector<std::string>{});
}

TEST_F(BoltEdgeWindowTest, HelpOpensTopic600) {
  Get<QAction>(window, "hlp").trigger();
  // The topic is given as a number here, so a changed setting for this window would show up.
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, kHelpFile, 600}}));
}

}  // namespace
}  // namespace qrv
