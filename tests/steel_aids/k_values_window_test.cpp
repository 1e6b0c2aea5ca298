/*
 * Checks the K value window from the outside: where its controls sit, what they show, and what
 * screen readers are told. Pressing a case button by mouse or key should update the case number,
 * both K labels, the painted sketch and the accessible descriptions together. Expected sketch
 * descriptions come from the model's own SketchDescription, so the wording is not repeated here.
 * Help requests are read from the fixture's recorded calls.
 */
#include "steel_aids/k_values_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/qt/drawing_area.h"
#include "common/qt/twips.h"
#include "support/window_checks.h"

namespace qrv {
namespace {

using test::Accessible;
using test::Get;

// Adds nothing to the base fixture. GoogleTest builds a new fixture for each test, so a case
// chosen in one does not carry over to the next.
class KValuesWindowTest : public test::WindowTest<KValuesWindow> {};

TEST_F(KValuesWindowTest, ControlsSitAtTheirDesignedPlaces) {
  EXPECT_EQ(window.windowTitle(), "Slenderness \"K\" Values");
  EXPECT_EQ(window.client()->size(), TwipsSize(3825, 2895));
  EXPECT_EQ(Get<DrawingArea>(window, "sketch").geometry(), TwipsRect(360, 120, 1000, 2500));
  EXPECT_EQ(Get<QGroupBox>(window, "casePanel").geometry(), TwipsRect(1560, 240, 615, 1935));
  for (int n = 1; n <= 6; ++n) {
    auto& button = Get<QPushButton>(window, ("case" + std::to_string(n)).c_str());
    EXPECT_EQ(button.text(), QString::number(n));
    // The tops run from 360 for case 1 to 1560 for case 6. Buttons 255 high at a spacing of 240
    // overlap their neighbours by 15 twips.
    EXPECT_EQ(button.geometry(), TwipsRect(120, 360 + 240 * (n - 1), 375, 255));
    EXPECT_FALSE(Accessible(button, QAccessible::Description).isEmpty()) << n;
  }
  EXPECT_EQ(Get<QLabel>(window, "caseNumber").geometry(), TwipsRect(1680, 2280, 375, 375));
  EXPECT_EQ(Get<QLabel>(window, "theoreticalLabel").text(), "Theoretical K");
  EXPECT_EQ(Get<QLabel>(window, "recommendedLabel").text(), "Recommended K");
  EXPECT_EQ(Get<QLabel>(window, "theoreticalK").geometry(), TwipsRect(2640, 600, 615, 255));
  EXPECT_EQ(Get<QLabel>(window, "recommendedK").geometry(), TwipsRect(2640, 1560, 615, 255));
}

TEST_F(KValuesWindowTest, OpensOnCaseOneAndScreenReadersReadTheValues) {
  auto& theoretical = Get<QLabel>(window, "theoreticalK");
  auto& recommended = Get<QLabel>(window, "recommendedK");
  EXPECT_EQ(Get<QLabel>(window, "caseNumber").text(), "1");
  EXPECT_EQ(theoretical.text(), ".5");
  EXPECT_EQ(recommended.text(), ".65");
  // The value is the accessible name and the caption is the description, so a screen reader gets
  // both from the one label.
  EXPECT_EQ(Accessible(theoretical, QAccessible::Name), ".5");
  EXPECT_EQ(Accessible(theoretical, QAccessible::Description), "Theoretical K");
  EXPECT_EQ(Accessible(recommended, QAccessible::Name), ".65");
  EXPECT_EQ(Accessible(recommended, QAccessible::Description), "Recommended K");
  auto& sketch = Get<DrawingArea>(window, "sketch");
  EXPECT_EQ(Accessible(sketch, QAccessible::Name), "Column sketch");
  EXPECT_EQ(Accessible(sketch, QAccessible::Description).toStdString(),
            KValues::SketchDescription(1));
}

TEST_F(KValuesWindowTest, ACaseButtonShowsItsCaseAndSketch) {
  auto& sketch = Get<DrawingArea>(window, "sketch");
  QTest::mouseClick(&Get<QPushButton>(window, "case5"), Qt::LeftButton);
  EXPECT_EQ(Get<QLabel>(window, "caseNumber").text(), "5");
  EXPECT_EQ(Get<QLabel>(window, "theoreticalK").text(), "2.0");
  EXPECT_EQ(Get<QLabel>(window, "recommendedK").text(), "2.1");
  EXPECT_EQ(Accessible(sketch, QAccessible::Description).toStdString(),
            KValues::SketchDescription(5));
  // Only the presence of each colour is checked, because the number of pixels depends on how the
  // lines are rendered.
  EXPECT_GT(test::PixelsOf(sketch, kRed), 0);
  EXPECT_GT(test::PixelsOf(sketch, kBlack), 0);
  // Screen readers hear which case is on show.
  for (int n = 1; n <= 6; ++n) {
    // Case 1 was on display when the window opened, so this also proves that its description lost
    // the suffix when case 5 took over.
    const std::string expected = KValues::SketchDescription(n) + (n == 5 ? ", selected" : "");
    EXPECT_EQ(Accessible(Get<QPushButton>(window, ("case" + std::to_string(n)).c_str()),
                         QAccessible::Description)
                  .toStdString(),
              expected)
        << n;
  }
}

TEST_F(KValuesWindowTest, SpaceAndEnterPressTheFocusedCaseButton) {
  const struct {
    const char* button;
    Qt::Key key;
    const char* theoretical;
  } cases[] = {
      {"case3", Qt::Key_Space, "1.0"},
      {"case2", Qt::Key_Return, ".7"},
      {"case5", Qt::Key_Enter, "2.0"},
  };
  for (const auto& c : cases) {
    auto& button = Get<QPushButton>(window, c.button);
    button.setFocus();
    // The key is sent straight to the button, whose own text then serves as the expected case
    // number.
    QTest::keyClick(&button, c.key);
    EXPECT_EQ(Get<QLabel>(window, "caseNumber").text(), button.text()) << c.button;
    EXPECT_EQ(Get<QLabel>(window, "theoreticalK").text(), QString(c.theoretical)) << c.button;
  }
}

TEST_F(KValuesWindowTest, HelpOpensTopic400) {
  // F1 and the menu action are two ways to the same topic; each must add one call, which makes the
  // two equal entries expected below.
  QTest::keyClick(&window, Qt::Key_F1);
  Get<QAction>(window, "hlp").trigger();
  const test::HelpCall topic{test::HelpCall::Kind::Context, kHelpFile, 400};
  EXPECT_EQ(services.helpCalls, (std::vector<test::HelpCall>{topic, topic}));
}

}  // namespace
}  // namespace qrv
