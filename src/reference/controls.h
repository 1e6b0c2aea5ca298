#pragma once
// Control helpers of the reference windows: narrow option buttons and control
// actions wired to a model event.

#include <QString>
#include <functional>

class QRadioButton;
class QWidget;

namespace qrv {

// An option button (MakeOption) with its caption close to the button, so that
// the short category captions fit their designed widths.
QRadioButton* MakeNarrowOption(QWidget* parent, const QString& objectName, const QString& caption,
                               std::function<void()> onSelect);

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

}  // namespace qrv
