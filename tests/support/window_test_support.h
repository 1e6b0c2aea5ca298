#pragma once
// What window tests share: controls found by object name, list entries and
// clicks on them, typing, Tab order and what a screen reader reads; and
// fixtures holding one tool window on recording services.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/tool_context.h"
#include "support/recording_services.h"

// Failure messages show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace qrv::test {

// The control of `root` named `name`; a missing one fails the test and gives
// nullptr.
template <class T>
T* Find(const QObject& root, const char* name) {
  T* child = root.findChild<T*>(name);
  EXPECT_NE(child, nullptr) << "no control named " << name;
  return child;
}

// A control the test cannot go on without: a missing one ends the test with
// its name.
template <class T>
T& Get(const QObject& root, const char* name) {
  T* child = root.findChild<T*>(name);
  if (!child) throw std::runtime_error(std::string("no control named ") + name);
  return *child;
}

// What a screen reader reads of a widget; empty when it has no interface.
inline QString Accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return face ? face->text(text) : QString();
}
inline QString Accessible(QWidget& widget, QAccessible::Text text) {
  return Accessible(&widget, text);
}
inline QString AccessibleName(QWidget* widget) { return Accessible(widget, QAccessible::Name); }
inline QString AccessibleDescription(QWidget* widget) {
  return Accessible(widget, QAccessible::Description);
}

// What a screen reader reads for entry `row` of a list; a missing entry fails
// the test.
inline QString SpokenEntry(QListWidget* list, int row) {
  QAccessibleInterface* face = list ? QAccessible::queryAccessibleInterface(list) : nullptr;
  QAccessibleInterface* entry = face ? face->child(row) : nullptr;
  EXPECT_NE(entry, nullptr) << "no entry " << row;
  return entry ? entry->text(QAccessible::Name) : QString();
}

// The texts of a list's entries, in order.
inline QStringList Entries(const QListWidget* list) {
  QStringList entries;
  for (int i = 0; list && i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

// Checks that a list shows `rows` whole rows, with no horizontal scroll bar
// and nothing to scroll sideways, and that an entry wider than the list shows
// its whole text in a tooltip (a narrow one none) and to screen readers;
// returns how many entries are that wide.
inline int ExpectDesignedRows(QListWidget* list, int rows) {
  if (!list || list->count() == 0) {
    ADD_FAILURE() << "no list or an empty one";
    return 0;
  }
  const std::string name = list->objectName().toStdString();
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << name;
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << name;
  const int rowHeight = list->visualItemRect(list->item(0)).height();
  EXPECT_EQ(list->viewport()->height() / rowHeight, rows) << name;
  const QFontMetrics metrics(list->font());
  // The style's margin on either side of an entry's text.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const int room = list->viewport()->width() - 2 * margin;
  int wide = 0;
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    EXPECT_EQ(rect.height(), rowHeight) << name << ", row " << row;
    EXPECT_EQ(rect.left(), 0) << name << ", row " << row;
    EXPECT_LE(rect.right(), list->viewport()->width() - 1) << name << ", row " << row;
    const QPoint at = rect.center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    const int width = metrics.horizontalAdvance(item->text());
    if (width > room) {
      ++wide;
      EXPECT_EQ(QToolTip::text(), item->text()) << name << ", row " << row;
      EXPECT_EQ(SpokenEntry(list, row), item->text()) << name << ", row " << row;
    } else if (width < room - 10 && !item->text().trimmed().isEmpty()) {
      EXPECT_NE(QToolTip::text(), item->text())
          << name << ", row " << row << " fits, yet has a tip";
    }
    QToolTip::hideText();
  }
  return wide;
}

// Clicks the middle of entry `row`, scrolled into view first; a missing entry
// fails the test.
inline void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
  QListWidgetItem* item = list ? list->item(row) : nullptr;
  if (!item) {
    ADD_FAILURE() << "no row " << row << " to click";
    return;
  }
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(item).center());
}

// The item named `name` of a widget's context menu; a missing one fails the
// test and gives nullptr.
inline QAction* ContextItem(QWidget* widget, const char* name) {
  for (QAction* item : widget ? widget->actions() : QList<QAction*>{}) {
    if (item->objectName() == name) return item;
  }
  ADD_FAILURE() << "no context menu item " << name;
  return nullptr;
}

// The captions of a widget's context menu, in order.
inline QStringList ContextCaptions(QWidget* widget) {
  QStringList captions;
  if (widget && widget->contextMenuPolicy() == Qt::ActionsContextMenu) {
    for (QAction* item : widget->actions()) captions << item->text();
  }
  return captions;
}

// Triggers a context menu item of `widget`, as a click on it does.
inline void ChooseFromContextMenu(QWidget* widget, const char* name) {
  if (QAction* item = ContextItem(widget, name)) item->trigger();
}

// Types `text` over the whole text of a box.
inline void TypeOver(QLineEdit* box, const QString& text) {
  if (!box) return;
  box->selectAll();
  QTest::keyClicks(box, text);
}

// The object name of the focus when `window` is activated, then after each of
// `presses` Tab keys.
inline QStringList TabStops(QWidget& window, int presses) {
  window.activateWindow();
  QApplication::processEvents();
  QStringList stops;
  for (int i = 0; i <= presses; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
      ADD_FAILURE() << "nothing has the focus after " << i << " Tab keys";
      break;
    }
    stops << focus->objectName();
    if (i < presses) QTest::keyClick(focus, Qt::Key_Tab);
  }
  return stops;
}

// A fixture's lookups of the controls of the window it tests, by object name,
// and clicks and typing on them.
class WindowControlsTest : public ::testing::Test {
 protected:
  // The window whose controls the lookups find.
  virtual QWidget& TestedWindow() = 0;

  template <class T>
  T* Find(const char* name) {
    return test::Find<T>(TestedWindow(), name);
  }
  QListWidget* List(const char* name) { return Find<QListWidget>(name); }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  QString Text(const char* label) {
    QLabel* found = Find<QLabel>(label);
    return found ? found->text() : QString();
  }
  QStringList Entries(const char* list) { return test::Entries(List(list)); }
  QStringList Entries(const QListWidget* list) { return test::Entries(list); }
  void ClickRow(const char* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    test::ClickRow(List(list), row, modifiers);
  }
  void Click(const char* button) {
    if (auto* found = Find<QAbstractButton>(button)) QTest::mouseClick(found, Qt::LeftButton);
  }
  void Type(const char* box, const QString& text) { TypeOver(Find<QLineEdit>(box), text); }
  QStringList TabStops(int presses) { return test::TabStops(TestedWindow(), presses); }
};

// A fixture with one tool window of type `Window`, built on recording
// services.
template <class Window>
class WindowTest : public WindowControlsTest {
 protected:
  QWidget& TestedWindow() override { return window; }

  RecordingServices services;
  ProgramState state;
  std::vector<ToolId> opened;  // the tools the window asked to open
  ToolContext context{services, state, [this](ToolId id) { opened.push_back(id); }};
  Window window{context};
};

}  // namespace qrv::test
