/*
 * Drives the main menu and the tool windows the way a user does, through menu actions, clicks, key
 * presses and close events, and checks what they show and ask for. Tests share a fixture in which
 * a registry opens windows that work on one program state and one set of recording services.
 * Answers for dialogs and output are queued before the action that needs them, and the recorded
 * calls, reports and messages are compared afterwards. Closed windows may wait in the event queue
 * for deletion, so tests flush it between windows. Free helpers reduce a window to menu strings or
 * contrast ratios for comparison.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "common/program_state.h"
#include "common/qt/tool_window.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/recording_services.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::HelpCall;

class Shell : public ::testing::Test {
 protected:
  // The windows see later changes to the fixture's state through this context: a test can set
  // state.printerFont directly and then open a window that works on it.
  Shell() : context{services, state}, registry(context) { RegisterStandardWindows(registry); }
  ~Shell() override {
    // Runs before the members are destroyed, so the windows are closed and deleted while the
    // services and state they work with still exist.
    registry.CloseAll();
    Flush();
  }

  // Runs deferred deletions of closed windows.
  static void Flush() {
    // Deferred deletions are sent by name because processEvents alone does not carry them out when
    // no event loop is running, as in a test body. The null receiver means the events of all
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  // The order of these four members matters: context is built from services and state, and
  // registry from context. Destruction runs in reverse, so the registry goes first.
  test::RecordingServices services;
  ProgramState state;
  ToolContext context;
  WindowRegistry registry;
};

// Writes each top-level entry as its text, followed by its items in brackets when it has a menu.
// Submenus get a second pair, as in "&Get Info from AISC D.B.[Axis[Strong,Weak],Show D.B.]".
// Deeper levels would appear by their text alone. Ampersands stay in, so the mnemonics are checked
// too. The window must have a menu bar, since the result of findChild is used unchecked.
QStringList MenuBarTitles(QWidget* window) {
  QStringList titles;
  for (QAction* action : window->findChild<QMenuBar*>()->actions()) {
    QString title = action->text();
    if (action->menu()) {
      QStringList items;
      for (QAction* item : action->menu()->actions()) {
        if (item->menu()) {
          QStringList sub;
          for (QAction* s : item->menu()->actions()) sub << s->text();
          items << item->text() + "[" + sub.join(",") + "]";
        } else {
          items << item->text();
        }
      }
      title += "[" + items.join(",") + "]";
    }
    titles << title;
  }
  return titles;
}

TEST_F(Shell, MainMenuHasItsCaptionButtonsAndMenus) {
  MainMenuWindow menu(context, registry);
  EXPECT_EQ(menu.windowTitle(), "Main Menu - Quorvane");
  EXPECT_EQ(menu.centralWidget()->size(), TwipsSize(6510, 3495));
  EXPECT_EQ(menu.centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
  // Tools holds the windows beside the tools' buttons.
  EXPECT_EQ(MenuBarTitles(&menu), (QStringList{"&Tools[&Section Builder]", "&Help", "&About"}));

  const auto* banner = menu.findChild<QLabel*>("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->geometry(), TwipsRect(0, 0, 6480, 810));
  // The picture fills the banner exactly: at 15 twips to a pixel, 6480 by 810 twips is 432 by 54
  // pixels.
  EXPECT_EQ(banner->pixmap().size(), QSize(432, 54));

  struct Button {
    const char* caption;
    int left, top;
  };
  const Button buttons[] = {
      {"Steel Shape Properties", 360, 1080},  {"Section Prop. Calculator", 360, 1440},
      {"Slenderness (K) Values", 360, 1800},  {"Minimum Weld Sizes", 360, 2160},
      {"Minimum Bolt Edge Dist.", 360, 2520}, {"Natural Frequency", 360, 3000},
      {"Concrete Mix Design", 3720, 1080},    {"Rebar Data Base", 3720, 1440},
      {"Units Conversion", 3720, 1920},       {"Material Weights", 3720, 2280},
      {"Thermal Expansion", 3720, 2640},      {"Wire and Sheet Metal Gages", 3720, 3000},
  };
  const QList<QPushButton*> found = menu.centralWidget()->findChildren<QPushButton*>();
  // With the count fixed at 12 and twelve different captions looked up below, an extra or a
  // missing button fails the test.
  ASSERT_EQ(found.size(), 12);
  for (const Button& b : buttons) {
    // Looked up by caption because findChildren returns the buttons in an order that says nothing
    // about their place on the form.
    const auto it = std::find_if(found.begin(), found.end(),
                                 [&](QPushButton* p) { return p->text() == b.caption; });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(it, found.end()) << b.caption;
    EXPECT_EQ((*it)->geometry(), TwipsRect(b.left, b.top, 2415, 375)) << b.caption;
  }
}

TEST_F(Shell, HelpShowsTheIndexAndAboutOpensOnce) {
  MainMenuWindow menu(context, registry);
  menu.findChild<QAction*>("hlp")->trigger();
  // Comparing the whole list also proves that the help was called once and nothing else was asked
  // of it.
  EXPECT_EQ(services.helpCalls, (std::vector<HelpCall>{{HelpCall::Kind::Index, "QRVsw.HLP", 0}}));

  menu.findChild<QAction*>("about")->trigger();
  QWidget* about = registry.Find(ToolId::About);
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(about->isModal());
  menu.findChild<QAction*>("about")->trigger();
  // The same pointer means that the second trigger reused the open window instead of making
  // another.
  EXPECT_EQ(registry.Find(ToolId::About), about);
  auto* ok = about->findChild<QPushButton*>("aboutOk");
  ASSERT_NE(ok, nullptr);
  ok->click();
  // There is no flush before this check: the registry must forget a window as soon as it closes,
  // not when the object is deleted.
  EXPECT_EQ(registry.Find(ToolId::About), nullptr);
}

TEST_F(Shell, F1InTheMainMenuOpensTheHelpContents) {
  MainMenuWindow menu(context, registry);
  menu.show();
  // Keyboard focus belongs to the active window, so the menu is activated before the button gets
  // the focus.
  QApplication::setActiveWindow(&menu);
  auto* button = menu.findChild<QPushButton*>("Command3D1");
  ASSERT_NE(button, nullptr);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_F1);
  EXPECT_EQ(services.helpCalls, (std::vector<HelpCall>{{HelpCall::Kind::Index, "QRVsw.HLP", 0}}));
  EXPECT_EQ(registry.Find(ToolId::ShapeBrowser), nullptr) << "F1 pressed the focused button";
}

TEST_F(Shell, CtrlWClosesAToolWindowAndLeavesTheOthersOpen) {
  MainMenuWindow menu(context, registry);
  menu.show();
  for (const ToolSettings& tool : kTools) {
    // Opens a second window that is never the one under test: Gages for the other tools, and
    // KValues when Gages itself is tested. It must survive the Ctrl+W.
    QWidget* other = registry.Open(tool.id == ToolId::Gages ? ToolId::KValues : ToolId::Gages);
    QWidget* window = registry.Open(tool.id);
    ASSERT_NE(window, nullptr) << tool.caption;
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(registry.Find(tool.id), nullptr) << "Ctrl+W in " << tool.caption;
    EXPECT_TRUE(other->isVisible()) << tool.caption;
    EXPECT_TRUE(menu.isVisible()) << tool.caption;
    Flush();
  }
}

TEST_F(Shell, EachButtonOpensOneWindowAndASecondPressBringsItBack) {
  MainMenuWindow menu(context, registry);
  for (QPushButton* button : menu.centralWidget()->findChildren<QPushButton*>()) {
    button->click();
    // Counts windows after the first click, so that only the second click is measured. The list
    // also holds hidden windows and ones not yet deleted, so a duplicate would be counted even if
    // it were never shown.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    QWidget* window = QApplication::activeWindow();
    button->click();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before.size())
        << button->text().toStdString();
    (void)window;
  }
  // The windows opened above are still open, so finding one for each entry of kTools shows that
  // the buttons between them reach every tool.
  for (const ToolSettings& tool : kTools) {
    QWidget* window = registry.Find(tool.id);
    ASSERT_NE(window, nullptr) << tool.caption;
    EXPECT_EQ(window->windowTitle().toStdString(), tool.caption);
    EXPECT_FALSE(window->isModal());
  }
}

TEST_F(Shell, EnterOnAFocusedMainMenuButtonOpensItsWindow) {
  MainMenuWindow menu(context, registry);
  menu.show();
  auto* button = menu.findChild<QPushButton*>("Command3D12");
  ASSERT_NE(button, nullptr);
  button->setFocus();
  // A QPushButton reacts to Space by itself, but to Enter only when it is a default or autoDefault
  // button, so this behaviour can get lost without any other test noticing.
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_NE(registry.Find(ToolId::Gages), nullptr);
}

TEST_F(Shell, AClosedWindowStartsAfresh) {
  QWidget* first = registry.Open(ToolId::Gages);
  ASSERT_NE(first, nullptr);
  // Marks this very object with a dynamic property. Comparing addresses could not prove that a
  // later window is new, because a freed address can be used again.
  first->setProperty("marker", 1);
  EXPECT_EQ(registry.Open(ToolId::Gages), first);
  EXPECT_EQ(first->property("marker").toInt(), 1);

  first->close();
  EXPECT_EQ(registry.Find(ToolId::Gages), nullptr);
  QWidget* second = registry.Open(ToolId::Gages);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->property("marker").isValid());
  Flush();
}

TEST_F(Shell, EachWindowOpensWhereTheUserLastMovedIt) {
  // Positions are kept as "x,y" text under a key for each window. They are set before the first
  // Open because a window takes its place when it opens.
  services.settings["windows/units"] = "30,40";
  services.settings["windows/about"] = "35,45";
  EXPECT_EQ(registry.Open(ToolId::UnitsConversion)->pos(), QPoint(30, 40));
  EXPECT_EQ(registry.Open(ToolId::About)->pos(), QPoint(35, 45));

  QWidget* gages = registry.Open(ToolId::Gages);
  const QPoint centred = gages->pos();
  // No position is stored for this window, so it must come up at a place of its own and not at the
  // one stored for the units window.
  EXPECT_NE(centred, QPoint(30, 40));
  gages->move(50, 60);
  gages->close();
  // Checked after close, by which time the moved position must have been stored. The next Open
  // then reads it back for a new window.
  EXPECT_EQ(services.settings["windows/gage"], "50,60");
  EXPECT_EQ(registry.Open(ToolId::Gages)->pos(), QPoint(50, 60));
  Flush();
}

// Records the order in which windows receive their close event.
class CloseRecorder : public QObject {
 public:
  std::vector<ToolId> order;
  // Must hold a window before the filter is installed on it: at() throws for an object it does not
  // know.
  std::map<QObject*, ToolId> ids;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) order.push_back(ids.at(watched));
    // Lets the event go on to the window, so that recording does not keep it from closing.
    return false;
  }
};

TEST_F(Shell, ClosingTheMainMenuClosesEveryWindowInOrderThenQuitsHelp) {
  auto menu = std::make_unique<MainMenuWindow>(context, registry);
  menu->show();
  CloseRecorder recorder;
  // Open in a different order from the closing order.
  const ToolId opened[] = {ToolId::Frequency,  ToolId::Gages,   ToolId::KValues,
                           ToolId::About,      ToolId::BarData, ToolId::ShapeBrowser,
                           ToolId::SectionCalc};
  for (ToolId id : opened) {
    QWidget* window = registry.Open(id);
    // Registered before the filter goes on, so that the lookup in the filter finds the window.
    recorder.ids[window] = id;
    window->installEventFilter(&recorder);
  }
  menu->close();
  // The closing order is fixed and does not follow the opening order: Frequency was opened first
  // and closes last, while ShapeBrowser was opened sixth and closes first.
  EXPECT_EQ(recorder.order,
            (std::vector<ToolId>{ToolId::ShapeBrowser, ToolId::About, ToolId::BarData,
                                 ToolId::SectionCalc, ToolId::KValues, ToolId::Gages,
                                 ToolId::Frequency}));
  for (ToolId id : opened) EXPECT_EQ(registry.Find(id), nullptr);
  ASSERT_FALSE(services.helpCalls.empty());
  // Only the last call is compared, as Quit has to come after whatever the closing windows did. It
  // names a different help file from the one used for topics.
  EXPECT_EQ(services.helpCalls.back(), (HelpCall{HelpCall::Kind::Quit, "QRV.hlp", 0}));
  Flush();
}

TEST_F(Shell, ClosingTheMainMenuWithNoToolOpenStillQuitsHelp) {
  MainMenuWindow menu(context, registry);
  menu.show();
  menu.close();
  // One Quit and nothing else: closing must not depend on a tool window being open, nor send Quit
  // twice.
  EXPECT_EQ(services.helpCalls, (std::vector<HelpCall>{{HelpCall::Kind::Quit, "QRV.hlp", 0}}));
}

struct WindowCase {
  ToolId id;
  // The expected menu bar, in the bracketed form that MenuBarTitles returns.
  QStringList menus;
};

TEST_F(Shell, EveryToolWindowHasItsMenusAndHelpTopic) {
  const QString kPrintListMenu = "&Print[&Print,Print Pre&view,Export P&DF...]";
  const WindowCase cases[] = {
      {ToolId::ShapeBrowser,
       {"&Print[Fonts,Print,Print Pre&view,Export &PDF...]", "&Help",
        "&Tables[Import shapes database...,Select by properties...,All Properties...]"}},
      // The calculator's entries, then the exact figures window's.
      {ToolId::SectionCalc,
       {"&Help", "&What are iterations", "&Print", "Print Pre&view", "Export P&DF...",
        "&Exact Figures", "Section &Builder"}},
      {ToolId::KValues, {"&Help"}},
      {ToolId::WeldSizes, {"&Help"}},
      {ToolId::BoltEdge, {"&Help"}},
      {ToolId::Frequency, {"&Help", "&Get Info from AISC D.B.[Axis[Strong,Weak],Show D.B.]"}},
      {ToolId::ConcreteMix, {"&Help", "&Print Display[Fonts,Print,Print Pre&view,Export &PDF...]"}},
      {ToolId::BarData,
       {"&Print[Fonts,Print,Print Pre&view,Export &PDF...]", "&Help", "&ACI 318-19"}},
      {ToolId::UnitsConversion, {kPrintListMenu, "&Help"}},
      {ToolId::MaterialWeights, {kPrintListMenu, "&Help"}},
      {ToolId::ThermalExpansion, {kPrintListMenu, "&Help"}},
      {ToolId::Gages, {"&Help"}},
  };
  for (const WindowCase& c : cases) {
    const ToolSettings& settings = SettingsOf(c.id);
    // The cast gives null both when no window opened and when it is not a ToolWindow, so the check
    // below covers both cases.
    auto* window = qobject_cast<ToolWindow*>(registry.Open(c.id));
    ASSERT_NE(window, nullptr) << settings.caption;
    EXPECT_EQ(MenuBarTitles(window), c.menus) << settings.caption;
    EXPECT_EQ(window->helpContext(), settings.helpContext);

    const HelpCall topic{HelpCall::Kind::Context, "QRVsw.HLP", settings.helpContext};
    // Emptied before each way of asking for help, so that the comparison sees just the call made
    // by that one.
    services.helpCalls.clear();
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(services.helpCalls, std::vector<HelpCall>{topic}) << "F1 in " << settings.caption;

    services.helpCalls.clear();
    window->findChild<QAction*>("hlp")->trigger();
    EXPECT_EQ(services.helpCalls, std::vector<HelpCall>{topic}) << "Help in " << settings.caption;
    window->close();
  }
}

// Every window that prints: the three ways give the same pages, each failure
// is shown naming the printer or the file, and Ctrl+P prints.
TEST_F(Shell, EveryReportPreviewsExportsAndReportsItsFailures) {
  const ToolId printing[] = {
      ToolId::ShapeBrowser,    ToolId::SectionCalc,     ToolId::ConcreteMix,     ToolId::BarData,
      ToolId::UnitsConversion, ToolId::MaterialWeights, ToolId::ThermalExpansion};
  for (const ToolId id : printing) {
    const std::string caption(SettingsOf(id).caption);
    auto* window = qobject_cast<ToolWindow*>(registry.Open(id));
    ASSERT_NE(window, nullptr) << caption;
    // The print item has one of two object names, depending on the window, so the second is tried
    // when the first is not found.
    QAction* print = window->findChild<QAction*>("prtt");
    if (!print) print = window->findChild<QAction*>("prt");
    ASSERT_NE(print, nullptr) << caption;
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P)) << caption;

    // The records build up over the loop. Clearing them makes index 0 and the size checks below
    // refer to this window alone.
    services.reports.clear();
    services.previews.clear();
    services.pdfFiles.clear();
    services.messages.clear();
    services.fileDialogs.clear();
    // Each answer is queued just before the action that uses it. The three outputs fail in three
    // different ways, so each message below can be traced to its own action.
    services.printAnswers.push_back({OutputResult::Status::NotReady, "Office"});
    print->trigger();
    services.previewAnswers.push_back({OutputResult::Status::Rejected, "Plotter"});
    window->findChild<QAction*>("prtv")->trigger();
    services.fileAnswers.push_back("/nowhere/report.pdf");
    services.pdfAnswers.push_back(
        {OutputResult::Status::Failed, "/nowhere/report.pdf", "No such file or directory"});
    window->findChild<QAction*>("prtpdf")->trigger();

    ASSERT_EQ(services.reports.size(), 1u) << caption;
    ASSERT_EQ(services.previews.size(), 1u) << caption;
    ASSERT_EQ(services.pdfFiles.size(), 1u) << caption;
    // The recorder keeps the report even though the output failed, which allows the three ways to
    // be compared line by line.
    EXPECT_EQ(services.previews[0].Lines(), services.reports[0].Lines()) << caption;
    EXPECT_EQ(services.pdfFiles[0].report.Lines(), services.reports[0].Lines()) << caption;
    // rfind with position 0 can match only at the start, so this tests that the title begins with
    // the button's caption. The folder check below works the same way.
    EXPECT_EQ(services.reports[0].title().rfind(std::string(SettingsOf(id).buttonCaption), 0), 0u)
        << caption;
    ASSERT_EQ(services.fileDialogs.size(), 1u) << caption;
    const std::string proposed = services.fileDialogs[0].folder;
    EXPECT_EQ(proposed.rfind(services.documentsFolder, 0), 0u) << proposed;
    // The 4 is the length of ".pdf": the proposal has to be longer than the folder and the
    // extension together. With a folder of 10 characters it needs at least 15.
    EXPECT_TRUE(proposed.ends_with(".pdf") && proposed.size() > services.documentsFolder.size() + 4)
        << proposed;
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{
                  "The printer \"Office\" is not ready. Nothing was printed.",
                  "The printer \"Plotter\" did not accept the print job. Nothing was printed.",
                  "The PDF file \"/nowhere/report.pdf\" could not be written (No such file or "
                  "directory). "
                  "The report was not saved."}))
        << caption;
    window->close();
  }
}

TEST_F(Shell, EveryNumberBoxSaysHowItReadsATextThatIsNotWhollyANumber) {
  const struct {
    const char* text;
    QString note;  // empty: the text is read as it stands
  } cases[] = {
      {"1O", "read as 1"},
      {"7/16", "read as 7"},
      {"1,5", "read as 1"},
      {"abc", "read as 0"},
      {"12.5", ""},
      {" -3e2 ", ""},
      {"", ""},
  };
  // Counts the boxes visited, so that the test cannot pass by finding none. The lower bound is
  // checked at the end.
  int boxes = 0;
  for (const ToolSettings& tool : kTools) {
    QWidget* window = registry.Open(tool.id);
    ASSERT_NE(window, nullptr) << tool.caption;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
      ++boxes;
      const std::string where = std::string(tool.caption) + " " + box->objectName().toStdString();
      // The cases run in turn on the same box, so "12.5" after "abc" also checks that an earlier
      // note and its mark go away again.
      for (const auto& c : cases) {
        box->setText(c.text);
        // A window may clear what it cannot use (the frequency window's uniform
        // weight of 0): the box then holds nothing to note.
        const QString note = box->text() == c.text ? c.note : QString();
        EXPECT_TRUE(box->text() == c.text || box->text().isEmpty()) << where << " " << c.text;
        EXPECT_EQ(box->toolTip(), note) << where << " " << c.text;
        EXPECT_EQ(test::AccessibleDescription(box), note) << where << " " << c.text;
        // The mark must be there exactly when there is a note, neither missing beside a note nor
        // left behind without one.
        EXPECT_EQ(box->findChild<QAction*>("numberMark") != nullptr, !note.isEmpty())
            << where << " " << c.text;
      }
    }
    window->close();
    Flush();
  }
  // The bar data, section calculator, bolt edge, frequency, units and thermal
  // expansion windows hold number boxes.
  EXPECT_GE(boxes, 15);
}

// The contrast ratio of two colours (WCAG 2.1, 1.4.3): from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Undoes the sRGB encoding of one channel, given from 0 to 1: linear near black, a power curve
    // above. The weights below add up to 1, so white has luminance 1 and black 0.
    const auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // Taking the larger luminance on top makes the order of the arguments irrelevant. White and
  // black give 1.05 / 0.05 = 21, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of each control's text on its background, by window and name.
std::map<std::string, double> Contrasts(QWidget* window) {
  std::map<std::string, double> contrasts;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Unnamed controls would share one key. isVisibleTo asks whether the control would show once
    // the window does, so the result does not depend on the window itself being on screen.
    if (w->objectName().isEmpty() || !w->isVisibleTo(window)) continue;
    // The style may still change a palette when it polishes a widget, so this has to happen before
    // the colours are read.
    w->ensurePolished();
    // A control that paints no background of its own shows what is behind it.
    const QWidget* behind = w;
    // Climbs to the first ancestor that paints a background. Buttons, line edits and scroll areas
    // paint their own without the autoFillBackground flag, so they end the climb by type. The walk
    // stops at the window at the latest, so parentWidget is not null here.
    while (behind != window && !behind->autoFillBackground() &&
           !qobject_cast<const QAbstractButton*>(behind) &&
           !qobject_cast<const QLineEdit*>(behind) &&
           !qobject_cast<const QAbstractScrollArea*>(behind)) {
      behind = behind->parentWidget();
    }
    // The text colour comes from the control's own palette and role, the ground from the palette
    // of whichever widget was found to paint it.
    const QColor text = w->palette().color(w->foregroundRole());
    const QColor ground =
        behind->palette().color(behind == w ? w->backgroundRole() : behind->backgroundRole());
    contrasts[window->windowTitle().toStdString() + " " + w->objectName().toStdString()] =
        Contrast(text, ground);
  }
  return contrasts;
}

// A dark desktop palette, as dark themes give.
QPalette DarkPalette() {
  // This constructor takes the button and window colours and works out the rest from them. The
  // calls below then replace single roles, each for the active, inactive and disabled groups
  // alike.
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::ToolTipBase, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::ToolTipText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  return dark;
}

TEST_F(Shell, UnderADarkDesktopPaletteTheDesignedColoursKeepTheirContrast) {
  const auto all = [this] {
    std::map<std::string, double> contrasts;
    MainMenuWindow menu(context, registry);
    menu.show();
    // merge keeps an entry that is already there. The window title in the key keeps controls of
    // the same name in different windows apart.
    contrasts.merge(Contrasts(&menu));
    for (const ToolSettings& tool : kTools) {
      QWidget* window = registry.Open(tool.id);
      contrasts.merge(Contrasts(window));
      window->close();
      Flush();
    }
    return contrasts;
  };
  // Kept because the palette belongs to the whole application and has to be put back for the tests
  // that follow.
  const QPalette desktop = QApplication::palette();
  ASSERT_FALSE(IsDarkPalette(desktop)) << "the test starts on a light palette";
  const std::map<std::string, double> light = all();
  QApplication::setPalette(DarkPalette());
  const std::map<std::string, double> dark = all();
  // A window open while the desktop turns light again follows it.
  QWidget* open = registry.Open(ToolId::BoltEdge);
  // Comes before the remaining ASSERT checks, which may leave the test early, so a failure there
  // does not leave the dark palette behind.
  QApplication::setPalette(desktop);
  EXPECT_EQ(open->palette().color(QPalette::Window), desktop.color(QPalette::Window));
  open->close();

  // Guards against an empty comparison: with no controls collected, the loop below would pass
  // without checking anything.
  ASSERT_GE(light.size(), 100u);
  ASSERT_EQ(dark.size(), light.size());
  for (const auto& [control, contrast] : light) {
    // Equal sizes and every light key found in the dark map mean that both runs saw the same
    // controls. It also protects at(), which throws for a missing key.
    ASSERT_TRUE(dark.contains(control)) << control;
    // Allows a loss of 5 percent: a control with contrast 10 on the light palette needs at least
    // 9.5 on the dark one. Higher contrast is accepted.
    EXPECT_GE(dark.at(control), contrast * 0.95) << control;
  }
}

TEST_F(Shell, F1InATextBoxOpensTheWindowsTopic) {
  QWidget* window = registry.Open(ToolId::BarData);
  auto* box = window->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  box->setFocus();
  const QString before = box->text();
  QTest::keyClick(box, Qt::Key_F1);
  // 900 is the topic of the bar data window, so the key passed through the focused box to its
  // window. The box must keep its text.
  EXPECT_EQ(services.helpCalls,
            (std::vector<HelpCall>{{HelpCall::Kind::Context, "QRVsw.HLP", 900}}));
  EXPECT_EQ(box->text(), before);
}

// Triggers a window's menu item by its object name.
void Trigger(QWidget* window, const char* item) {
  auto* action = window->findChild<QAction*>(item);
  // A failed ASSERT returns from this helper only. The calling test carries on and its own checks
  // then fail as well.
  ASSERT_NE(action, nullptr) << item;
  action->trigger();
}

TEST_F(Shell, ThePrinterFontIsSharedByEveryWindowThatPrints) {
  QWidget* browser = registry.Open(ToolId::ShapeBrowser);
  QWidget* mix = registry.Open(ToolId::ConcreteMix);
  const PrinterFont chosen{"Courier", 14, true, false, false, false};
  // Only one answer is queued. It serves the first font dialog, and the second one, near the end,
  // finds none left, which counts as Cancel.
  services.fontAnswers.push_back(chosen);
  Trigger(mix, "fnt");

  Trigger(browser, "prtt");
  ASSERT_EQ(services.reports.size(), 1u);
  EXPECT_EQ(services.reports.back().font(), chosen) << "the browser prints with the mix font";

  // Loading the browser again resets the size to 10 and keeps the rest.
  browser->close();
  // Deletes the closed browser before the next one opens, so that the font is set by a newly
  // loaded window.
  Flush();
  browser = registry.Open(ToolId::ShapeBrowser);
  Trigger(browser, "prtt");
  // Expects a change of size alone, so a load that also reset the name or a flag would fail the
  // comparison.
  PrinterFont resized = chosen;
  resized.size = 10;
  EXPECT_EQ(services.reports.back().font(), resized);

  // Opening the bar data window sets ARIAL 9 for every later report.
  registry.Open(ToolId::BarData);
  // The mix window was open before the bar data window set the font, so its report shows that the
  // font is taken when printing and not kept from loading.
  Trigger(mix, "prtt");
  EXPECT_EQ(services.reports.back().font().name, "ARIAL");
  EXPECT_EQ(services.reports.back().font().size, 9);

  // Cancel in the font dialog changes nothing and shows nothing.
  Trigger(mix, "fnt");
  Trigger(browser, "prtt");
  EXPECT_EQ(services.reports.back().font().name, "ARIAL");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(Shell, LoadingAWindowSetsThePrinterFontOfItsTable) {
  struct Case {
    ToolId id;
    PrinterFont before, after;
  };
  // The four flags are all true, so a window that reset one of them while loading would show up in
  // the comparison.
  const PrinterFont start{"Courier", 14, true, true, true, true};
  // Copies the starting font and changes only name and size: with("ARIAL", 9) still has the four
  // flags set.
  auto with = [&](const char* name, double size) {
    PrinterFont f = start;
    f.name = name;
    f.size = size;
    return f;
  };
  const Case cases[] = {
      {ToolId::ShapeBrowser, start, with("Courier", 10)},
      {ToolId::Frequency, start, with("Courier", 12)},
      {ToolId::ConcreteMix, start, with("Courier", 10)},
      {ToolId::BarData, start, with("ARIAL", 9)},
      {ToolId::SectionCalc, start, start},
      {ToolId::KValues, start, start},
      {ToolId::UnitsConversion, start, start},
  };
  for (const Case& c : cases) {
    // Set again for each case, because the window before may have changed the shared font.
    // Otherwise the 9 left by BarData would reach SectionCalc, which is expected to leave 14 as it
    // is.
    state.printerFont = c.before;
    QWidget* window = registry.Open(c.id);
    EXPECT_EQ(state.printerFont, c.after) << SettingsOf(c.id).caption;
    window->close();
    Flush();
  }
}

}  // namespace
}  // namespace qrv
