/*
 * Exercises the beam frequency window through its boxes, buttons, lists and menus and compares the
 * texts it shows. A run reads the typed beam and puts a frequency in the results list; adding
 * copies it to the combination list, from which a system frequency is worked out. Typed values,
 * the chosen case, the material and an imported shape all feed one model, so some tests check that
 * an action reaches it once and not twice. Messages, help calls and opened tools are recorded and
 * read back here.
 */
#include "frequency/frequency_window.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/qt/drawing_area.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

class FrequencyWindowTest : public test::WindowTest<FrequencyWindow> {
 protected:
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  // Empties the box (a change of its own), then types `text`.
  void Type(const char* name, const QString& text) {
    Box(name)->clear();
    // Keys arrive one at a time, so the window sees 5 before it sees 50.
    QTest::keyClicks(Box(name), text);
  }
  void DoubleClick(QListWidget* list, QPoint at) {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(FrequencyWindowTest, ControlsCarryTheirCaptionsAndNames) {
  EXPECT_EQ(window.windowTitle(), "Fundimental Natural Frequency");
  EXPECT_EQ(window.helpContext(), 700);
  EXPECT_EQ(state.printerFont.size, 12.0);

  const std::pair<const char*, const char*> panels[] = {
      {"casesPanel", "Uniform and Consentrated Masses"},
      {"spansPanel", "Uniform Mass,  2 or more spans"},
      {"requiredInputPanel", "Required Input"},
      {"massPanel", "Consentrated Weight Input"},
  };
  for (const auto& [name, title] : panels) {
    EXPECT_EQ(Find<QGroupBox>(name)->title(), title);
    EXPECT_EQ(test::AccessibleName(Find<QGroupBox>(name)), title) << name;
  }

  const std::pair<const char*, const char*> buttons[] = {
      {"runSpecificFrequency", "Run Specific Frequency"},
      {"addToCombinationList", "Add to Combination List"},
      {"runSystemFrequency", "Run System Frequency"},
      {"previousMass", "<"},
      {"nextMass", ">"},
      {"enterMass", "Enter"},
      {"clearAll", "Clear All"},
      {"caseButton1", ""},
      {"caseButton5", ""},
  };
  for (const auto& [name, caption] : buttons) EXPECT_EQ(Find<QPushButton>(name)->text(), caption);
  // The case buttons have no text, so the accessible name is what tells a screen reader which beam
  // they stand for.
  EXPECT_EQ(Find<QPushButton>("caseButton1")->accessibleName(), "Simply supported");
  EXPECT_EQ(Find<QPushButton>("caseButton4")->accessibleName(),
            "Cantilever, fixed left end, free right end");
  EXPECT_FALSE(Find<QPushButton>("caseButton3")->icon().isNull());
  EXPECT_TRUE(Find<QPushButton>("caseButton1")->isChecked());

  const std::pair<const char*, const char*> boxes[] = {
      {"uniformWeight", "Uniform weight (lbs/ft)"},    {"youngsModulus", "Youngs Modulus (psi)"},
      {"momentOfInertia", "Moment of Inertia (in^4)"}, {"totalLength", "Total Length (ft)"},
      {"distanceFromLeft", "Distance from left (ft)"}, {"massWeight", "Weight (lbs)"},
  };
  for (const auto& [name, caption] : boxes) {
    EXPECT_EQ(Box(name)->accessibleName(), caption);
    EXPECT_EQ(Find<QLabel>((std::string(name) + "Label").c_str())->text(), caption);
  }
  EXPECT_EQ(Box("youngsModulus")->text(), "30000000");

  QLabel* massNumber = Find<QLabel>("massNumber");
  EXPECT_EQ(massNumber->text(), "1");
  // Left without a name so that the number itself is read out; the description says what it
  // counts.
  EXPECT_TRUE(massNumber->accessibleName().isEmpty());
  EXPECT_EQ(massNumber->accessibleDescription(), "Mass number");

  EXPECT_EQ(Find<QLabel>("materialLabel")->text(), "Material ");
  EXPECT_EQ(Find<QLabel>("combinationLabel")->text(),
            "Comb. List for System Freq. (dbl click to delete)");
  EXPECT_EQ(Find<QLabel>("resultsLabel")->text(), "Results");
  EXPECT_EQ(List("materialList")->count(), 9);
  EXPECT_EQ(List("materialList")->item(8)->text(), "Concrete");
  EXPECT_EQ(List("results")->accessibleName(), "Results");
  EXPECT_FALSE(Find<DrawingArea>("sketch")->accessibleName().isEmpty());

  QStringList menus;
  for (QAction* a : window.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Help", "&Get Info from AISC D.B."}));
  EXPECT_EQ(Find<QMenu>("axis")->title(), "Axis");
  EXPECT_EQ(Action("strong")->text(), "Strong");
  EXPECT_TRUE(Action("strong")->isChecked());
  EXPECT_EQ(Action("weak")->text(), "Weak");
  EXPECT_FALSE(Action("weak")->isChecked());
  EXPECT_EQ(Action("showDb")->text(), "Show D.B.");
}

TEST_F(FrequencyWindowTest, TypedBeamRunsAndCollectsItsResults) {
  Type("uniformWeight", "50");
  Type("momentOfInertia", "100");
  Type("totalLength", "20");
  Click("runSpecificFrequency");
  // With the modulus of 30000000 from load, 20 ft = 240 in and 50 / 12 = 4.17 lb/in, a simply
  // supported beam gives pi/2 * sqrt(E*I*g / (w*L^4)) = 1.5708 * 9.156 = 14.38.
  EXPECT_EQ(Entries("results"), QStringList{"Fund. Natural freq. = 14.38 hz"});
  Click("addToCombinationList");
  Click("caseButton2");
  EXPECT_TRUE(Find<QPushButton>("caseButton2")->isChecked());
  Click("runSpecificFrequency");
  Click("addToCombinationList");
  EXPECT_EQ(Entries("combinationList"), (QStringList{"Nat. freq = 14.38", "Nat. freq = 32.36"}));
  Click("runSystemFrequency");
  // This agrees with adding the inverse squares of the two frequencies: 1/14.38^2 + 1/32.36^2 =
  // 0.00579, whose inverse root is 13.14, below the lower of the two.
  EXPECT_EQ(Entries("results"), QStringList{"System Freq = 13.14 hz"});

  QListWidget* list = List("combinationList");
  DoubleClick(list, list->visualItemRect(list->item(0)).center());
  // Deleting also changes how the remaining entry reads, from Nat. freq to Nat. Freq. with a full
  // stop, so the text is compared in full.
  EXPECT_EQ(Entries("combinationList"), QStringList{"Nat. Freq. = 32.36"});
  DoubleClick(list, QPoint(10, list->viewport()->height() - 5));  // below the last row
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"DOUBLE CLICK THE ENTRY YOU WANT TO DELETE"});
  EXPECT_EQ(Entries("combinationList"), QStringList{"Nat. Freq. = 32.36"});

  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete);  // the keyboard's way to delete
  EXPECT_TRUE(Entries("combinationList").isEmpty());
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(FrequencyWindowTest, EnterPressesTheFocusedButton) {
  Type("uniformWeight", "50");
  Type("momentOfInertia", "100");
  Type("totalLength", "20");
  // The order matters: the second button adds the result that the first one has put up.
  for (const char* name : {"runSpecificFrequency", "addToCombinationList"}) {
    auto* button = Find<QPushButton>(name);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
  }
  EXPECT_EQ(Entries("results"), QStringList{"Fund. Natural freq. = 14.38 hz"});
  EXPECT_EQ(Entries("combinationList"), QStringList{"Nat. freq = 14.38"});
}

TEST_F(FrequencyWindowTest, MassPanelEntersAndBrowsesMasses) {
  Type("totalLength", "20");
  Type("distanceFromLeft", "5");
  Type("massWeight", "1000");
  Click("enterMass");
  Click("nextMass");
  EXPECT_EQ(Find<QLabel>("massNumber")->text(), "2");
  // Mass 2 has not been entered and shows as 0.00. Going back shows mass 1 as stored, with the
  // typed 5 read back to two decimals.
  EXPECT_EQ(Box("distanceFromLeft")->text(), "0.00");
  Click("previousMass");
  EXPECT_EQ(Box("distanceFromLeft")->text(), "5.00");
  EXPECT_EQ(Box("massWeight")->text(), "1000.00");

  Type("distanceFromLeft", "0");
  Click("enterMass");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Your mass is on a support !"});

  Click("caseButton5");
  EXPECT_TRUE(Find<QGroupBox>("massPanel")->isHidden());
  Click("caseButton1");
  EXPECT_FALSE(Find<QGroupBox>("massPanel")->isHidden());
  EXPECT_EQ(Box("distanceFromLeft")->text(), "");
  Click("clearAll");
  EXPECT_EQ(Find<QLabel>("massNumber")->text(), "1");
}

// With a mass on a beam of no length the sketch cannot place the mass, and
// says so each time a case is chosen and the model draws the sketch again.
TEST_F(FrequencyWindowTest, ACaseIsChosenByAClickByAToggleAndAgainByAClickOnIt) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Type("totalLength", "20");
  Type("distanceFromLeft", "5");
  Type("massWeight", "1000");
  Click("enterMass");
  // The length is removed after the mass was entered on a 20 ft beam. Clearing it must bring no
  // message, or the count below would start off wrong.
  Box("totalLength")->clear();
  ASSERT_TRUE(services.messages.empty());
  // Does what assistive software does. Qt's toggle emits toggled without clicked, while a click on
  // the button already checked emits clicked without toggled, so the window has to handle both.
  const auto toggle = [this](const char* name) {
    QAccessible::queryAccessibleInterface(Find<QPushButton>(name))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
  };
  // The order of the rows matters: the second click is on the case the first one chose, and the
  // last follows the toggle of the same button.
  const struct {
    const char* how;
    const char* button;
    std::function<void()> choose;
  } ways[] = {
      {"click", "caseButton2", [this] { Click("caseButton2"); }},
      {"click on the chosen case", "caseButton2", [this] { Click("caseButton2"); }},
      {"assistive Toggle", "caseButton3", [&] { toggle("caseButton3"); }},
      {"click after a Toggle", "caseButton3", [this] { Click("caseButton3"); }},
  };
  std::size_t draws = 0;
  for (const auto& way : ways) {
    way.choose();
    EXPECT_TRUE(Find<QPushButton>(way.button)->isChecked()) << way.how;
    // Expects exactly one message more per way, 1 to 4. A new case chosen by a click emits both
    // signals, and drawing for each of them would report twice.
    EXPECT_EQ(services.messages.size(), ++draws) << way.how;
  }
  EXPECT_EQ(services.messages.back(), "Division by zero");

  toggle("caseButton5");
  EXPECT_TRUE(Find<QPushButton>("caseButton5")->isChecked());
  EXPECT_TRUE(Find<QGroupBox>("massPanel")->isHidden());
}

TEST_F(FrequencyWindowTest, ZeroUniformWeightEmptiesTheFieldAndTheSketchShowsTheBeam) {
  Type("uniformWeight", "0");
  EXPECT_EQ(Box("uniformWeight")->text(), "");

  DrawingArea* sketch = Find<DrawingArea>("sketch");
  const QImage image = sketch->grab().toImage();
  // The row scales with the height of the grabbed picture, at about 0.465 of it. The product comes
  // first because 509 / 1095 is 0 in whole numbers.
  const int beamRow = image.height() * 509 / 1095;
  EXPECT_EQ(image.pixelColor(image.width() / 2, beamRow), QColor(0, 0, 255));
}

TEST_F(FrequencyWindowTest, MaterialAxisAndActivationImportTheSelectedShape) {
  // Used as the strong axis moment, the weak axis moment and the area. The weight follows from the
  // area: 10.3 sq in * 12 * 0.283 lb/cu in for steel = 34.979 lbs/ft.
  state.selectedShape = {100.5f, 20.25f, 10.3f};
  state.shapeReady = true;
  QEvent activate(QEvent::WindowActivate);
  // Sent directly, so the test does not depend on the desktop making the window active.
  QApplication::sendEvent(&window, &activate);
  EXPECT_EQ(Box("momentOfInertia")->text(), "100.500");
  EXPECT_EQ(Box("uniformWeight")->text(), "34.979");
  // The flag is cleared by the import, so a later activation does not bring in the same shape
  // again.
  EXPECT_FALSE(state.shapeReady);

  Action("weak")->trigger();
  EXPECT_EQ(Box("momentOfInertia")->text(), "20.25");
  EXPECT_TRUE(Action("weak")->isChecked());
  EXPECT_FALSE(Action("strong")->isChecked());

  List("materialList")->setCurrentRow(3);
  EXPECT_EQ(Box("youngsModulus")->text(), "10000000");
  // The weight is worked out again for the new material: 10.3 * 12 * 0.098 = 12.113.
  EXPECT_EQ(Box("uniformWeight")->text(), "12.113");
}

TEST_F(FrequencyWindowTest, MaterialListActsOnAPickNotOnFocusArriving) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Type("youngsModulus", "29000000");
  QListWidget* list = List("materialList");

  // Tabbing into the list picks nothing: the typed modulus stays.
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  // Without this the next check could pass simply because focus never arrived.
  ASSERT_TRUE(list->hasFocus());
  EXPECT_EQ(Box("youngsModulus")->text(), "29000000");

  // A keyboard move picks the material moved to.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(Box("youngsModulus")->text(), "28000000");
  EXPECT_EQ(list->currentRow(), 1);

  // A click on the material already picked sets its modulus again.
  Type("youngsModulus", "1");
  // The current row does not change here, so a handler for row changes alone would miss the click.
  ClickRow("materialList", 1);
  EXPECT_EQ(Box("youngsModulus")->text(), "28000000");
  ClickRow("materialList", 5);
  EXPECT_EQ(Box("youngsModulus")->text(), "1700000");
  EXPECT_EQ(list->currentRow(), 5);

  // A ctrl+click on it keeps it picked.
  Type("youngsModulus", "2");
  ClickRow("materialList", 5, Qt::ControlModifier);
  EXPECT_TRUE(list->item(5)->isSelected());
  EXPECT_EQ(Box("youngsModulus")->text(), "1700000");
  EXPECT_TRUE(services.messages.empty());

  // One click is one pick: a mass marker that cannot be placed (no length)
  // reports once per click, on a new material as on the same one.
  state.selectedShape = {100.5f, 20.25f, 10.3f};
  Type("totalLength", "20");
  Type("distanceFromLeft", "5");
  Type("massWeight", "1000");
  Click("enterMass");
  Type("totalLength", "");
  // The first click moves from row 5 to row 2, the second lands on the row already picked.
  for (int row : {2, 2}) {
    services.messages.clear();
    ClickRow("materialList", row);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Division by zero"});
  }
}

TEST_F(FrequencyWindowTest, ArrowKeysPickTheCases) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Find<QPushButton>("caseButton1")->setFocus(Qt::TabFocusReason);
  for (const char* name : {"caseButton2", "caseButton3", "caseButton4", "caseButton5"}) {
    // The key goes to whichever button has focus, since each press moves focus along with the
    // choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(Find<QPushButton>(name)->isChecked()) << name;
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(name)) << name;
  }
  EXPECT_TRUE(Find<QGroupBox>("massPanel")->isHidden());  // case 5 reached the model
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(Find<QPushButton>("caseButton4")->isChecked());
  EXPECT_FALSE(Find<QGroupBox>("massPanel")->isHidden());
}

TEST_F(FrequencyWindowTest, MenuItemsOpenTheBrowserAndTheHelpTopic) {
  Action("showDb")->trigger();
  EXPECT_EQ(opened, std::vector<ToolId>{ToolId::ShapeBrowser});
  Action("hlp")->trigger();
  ASSERT_EQ(services.helpCalls.size(), 1u);
  EXPECT_EQ(services.helpCalls[0],
            (test::HelpCall{test::HelpCall::Kind::Context, "QRVsw.HLP", 700}));
}

}  // namespace
}  // namespace qrv
