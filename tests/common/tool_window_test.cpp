/*
 * Checks which controls the Enter key presses in a tool window. Key events go straight to a
 * control, and the fixture counts the clicks that come out of it, so the window's own key handling
 * is tested along with the control's. Most tests work on a window that is not shown; the last one
 * shows it, to compare Enter with Space under real focus and to try F1.
 */
#include "common/tool_window.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <map>

#include "support/window_test_support.h"

namespace qrv {
namespace {

// A bare tool window holding one control of each kind that may have the
// focus, each counting its clicks.
class ToolWindowKeys : public ::testing::Test {
 protected:
  ToolWindowKeys() {
    // The three buttons share one handler that counts under the button's own address. The text box
    // has no clicks to count.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{push, tool, option}) {
      QObject::connect(button, &QAbstractButton::clicked, [this, button] { ++clicks[button]; });
    }
    push->setObjectName("push");
    tool->setObjectName("tool");
    option->setObjectName("option");
    box->setObjectName("box");
  }

  // Sends one key press to `target`, as the keyboard does to the focus.
  static void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                    bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    // sendEvent delivers the key before it returns, so the click counts can be read right after
    // Press.
    QApplication::sendEvent(target, &press);
  }

  // Order matters from here on: members are built from top to bottom, the context needs services
  // and state, the window needs the context, and the controls need the window's client area, which
  // owns them as their Qt parent.
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  ToolWindow window{context, ToolId::Gages, 3000, 2000};
  QPushButton* push = new QPushButton("Push", window.client());
  QToolButton* tool = new QToolButton(window.client());
  QRadioButton* option = new QRadioButton("Option", window.client());
  QLineEdit* box = new QLineEdit(window.client());
  std::map<QAbstractButton*, int> clicks;
};

TEST_F(ToolWindowKeys, EnterPressesTheFocusedCommandButtonOnly) {
  const struct {
    const char* name;
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QAbstractButton* clicked;  // nullptr: no button is pressed
  } cases[] = {
      {"Return on a push button", push, Qt::Key_Return, {}, push},
      {"keypad Enter on a push button", push, Qt::Key_Enter, Qt::KeypadModifier, push},
      {"Return on a picture (tool) button", tool, Qt::Key_Return, {}, tool},
      {"Return on an option button", option, Qt::Key_Return, {}, nullptr},
      {"Return in a text box", box, Qt::Key_Return, {}, nullptr},
      {"Ctrl+Return on a push button", push, Qt::Key_Return, Qt::ControlModifier, nullptr},
      {"Shift+Enter on a tool button", tool, Qt::Key_Enter, Qt::ShiftModifier, nullptr},
  };
  for (const auto& c : cases) {
    // Counts from the previous case would otherwise add up.
    clicks.clear();
    c.focus->setFocus();
    Press(c.focus, c.key, c.modifiers);
    const int expected = c.clicked ? 1 : 0;
    // The sum over the three buttons also catches a click on a button other than the focused one.
    // Reading a missing map entry creates it with 0.
    EXPECT_EQ(clicks[push] + clicks[tool] + clicks[option], expected) << c.name;
    if (c.clicked) {
      EXPECT_EQ(clicks[c.clicked], 1) << c.name;
    }
    // Enter must not choose an option button either, which a click count alone might not show.
    EXPECT_FALSE(option->isChecked()) << c.name;
  }
}

TEST_F(ToolWindowKeys, HoldingEnterPressesTheButtonOnce) {
  push->setFocus();
  Press(push, Qt::Key_Return);
  // The last argument marks the event as an automatic repeat, as sent while a key is held down;
  // repeats must not click again.
  Press(push, Qt::Key_Return, {}, true);
  Press(push, Qt::Key_Return, {}, true);
  EXPECT_EQ(clicks[push], 1);
}

TEST_F(ToolWindowKeys, EnterAndSpaceAgreeOnAShownWindow) {
  window.show();
  window.activateWindow();
  // focusWidget is null until the window is active, so the key clicks below have to wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  push->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(clicks[push], 2);
  // F1 still opens the window's help topic, whatever has the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  // 1300 is the help context of the Gages tool this window was made for.
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, kHelpFile, 1300}}));
}

}  // namespace
}  // namespace qrv
