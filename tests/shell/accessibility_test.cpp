// Every window as a screen reader sees it: each control has an object name and
// a name in the accessibility tree; value boxes keep their text as their name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>

#include "common/drawing_area.h"
#include "common/help_viewer.h"
#include "common/program_state.h"
#include "section_calc/section_calc_window.h"
#include "shell/main_menu_window.h"
#include "shell/window_registry.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::AccessibleName;

bool IsQtInternal(QWidget* widget) { return widget->objectName().startsWith("qt_"); }

// Checks every control of `window`; returns a description of each fault.
QStringList Faults(QWidget* window) {
  QStringList faults;
  const QString where = window->windowTitle() + ": ";
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (IsQtInternal(w)) continue;
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QListWidget*>(w) || qobject_cast<QGroupBox*>(w) ||
                         qobject_cast<DrawingArea*>(w);
    if (control && w->objectName().isEmpty()) {
      faults << where + w->metaObject()->className() + " \"" + AccessibleName(w) +
                    "\" has no object name";
    }
    if (control && AccessibleName(w).trimmed().isEmpty()) {
      faults << where + w->metaObject()->className() + " " + w->objectName() +
                    " has no accessible name";
    }
    if (control && AccessibleName(w) == w->objectName()) {
      faults << where + w->objectName() + " is read by its object name";
    }
    // A value box (white result label) must not hide its text behind a name,
    // and reads what it shows, nothing (not the panel's caption) when empty.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->accessibleDescription().isEmpty()) {
      if (!label->accessibleName().isEmpty()) {
        faults << where + "value box " + label->objectName() + " has an accessible name";
      } else if (AccessibleName(label) != label->text()) {
        faults << where + "value box " + label->objectName() + " showing \"" + label->text() +
                      "\" is read as \"" + AccessibleName(label) + "\"";
      }
    }
  }
  // Controls a screen reader cannot tell apart: the same name and description.
  QMap<QString, QString> seen;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (IsQtInternal(w) || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
    const QString spoken = AccessibleName(w) + " / " + test::AccessibleDescription(w);
    if (seen.contains(spoken)) {
      faults << where + seen[spoken] + " and " + w->objectName() + " both read \"" + spoken + "\"";
    }
    seen.insert(spoken, w->objectName());
  }
  return faults;
}

// Puts `window` in a typical used state: a text typed into every text box
// (`typed`) and entry 1 picked in every list that has one.
void Use(QWidget* window, const QString& typed) {
  for (auto* box : window->findChildren<QLineEdit*>()) {
    if (box->isVisibleTo(window) && box->isEnabled()) test::TypeOver(box, typed);
  }
  for (auto* list : window->findChildren<QListWidget*>()) {
    if (list->isVisibleTo(window) && list->count() > 1) test::ClickRow(list, 1);
  }
}

TEST(Accessibility, EveryControlOfEveryWindowIsNamed) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  WindowRegistry registry(context);
  RegisterStandardWindows(registry);
  MainMenuWindow menu(context, registry);
  EXPECT_EQ(Faults(&menu).join("\n").toStdString(), "");
  for (const ToolSettings& tool : kTools) {
    QWidget* window = registry.Open(tool.id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Faults(window).join("\n").toStdString(), "") << tool.caption << " after load";
    window->show();
    for (const char* typed : {"2", "abc", ""}) {
      Use(window, typed);
      EXPECT_EQ(Faults(window).join("\n").toStdString(), "")
          << tool.caption << " after typing \"" << typed << "\"";
    }
    window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Accessibility, TheExactFiguresWindowIsNamed) {
  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  SectionCalcWindow calc(context);
  calc.show();
  test::Get<QAction>(calc, "exact").trigger();
  ASSERT_NE(calc.exactWindow(), nullptr);
  EXPECT_EQ(Faults(calc.exactWindow()).join("\n").toStdString(), "");
}

TEST(Accessibility, TheHelpViewerIsNamedAndReachedByTab) {
  HelpViewer viewer;
  viewer.ShowTopic(900);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  EXPECT_EQ(Faults(&viewer).join("\n").toStdString(), "");
  viewer.findChild<QWidget*>("helpContents")->setFocus();
  // Back and Forward are greyed with no history; the search page is hidden.
  EXPECT_EQ(test::TabStops(viewer, 5).join(' '),
            "helpContents helpClose qt_tabwidget_tabbar helpIndexFilter helpIndexList helpText");
  QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "lap");
  EXPECT_EQ(Faults(&viewer).join("\n").toStdString(), "") << "with search results";
  EXPECT_EQ(test::TabStops(viewer, 1).join(' '), "helpSearchBox helpSearchResults");
}

}  // namespace
}  // namespace qrv
