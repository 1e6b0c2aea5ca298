#include "common/qt/tool_window.h"
#include "common/qt/twips.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/window_test_support.h"

namespace qrv {
namespace {

// A bare tool window holding one control of each kind that may have the
// focus, each counting its clicks.
class ToolWindowKeys : public ::testing::Test {
 protected:
  ToolWindowKeys() {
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
    QApplication::sendEvent(target, &press);
  }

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
    clicks.clear();
    c.focus->setFocus();
    Press(c.focus, c.key, c.modifiers);
    const int expected = c.clicked ? 1 : 0;
    EXPECT_EQ(clicks[push] + clicks[tool] + clicks[option], expected) << c.name;
    if (c.clicked) {
      EXPECT_EQ(clicks[c.clicked], 1) << c.name;
    }
    EXPECT_FALSE(option->isChecked()) << c.name;
  }
}

TEST_F(ToolWindowKeys, HoldingEnterPressesTheButtonOnce) {
  push->setFocus();
  Press(push, Qt::Key_Return);
  Press(push, Qt::Key_Return, {}, true);
  Press(push, Qt::Key_Return, {}, true);
  EXPECT_EQ(clicks[push], 1);
}

TEST_F(ToolWindowKeys, EnterAndSpaceAgreeOnAShownWindow) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  push->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(clicks[push], 2);
  // F1 still opens the window's help topic, whatever has the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, kHelpFile, 1300}}));
}

TEST(WindowPosition, OnlyTwoWholeNumbersSeparatedByACommaAreAPlace) {
  const struct {
    const char* text;
    std::optional<QPoint> place;
  } cases[] = {
      {"100,80", QPoint(100, 80)},
      {"0,0", QPoint(0, 0)},
      {"-40,-8", QPoint(-40, -8)},
      {"999999,999999", QPoint(999999, 999999)},
      {"", std::nullopt},
      {"100", std::nullopt},
      {"100,", std::nullopt},
      {",80", std::nullopt},
      {" 100,80", std::nullopt},
      {"100, 80", std::nullopt},
      {"100;80", std::nullopt},
      {"100,80,5", std::nullopt},
      {"1e3,5", std::nullopt},
      {"10.5,20", std::nullopt},
      {"+10,20", std::nullopt},
      {"1000000,0", std::nullopt},  // more digits than any screen
      {"99999999999999999999,1", std::nullopt},
      {"x,y", std::nullopt},
      {"@Point(10 20)", std::nullopt},
      {"\xef\xbc\x91,2", std::nullopt},  // a full-width digit one
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWindowPosition(c.text), c.place) << c.text;
}

TEST(WindowPosition, AWindowIsReachableWhenEnoughOfItsTitleBarIsOnAScreen) {
  const QList<QRect> one{QRect(0, 0, 1280, 1024)};
  const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
  const struct {
    const char* name;
    QRect frame;
    const QList<QRect>& screens;
    bool reachable;
  } cases[] = {
      {"inside", QRect(100, 100, 434, 252), one, true},
      {"in a corner", QRect(0, 0, 434, 252), one, true},
      {"most of it off the left", QRect(-370, 100, 434, 252), one, true},
      {"all but 63 px off the left", QRect(-371, 100, 434, 252), one, false},
      {"off the right", QRect(1270, 100, 434, 252), one, false},
      {"on the second screen", QRect(1270, 100, 434, 252), two, true},
      {"far right of the second screen", QRect(3300, 100, 434, 252), two, false},
      {"title bar above the top", QRect(100, -10, 434, 252), one, false},
      {"title bar at the bottom edge", QRect(100, 1008, 434, 252), one, true},
      {"title bar below the bottom", QRect(100, 1010, 434, 252), one, false},
      {"below the shorter second screen", QRect(1400, 1070, 434, 252), two, false},
      {"far away", QRect(50000, 50000, 434, 252), two, false},
      {"narrower than the minimum, inside", QRect(10, 10, 40, 10), one, true},
      {"no screens", QRect(100, 100, 434, 252), {}, false},
      {"empty", QRect(100, 100, 0, 0), one, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsWindowReachable(c.frame, c.screens), c.reachable) << c.name;
}

// Plain top-level windows placed through PlaceWindow on recording settings.
class PlaceWindowTest : public ::testing::Test {
 protected:
  // A window of the test's size where PlaceWindow puts it.
  std::unique_ptr<QWidget> Placed() {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
    window->resize(300, 200);
    PlaceWindow(window.get(), services, "gage");
    return window;
  }
  static QPoint Centred() {
    QWidget twin(nullptr, Qt::Window);
    twin.resize(300, 200);
    CentreOnScreen(&twin);
    return twin.pos();
  }

  test::RecordingServices services;
};

TEST_F(PlaceWindowTest, TheFirstTimeAWindowIsCentred) {
  EXPECT_EQ(Placed()->pos(), Centred());
  EXPECT_NE(Centred(), QPoint(0, 0));
  EXPECT_TRUE(services.settings.empty());
}

TEST_F(PlaceWindowTest, ARememberedPlaceOnAScreenIsUsed) {
  services.settings["windows/gage"] = "20,30";
  EXPECT_EQ(Placed()->pos(), QPoint(20, 30));
}

TEST_F(PlaceWindowTest, NonsenseOrAPlaceOffEveryScreenIsIgnored) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const std::string offRight = std::to_string(screen.right() + 1) + ",10";
  const std::string offBottom = "10," + std::to_string(screen.bottom() + 1);
  for (const std::string& text : {std::string("nonsense"), std::string(""), std::string("20;30"),
                                  offRight, offBottom, std::string("-100000,-100000")}) {
    services.settings["windows/gage"] = text;
    EXPECT_EQ(Placed()->pos(), Centred()) << text;
  }
}

TEST_F(PlaceWindowTest, AWindowMovedByTheUserIsRememberedWhenItCloses) {
  auto window = Placed();
  window->show();
  window->move(40, 50);
  window->close();
  EXPECT_EQ(services.settings["windows/gage"], "40,50");
  // Next time it opens there; closed without moving, it stays remembered there.
  auto again = Placed();
  EXPECT_EQ(again->pos(), QPoint(40, 50));
  again->show();
  again->close();
  EXPECT_EQ(services.settings["windows/gage"], "40,50");
}

TEST_F(PlaceWindowTest, AWindowClosedWhereItWasPlacedLeavesTheSettingsAlone) {
  auto window = Placed();
  window->show();
  window->close();
  EXPECT_TRUE(services.settings.empty());
  // A closed window that was never shown writes nothing either.
  auto hidden = Placed();
  hidden->move(40, 50);
  hidden->close();
  EXPECT_TRUE(services.settings.empty());
}

// A model whose events log what reached them, and a window that logs its
// renders in the same list, to show the order.
struct LoggingModel {
  std::vector<std::string>& log;
  void Type(const std::string& text) { log.push_back("type " + text); }
  void Pick(int row) { log.push_back("pick " + std::to_string(row)); }
  void Press() { log.push_back("press"); }
};

class ActingWindow : public ToolWindow {
 public:
  explicit ActingWindow(ToolContext& context) : ToolWindow(context, ToolId::Gages, 3000, 2000) {
    box = new QLineEdit(client());
    connect(box, &QLineEdit::textChanged, this, Act(model, &LoggingModel::Type));
    button = new QPushButton("Press", client());
    connect(button, &QPushButton::clicked, this, Act(model, &LoggingModel::Press));
    pick = Act(model, &LoggingModel::Pick);
    option = AddOption(
        client(), "option", "Option", QRect(0, 600, 1200, 255), [this] { log.push_back("option"); },
        OptionWidth::Narrow);
    AddOption(client(), "other", "Other", QRect(1200, 600, 1200, 255),
              [this] { log.push_back("other"); });
    valueBox = AddLabelledValueBox(client(), "value", "valueLabel", "Area", QRect(0, 900, 600, 240),
                                   QRect(600, 900, 900, 285));
    textBox = AddLabelledTextBox(client(), "text", "textLabel", "Length", QRect(0, 1200, 600, 240),
                                 QRect(600, 1200, 900, 285));
  }
  void Render() override { log.push_back("render"); }

  std::vector<std::string> log;
  LoggingModel model{log};
  QLineEdit* box;
  QPushButton* button;
  std::function<void(int)> pick;
  QRadioButton* option;
  QLabel* valueBox;
  QLineEdit* textBox;
};

TEST(ToolWindowAct, EveryControlEventReachesTheModelWithItsArgumentsThenRenders) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  ActingWindow window(context);
  window.box->setText("12.5");
  window.button->click();
  window.pick(3);
  window.option->click();
  window.option->click();  // on the option already chosen: acts again
  EXPECT_EQ(window.log,
            (std::vector<std::string>{"type 12.5", "render", "press", "render", "pick 3", "render",
                                      "option", "render", "option", "render"}));
}

TEST(ToolWindowAct, LabelledBoxesAreNamedByTheirCaptionAndPlacedInTwips) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  ActingWindow window(context);
  auto* textLabel = window.findChild<QLabel*>("textLabel");
  ASSERT_NE(textLabel, nullptr);
  EXPECT_EQ(textLabel->text(), "Length");
  EXPECT_EQ(textLabel->buddy(), window.textBox);
  EXPECT_EQ(window.textBox->accessibleName(), "Length");
  EXPECT_EQ(window.textBox->geometry(), TwipsRect(600, 1200, 900, 285));
  EXPECT_EQ(window.valueBox->accessibleDescription(), "Area");
  EXPECT_EQ(window.findChild<QLabel*>("valueLabel")->geometry(), TwipsRect(0, 900, 600, 240));
  EXPECT_EQ(window.option->geometry(), TwipsRect(0, 600, 1200, 255));
}

// A window that logs window and control events given to OnEvent, and its renders.
class EventWindow : public ToolWindow {
 public:
  explicit EventWindow(ToolContext& context) : ToolWindow(context, ToolId::Gages, 3000, 2000) {
    box = new QLineEdit(client());
    OnEvent(this, QEvent::WindowActivate, [this](QEvent*) { log.push_back("activated"); });
    OnEvent(this, QEvent::Close, [this](QEvent*) { log.push_back("closing"); });
    OnEvent(box, QEvent::KeyRelease, [this](QEvent* event) {
      log.push_back("released " + std::to_string(static_cast<QKeyEvent*>(event)->key()));
    });
  }
  void Render() override { log.push_back("render"); }
  void closeEvent(QCloseEvent* event) override {
    log.push_back("closeEvent");
    ToolWindow::closeEvent(event);
  }

  std::vector<std::string> log;
  QLineEdit* box;
};

TEST(ToolWindowAct, AWindowOrControlEventRunsItsActionBeforeItsHandlingThenRenders) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  auto* window = new EventWindow(context);
  const QPointer<EventWindow> alive(window);
  QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(window, &activate);
  QApplication::sendEvent(window, &deactivate);  // no action for it
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(window->box, &release);
  QApplication::sendEvent(window, &release);  // the action is the box's alone
  const std::string shift = std::to_string(Qt::Key_Shift);
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"activated", "render", "released " + shift, "render"}));
  window->log.clear();
  window->close();
  EXPECT_EQ(window->log, (std::vector<std::string>{"closing", "render", "closeEvent"}));
  delete alive.data();
}

}  // namespace
}  // namespace qrv

namespace qrv {
namespace {

// A tool window whose designed client is `twips` in size, placed on the
// test's screen, with a button at the client's far corner.
struct SizedWindow {
  SizedWindow(const QSize& twips) : window(context, ToolId::Gages, twips.width(), twips.height()) {
    corner = new QPushButton("Corner", window.client());
    PlaceAt(corner, twips.width() - 1200, twips.height() - 400, 1100, 375);
    PlaceWindow(&window, services, "gage");
    window.show();
    QApplication::processEvents();
  }
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  ToolWindow window;
  QPushButton* corner;
};

TEST(FitToScreen, AWindowLargerThanTheScreenStaysOnItAndItsClientScrolls) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* name;
    QSize twips;
  } cases[] = {
      {"wider", QSize((area.width() + 300) * kTwipsPerPixel, 3000)},
      {"taller", QSize(3000, (area.height() + 300) * kTwipsPerPixel)},
      {"both", QSize((area.width() + 50) * kTwipsPerPixel, (area.height() + 50) * kTwipsPerPixel)},
  };
  for (const auto& c : cases) {
    SizedWindow sized(c.twips);
    ToolWindow& window = sized.window;
    EXPECT_TRUE(area.contains(window.frameGeometry())) << c.name;
    // The client keeps its designed size and layout; what the window cannot
    // show is scrolled to.
    EXPECT_EQ(window.client()->size(), TwipsSize(c.twips.width(), c.twips.height())) << c.name;
    EXPECT_EQ(sized.corner->geometry().bottomRight(),
              TwipsRect(c.twips.width() - 1200, c.twips.height() - 400, 1100, 375).bottomRight())
        << c.name;
    auto* scroll = window.findChild<QScrollArea*>("clientScroll");
    ASSERT_NE(scroll, nullptr) << c.name;
    EXPECT_EQ(scroll->widget(), window.client()) << c.name;
    scroll->ensureWidgetVisible(sized.corner);
    const QRect seen(sized.corner->mapTo(scroll->viewport(), QPoint(0, 0)), sized.corner->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen)) << c.name;
  }
}

TEST(FitToScreen, AWindowThatFitsKeepsItsDesignedFrame) {
  SizedWindow sized(QSize(3000, 2000));
  EXPECT_EQ(sized.window.centralWidget(), sized.window.client());
  EXPECT_EQ(sized.window.findChild<QScrollArea*>("clientScroll"), nullptr);
  EXPECT_EQ(sized.window.client()->size(), TwipsSize(3000, 2000));
}

TEST(FitToScreen, AResizableWindowLargerThanTheScreenIsMadeSmallerAndCentredOnIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window(nullptr, Qt::Window);
  window.setMinimumSize(area.width() + 10, 100);
  window.resize(area.width() + 200, area.height() + 100);
  CentreOnScreen(&window);
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << window.frameGeometry().x() << "," << window.frameGeometry().y();
  EXPECT_EQ(window.size(), area.size());
}

TEST(KeepOnScreen, AWindowIsMovedInsideTheScreenAsFarAsItsSizeAllows) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window(nullptr, Qt::Window);
  window.resize(300, 200);
  const struct {
    QPoint at, kept;
  } cases[] = {
      {{-90, -156}, area.topLeft()},
      {{area.right() - 10, area.bottom() - 10}, {area.right() + 1 - 300, area.bottom() + 1 - 200}},
      {{area.left() + 20, area.top() + 30}, {area.left() + 20, area.top() + 30}},
  };
  for (const auto& c : cases) {
    window.move(c.at);
    KeepOnScreen(&window);
    EXPECT_EQ(window.pos(), c.kept) << c.at.x() << "," << c.at.y();
  }
}

}  // namespace
}  // namespace qrv
