#pragma once
// The shape selection window: a list, minimum and maximum values of its
// properties, and the shapes that meet them, lightest first; all behaviour
// lives in ShapeSelection. Opened from the steel shape browser, which shows
// the shape picked here.

#include <array>
#include <functional>

#include "common/qt/tool_window.h"
#include "shapes/shape_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qrv {

inline constexpr int kShapeSelectionHelp = 302;

class ShapeSelectionWindow : public ToolWindow {
  Q_OBJECT

 public:
  // `onPick` gets the shape the user picks in the results.
  ShapeSelectionWindow(ToolContext& context, const std::string& dataFolder, bool isSample,
                       std::function<void(const ShapePick&)> onPick, QWidget* parent = nullptr);

  ShapeSelection& model() { return model_; }
  // Shows the model's state.
  void Render() override;
  // Reads the tables again, from `dataFolder` (ShapeSelection::SetDataFolder).
  void SetDataFolder(const std::string& dataFolder, bool isSample);

 private:
  ShapeSelection model_;
  std::function<void(const ShapePick&)> onPick_;
  QComboBox* listChoice_ = nullptr;
  std::array<QLabel*, kMaxProperties> names_{};
  std::array<QLineEdit*, kMaxProperties> minimums_{};
  std::array<QLineEdit*, kMaxProperties> maximums_{};
  QListWidget* results_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* source_ = nullptr;
};

}  // namespace qrv
