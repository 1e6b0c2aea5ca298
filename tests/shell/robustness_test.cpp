// Every window under a stream of random input, as a careless new user would
// give it: text of every kind in every box, clicks on every button, option and
// list entry, and every menu item. Nothing may crash or show a number that is
// not a number.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "common/program_state.h"
#include "common/qt/drawing_area.h"
#include "shell/window_registry.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

const char* const kTexts[] = {
    "",       "0",      "-0",      "1",      "-1",    "2.5",    "1e400",
    "-1e400", "1e-400", "1e38",    "3.4e39", "abc",   "3 ft",   ".",
    "-",      "+",      "1e",      "  7",    "60000", "0.0001", "99999999999999999999",
    "1,5",    "nan",    "inf",     "1.2.3",  "#8",    "\"",     ",",
    "12abc",  "100",    "1000001", "5",      "32768", "-32769",
};

// Visible texts that would show a broken number. A print list line starts
// with the value text as typed, which may itself be "nan" or "inf": that part
// is the user's own text.
const QRegularExpression kBroken("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)",
                                 QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kTypedEcho("^(nan|inf) ");

QStringList BrokenTexts(QWidget* window) {
  QStringList broken;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->isVisible() && kBroken.match(label->text()).hasMatch()) broken << label->text();
  }
  for (QListWidget* list : window->findChildren<QListWidget*>()) {
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      if (kBroken.match(QString(text).remove(kTypedEcho)).hasMatch()) broken << text;
    }
  }
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (box->isReadOnly() && kBroken.match(box->text()).hasMatch()) broken << box->text();
  }
  return broken;
}

// The actions a user can trigger from the menu bar, submenus included.
QList<QAction*> MenuActions(QWidget* window) {
  QList<QAction*> actions;
  QList<QAction*> pending = window->findChild<QMenuBar*>()->actions();
  while (!pending.isEmpty()) {
    QAction* action = pending.takeFirst();
    if (action->menu()) {
      pending += action->menu()->actions();
    } else if (!action->isSeparator()) {
      actions << action;
    }
  }
  return actions;
}

class Robustness : public ::testing::TestWithParam<int> {};

TEST_P(Robustness, RandomInputNeitherCrashesNorShowsBrokenNumbers) {
  const ToolSettings& tool = kTools[GetParam()];
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  WindowRegistry registry(context);
  RegisterStandardWindows(registry);
  // QRV_SEED runs another stream of input (the default keeps runs repeatable).
  const unsigned seed =
      qEnvironmentVariableIsSet("QRV_SEED") ? qEnvironmentVariableIntValue("QRV_SEED") : 1234;
  std::mt19937 random(seed + GetParam());
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

  QPointer<QWidget> window = registry.Open(tool.id);
  for (int step = 0; step < 1500; ++step) {
    if (!window || !window->isVisible()) window = registry.Open(tool.id);  // closed by DONE
    ASSERT_TRUE(window);
    // An input box, if one comes up, is answered or cancelled.
    services.inputAnswers.push_back(pick(2) ? std::optional<std::string>()
                                            : kTexts[pick(std::size(kTexts))]);
    switch (pick(6)) {
      case 0: {
        const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
        QList<QLineEdit*> editable;
        for (QLineEdit* b : boxes) {
          if (b->isVisible() && b->isEnabled() && !b->isReadOnly()) editable << b;
        }
        if (editable.isEmpty()) break;
        QLineEdit* box = editable[pick(editable.size())];
        box->selectAll();
        QTest::keyClicks(box, kTexts[pick(std::size(kTexts))]);
        break;
      }
      case 1:
      case 2: {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
          if (b->isVisible() && b->isEnabled()) buttons << b;
        }
        if (!buttons.isEmpty()) buttons[pick(buttons.size())]->click();
        break;
      }
      case 3: {
        QList<QListWidget*> lists;
        for (QListWidget* l : window->findChildren<QListWidget*>()) {
          if (l->isVisible() && l->isEnabled() && l->count() > 0) lists << l;
        }
        if (lists.isEmpty()) break;
        QListWidget* list = lists[pick(lists.size())];
        QListWidgetItem* item = list->item(pick(list->count()));
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        if (pick(4) == 0) {
          QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        break;
      }
      case 4: {
        const QList<QAction*> actions = MenuActions(window);
        if (!actions.isEmpty()) actions[pick(actions.size())]->trigger();
        break;
      }
      case 5: {
        // Mouse drawing: a press, a move and a release, anywhere (also outside).
        const QList<DrawingArea*> areas = window->findChildren<DrawingArea*>();
        if (areas.isEmpty()) break;
        DrawingArea* area = areas[pick(areas.size())];
        auto somewhere = [&] {
          return QPoint(pick(area->width() + 40) - 20, pick(area->height() + 40) - 20);
        };
        const Qt::MouseButton button = pick(3) ? Qt::LeftButton : Qt::RightButton;
        const Qt::KeyboardModifiers shift = pick(3) ? Qt::NoModifier : Qt::ShiftModifier;
        if (shift) QTest::keyClick(area, Qt::Key_Shift);
        QTest::mousePress(area, button, shift, somewhere());
        QTest::mouseMove(area, somewhere());
        QTest::mouseRelease(area, button, shift, somewhere());
        break;
      }
    }
    if (window) {
      const QStringList broken = BrokenTexts(window);
      ASSERT_TRUE(broken.isEmpty())
          << tool.caption << " step " << step << ": " << broken.join(" | ").toStdString();
    }
  }
  registry.CloseAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, Robustness, ::testing::Range(0, kToolCount),
                         [](const ::testing::TestParamInfo<int>& test) {
                           std::string name(kTools[test.param].buttonCaption);
                           std::erase_if(name, [](char c) {
                             return !std::isalnum(static_cast<unsigned char>(c));
                           });
                           return name;
                         });

}  // namespace
}  // namespace qrv
