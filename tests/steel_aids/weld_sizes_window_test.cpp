/*
 * Checks the weld size window: its layout, the row shown on opening, and how pressing a thickness
 * button changes the leg size. The chosen row is visible in two ways, a red caption and the
 * accessible description "Selected", and both have to move together. Buttons are reached by row
 * number through the fixture's Row helper, and presses are made by mouse and by keyboard.
 */
#include "steel_aids/weld_sizes_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/qt/twips.h"
#include "support/window_checks.h"

namespace qrv {
namespace {

using test::Accessible;
using test::CaptionColour;
using test::Get;

class WeldSizesWindowTest : public test::WindowTest<WeldSizesWindow> {
 protected:
  // Buttons are named thickness1 to thickness4, numbered from 1 like the model's rows.
  QPushButton& Row(int row) {
    return Get<QPushButton>(window, ("thickness" + std::to_string(row)).c_str());
  }
};

TEST_F(WeldSizesWindowTest, ControlsSitAtTheirDesignedPlaces) {
  EXPECT_EQ(window.windowTitle(), "Minimum Weld Sizes");
  EXPECT_EQ(window.client()->size(), TwipsSize(4245, 2595));
  auto& thicknessPanel = Get<QGroupBox>(window, "thicknessPanel");
  EXPECT_EQ(thicknessPanel.geometry(), TwipsRect(120, 120, 2415, 2295));
  EXPECT_EQ(Accessible(thicknessPanel, QAccessible::Name),
            "Material Thickness of Thicker Part Joined");
  const char* const captions[] = {"To 1/4", "Over 1/4 to 1/2", "Over 1/2 to 3/4", "Over 3/4"};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(Row(row).text(), captions[row - 1]);
    // The parent matters for the next check, since a child's geometry is measured from its parent:
    // the tops 720 to 1800 count from the panel, not the window.
    EXPECT_EQ(Row(row).parentWidget(), &thicknessPanel);
    EXPECT_EQ(Row(row).geometry(), TwipsRect(480, 720 + 360 * (row - 1), 1575, 255));
  }
  auto& sizePanel = Get<QGroupBox>(window, "legSizePanel");
  EXPECT_EQ(sizePanel.geometry(), TwipsRect(2640, 360, 1455, 1455));
  EXPECT_EQ(Accessible(sizePanel, QAccessible::Name), "Min. Leg Size of Fillet Weld");
  auto& legSize = Get<QLabel>(window, "legSize");
  EXPECT_EQ(legSize.parentWidget(), &sizePanel);
  EXPECT_EQ(legSize.geometry(), TwipsRect(240, 720, 975, 255));
  EXPECT_EQ(Accessible(legSize, QAccessible::Description), "Min. Leg Size of Fillet Weld");
}

TEST_F(WeldSizesWindowTest, OpensOnRowOneAndAButtonShowsItsRow) {
  auto& legSize = Get<QLabel>(window, "legSize");
  EXPECT_EQ(legSize.text(), "1/8");
  EXPECT_EQ(Accessible(legSize, QAccessible::Name), "1/8");
  EXPECT_EQ(CaptionColour(Row(1)), kRed);
  for (int row : {2, 3, 4}) EXPECT_EQ(CaptionColour(Row(row)), kBlue) << row;

  QTest::mouseClick(&Row(4), Qt::LeftButton);
  EXPECT_EQ(legSize.text(), "5/16");
  for (int row : {1, 2, 3}) EXPECT_EQ(CaptionColour(Row(row)), kBlue) << row;
  EXPECT_EQ(CaptionColour(Row(4)), kRed);
  EXPECT_EQ(Accessible(Row(4), QAccessible::Description), "Selected");
  // Row 1 was the chosen row on opening, so its description must have been emptied by the click on
  // row 4.
  EXPECT_EQ(Accessible(Row(1), QAccessible::Description), "");
}

TEST_F(WeldSizesWindowTest, SpaceAndEnterPressTheFocusedButton) {
  // The window opens on row 1 and the rows go 3, 2, 4, so each key press has to change both the
  // leg size and the red caption.
  const struct {
    int row;
    Qt::Key key;
    const char* legSize;
  } cases[] = {{3, Qt::Key_Space, "1/4"}, {2, Qt::Key_Return, "3/16"}, {4, Qt::Key_Enter, "5/16"}};
  for (const auto& c : cases) {
    // Focus is given first, as a user would have it before pressing a key.
    Row(c.row).setFocus();
    QTest::keyClick(&Row(c.row), c.key);
    EXPECT_EQ(Get<QLabel>(window, "legSize").text(), QString(c.legSize)) << c.row;
    EXPECT_EQ(CaptionColour(Row(c.row)), kRed) << c.row;
  }
}

TEST_F(WeldSizesWindowTest, HelpOpensTopic500) {
  Get<QAction>(window, "hlp").trigger();
  // Exactly one context call with topic 500 is expected; a second call would make the lists
  // differ.
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, kHelpFile, 500}}));
}

}  // namespace
}  // namespace qrv
