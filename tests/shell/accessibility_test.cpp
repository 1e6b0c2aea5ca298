// Every window as a screen reader sees it: each control has an object name and
// a name in the accessibility tree; value boxes keep their text as their name.
// A control changed through the accessibility interfaces leaves its window as
// the same change by mouse and keyboard does.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QTest>

#include "common/program_state.h"
#include "common/qt/drawing_area.h"
#include "common/qt/help_viewer.h"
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
    if (auto* label = qobject_cast<QLabel*>(w);
        label && !label->accessibleDescription().isEmpty()) {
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

// What `window` shows, a line per widget: texts, checked options, list
// entries and selections, drawings, and which of them are hidden or disabled.
QStringList Shown(QWidget* window) {
  QStringList shown;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (IsQtInternal(w)) continue;
    QString line = w->objectName() + (w->isVisibleTo(window) ? "" : " (hidden)") +
                   (w->isEnabled() ? "" : " (disabled)") + ": ";
    if (auto* label = qobject_cast<QLabel*>(w)) {
      line += label->text();
    } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
      line += box->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      line += button->text() + (button->isChecked() ? " (checked)" : "");
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int row = 0; row < list->count(); ++row) {
        line += (list->item(row)->isSelected() ? "[" : "") + list->item(row)->text() +
                (list->item(row)->isSelected() ? "]" : "") + " | ";
      }
    } else if (qobject_cast<DrawingArea*>(w)) {
      const QImage image = w->grab().toImage();
      line += QCryptographicHash::hash(
                  QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                  QCryptographicHash::Md5)
                  .toHex();
    } else {
      continue;
    }
    shown << line;
  }
  return shown;
}

// The lines of `a` that differ from those of `b`, for a short failure message.
QString Differences(const QStringList& a, const QStringList& b) {
  QStringList lines;
  for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (a.value(i) != b.value(i)) lines << "  " + a.value(i) + "\n  instead of " + b.value(i);
  }
  return lines.join("\n");
}

// The checkable buttons (options, case buttons) of `window` that can be
// driven now, and its text boxes.
QList<QAbstractButton*> Checkables(QWidget* window) {
  QList<QAbstractButton*> found;
  for (auto* b : window->findChildren<QAbstractButton*>()) {
    if (!IsQtInternal(b) && b->isCheckable()) found << b;
  }
  return found;
}
QList<QLineEdit*> TextBoxes(QWidget* window) {
  QList<QLineEdit*> found;
  for (auto* box : window->findChildren<QLineEdit*>()) {
    if (!IsQtInternal(box)) found << box;
  }
  return found;
}
bool Drivable(QWidget* w, QWidget* window) { return w->isVisibleTo(window) && w->isEnabled(); }

// An assistive tool's Toggle action, and its editable-text interface replacing
// a box's whole text.
void ToggleAccessibly(QAbstractButton* button) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(face && face->actionInterface()) << button->objectName().toStdString();
  ASSERT_TRUE(
      face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
      << button->objectName().toStdString();
  face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}
void ReplaceTextAccessibly(QLineEdit* box, const QString& text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
  ASSERT_TRUE(face && face->editableTextInterface() && face->textInterface())
      << box->objectName().toStdString();
  const int length = face->textInterface()->characterCount();
  if (text.isEmpty()) {
    face->editableTextInterface()->deleteText(0, length);
  } else {
    face->editableTextInterface()->replaceText(0, length, text);
  }
}

// The same by mouse and keyboard.
void ClickByMouse(QAbstractButton* button) {
  const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(4, button->height() / 2)
                                                        : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, {}, at);
}
void TypeByKeyboard(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

// Two copies of every window: each option and case button is checked, and
// each text box given a number and then emptied, in one through the
// accessibility interfaces and in the other by mouse and keyboard; after each
// change the two must show the same.
TEST(Accessibility, AChangeThroughTheAccessibilityInterfacesActsAsAUsersDoes) {
  test::RecordingServices services[2];
  ProgramState states[2];
  ToolContext contexts[2] = {{services[0], states[0]}, {services[1], states[1]}};
  WindowRegistry accessible(contexts[0]), user(contexts[1]);
  RegisterStandardWindows(accessible);
  RegisterStandardWindows(user);
  for (const ToolSettings& tool : kTools) {
    QWidget* a = accessible.Open(tool.id);
    QWidget* b = user.Open(tool.id);
    ASSERT_TRUE(a && b);
    a->show();
    b->show();
    Use(a, "2");
    Use(b, "2");
    ASSERT_EQ(Shown(a), Shown(b)) << tool.caption << " in use";
    // Twice round, so that the options checked at first are driven too.
    for (int round = 0; round < 2; ++round) {
      const QList<QAbstractButton*> buttonsA = Checkables(a), buttonsB = Checkables(b);
      ASSERT_EQ(buttonsA.size(), buttonsB.size());
      for (int i = 0; i < buttonsA.size(); ++i) {
        QAbstractButton* button = buttonsA[i];
        if (!Drivable(button, a) || button->isChecked()) continue;
        ToggleAccessibly(button);
        ClickByMouse(buttonsB[i]);
        EXPECT_TRUE(button->isChecked())
            << tool.caption << ": " << button->objectName().toStdString();
        EXPECT_EQ(Differences(Shown(a), Shown(b)).toStdString(), "")
            << tool.caption << ": " << button->objectName().toStdString() << " toggled";
      }
    }
    const QList<QLineEdit*> boxesA = TextBoxes(a), boxesB = TextBoxes(b);
    ASSERT_EQ(boxesA.size(), boxesB.size());
    for (int i = 0; i < boxesA.size(); ++i) {
      for (const QString typed : {"3", ""}) {
        if (!Drivable(boxesA[i], a)) continue;
        ReplaceTextAccessibly(boxesA[i], typed);
        TypeByKeyboard(boxesB[i], typed);
        EXPECT_EQ(boxesA[i]->text(), typed) << tool.caption;
        EXPECT_EQ(Differences(Shown(a), Shown(b)).toStdString(), "")
            << tool.caption << ": " << boxesA[i]->objectName().toStdString() << " given \""
            << typed.toStdString() << "\"";
      }
    }
    // And the next click computes with what the boxes hold.
    for (QWidget* window : {a, b}) {
      for (auto* list : window->findChildren<QListWidget*>()) {
        if (Drivable(list, window) && list->count() > 2) test::ClickRow(list, 2);
      }
    }
    EXPECT_EQ(Differences(Shown(a), Shown(b)).toStdString(), "") << tool.caption << " used again";
    a->close();
    b->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
