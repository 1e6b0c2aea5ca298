/*
 * Drives the gage window through its real controls and checks what the user and a screen reader
 * get. Controls are found by object name, then clicked or sent keys, and the results are read back
 * from the list, the option buttons and the thickness label. The base fixture supplies the window
 * and the recorded help calls. No test loads the data itself; the window is expected to open with
 * the wire list filled.
 */
#include "steel_aids/gages_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "common/qt/twips.h"
#include "support/window_checks.h"

namespace qrv {
namespace {

using test::Accessible;
using test::Get;

class GagesWindowTest : public test::WindowTest<GagesWindow> {
 protected:
  // The options are named system1 to system3, so the number is the same one the model uses for a
  // system.
  QRadioButton& System(int system) {
    return Get<QRadioButton>(window, ("system" + std::to_string(system)).c_str());
  }
  // Clicks the list entry with text `gage`.
  void ClickGage(const char* gage) {
    QListWidget& list = Get<QListWidget>(window, "List1");
    // An exact match keeps "1" from also finding "1/0" or "10", so one item is expected per gage.
    const QList<QListWidgetItem*> items = list.findItems(gage, Qt::MatchExactly);
    // A fatal failure here leaves only this helper; the calling test goes on to its next
    // statement.
    ASSERT_EQ(items.size(), 1) << gage;
    test::ClickRow(&list, list.row(items.front()));
  }
};

TEST_F(GagesWindowTest, ControlsSitAtTheirDesignedPlaces) {
  EXPECT_EQ(window.windowTitle(), "Wire and Sheet Metal Gages");
  EXPECT_EQ(window.client()->size(), TwipsSize(3855, 3015));
  EXPECT_EQ(Get<QLabel>(window, "gageLabel").geometry(), TwipsRect(120, 120, 615, 255));
  auto& list = Get<QListWidget>(window, "List1");
  EXPECT_EQ(list.geometry(), TwipsRect(120, 360, 615, 2175));
  EXPECT_EQ(Accessible(list, QAccessible::Name), "Gage");
  auto& panel = Get<QGroupBox>(window, "materialTypePanel");
  EXPECT_EQ(panel.geometry(), TwipsRect(840, 120, 2895, 1215));
  EXPECT_EQ(Accessible(panel, QAccessible::Name), "Material Type");
  const char* const captions[] = {"U.S. Steel Wire Gage", "Uncoated Rolled  Sheet Gage",
                                  "Galvanized Sheet Gage"};
  for (int system = 1; system <= 3; ++system) {
    EXPECT_EQ(System(system).text(), captions[system - 1]);
    // Only the top left corner is compared, so the zero width and height do not matter. The tops
    // come to 360, 600 and 840 twips.
    EXPECT_EQ(System(system).pos(), TwipsRect(240, 120 + 240 * system, 0, 0).topLeft());
    EXPECT_EQ(System(system).isChecked(), system == 1);
  }
  EXPECT_EQ(Get<QLabel>(window, "thicknessLabel").text(), "Equiv. thickness (inches)");
  auto& thickness = Get<QLabel>(window, "thickness");
  EXPECT_EQ(thickness.geometry(), TwipsRect(1320, 1800, 975, 255));
  EXPECT_EQ(Accessible(thickness, QAccessible::Description), "Equiv. thickness (inches)");
}

TEST_F(GagesWindowTest, OpensWithTheWireListAndNothingSelectedEvenWhenTheListHasFocus) {
  window.show();
  QApplication::setActiveWindow(&window);
  auto& list = Get<QListWidget>(window, "List1");
  list.setFocus();
  // Delivers the pending show and focus events, so that the checks below see the list after it has
  // had its chance to react to focus.
  QApplication::processEvents();
  EXPECT_EQ(list.count(), 27);
  EXPECT_EQ(list.item(0)->text(), "7/0");
  EXPECT_EQ(list.item(26)->text(), "20");
  EXPECT_TRUE(list.selectedItems().isEmpty());
  EXPECT_EQ(Get<QLabel>(window, "thickness").text(), "");
}

TEST_F(GagesWindowTest, ClickingAGageShowsItsThicknessAndAnOptionChangesTheSystem) {
  auto& list = Get<QListWidget>(window, "List1");
  auto& thickness = Get<QLabel>(window, "thickness");
  ClickGage("7/0");
  EXPECT_EQ(thickness.text(), "0.490");
  EXPECT_EQ(Accessible(thickness, QAccessible::Name), "0.490");

  // The thickness of 0.490 is still on display here, so the empty label below shows that the
  // option cleared it.
  QTest::mouseClick(&System(3), Qt::LeftButton);
  EXPECT_TRUE(System(3).isChecked());
  EXPECT_EQ(thickness.text(), "");
  EXPECT_EQ(list.count(), 23);
  EXPECT_EQ(list.item(0)->text(), "8");
  EXPECT_TRUE(list.selectedItems().isEmpty());
  ClickGage("15");
  EXPECT_EQ(thickness.text(), "0.0710");

  QTest::mouseClick(&System(2), Qt::LeftButton);
  EXPECT_EQ(list.count(), 26);
  ClickGage("14");
  EXPECT_EQ(thickness.text(), "0.0747");
  // One step down from gage 14 is gage 15, hence 0.0673 below without another click.
  QTest::keyClick(&list, Qt::Key_Down);  // the keyboard selects as a click does
  EXPECT_EQ(thickness.text(), "0.0673");
}

TEST_F(GagesWindowTest, ControlClickOrControlSpaceKeepsTheGageOnDisplaySelected) {
  auto& list = Get<QListWidget>(window, "List1");
  auto& thickness = Get<QLabel>(window, "thickness");
  ClickGage("14");
  QListWidgetItem* gage14 = list.findItems("14", Qt::MatchExactly).front();
  // In Qt a Control click on a selected item normally deselects it; here the gage must stay
  // selected with its thickness. The click goes to the viewport because visualItemRect is given in
  // viewport coordinates.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list.visualItemRect(gage14).center());
  EXPECT_TRUE(gage14->isSelected());
  EXPECT_EQ(thickness.text(), "0.080");
  // Control+Space acts on the current item, which is still gage 14 after the click, and would
  // likewise toggle it.
  QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_TRUE(gage14->isSelected());
  EXPECT_EQ(thickness.text(), "0.080");
}

TEST_F(GagesWindowTest, HelpOpensTopic1300) {
  Get<QAction>(window, "hlp").trigger();
  // Comparing the whole list also proves that the action asked for help exactly once.
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, kHelpFile, 1300}}));
}

}  // namespace
}  // namespace qrv
