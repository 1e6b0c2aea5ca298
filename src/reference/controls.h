#pragma once
// Control helpers of the reference windows: captioned panels, option buttons,
// list boxes and command buttons wired to a model event.

#include <QString>
#include <functional>
#include <string>

#include "common/list_state.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qrv {

// An option button; `onClick` runs when the user selects it.
QRadioButton* MakeOption(QWidget* parent, const QString& objectName, const QString& caption,
                         std::function<void()> onClick);

// A command button; `onClick` runs when it is pressed.
QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        std::function<void()> onClick);

// Makes control actions for a window: `on(&Model::Event)` is an action that
// runs the model's event with the control's arguments, then `render`.
template <class Model, class Render>
auto ModelEvents(Model& model, Render render) {
  return [&model, render](auto event) {
    return [&model, render, event](auto... args) {
      (model.*event)(args...);
      render();
    };
  };
}

// Checks an option button without running its click action.
void CheckQuietly(QRadioButton* option);

}  // namespace qrv
