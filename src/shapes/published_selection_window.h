#pragma once
// Select Steel Shapes over every published property: a group, U.S. or
// metric, up to six requirements, and the shapes that meet them as a table;
// all behaviour lives in PublishedShapeSelection.

#include <array>
#include <functional>
#include <tuple>

#include "common/qt/tool_window.h"
#include "shapes/published_shape_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace qrv {

class PublishedSelectionTable;

class PublishedSelectionWindow : public ToolWindow {
  Q_OBJECT

 public:
  // `onPick` gets the type and the U.S. name of the shape picked, and
  // whether the browser's lists hold shapes of its kind.
  using OnPick = std::function<void(const std::string&, const std::string&, bool)>;
  PublishedSelectionWindow(ToolContext& context, const std::string& dataFolder, OnPick onPick,
                           QWidget* parent = nullptr);

  PublishedShapeSelection& model() { return model_; }
  void Render() override;
  // Reads the published properties again, from `dataFolder`
  // (PublishedShapeSelection::Load).
  void SetDataFolder(const std::string& dataFolder);

 private:
  PublishedShapeSelection model_;
  OnPick onPick_;
  QComboBox* group_ = nullptr;
  QRadioButton* us_ = nullptr;
  QRadioButton* metric_ = nullptr;
  std::array<QComboBox*, kRequirementRows> properties_{};
  std::array<QLineEdit*, kRequirementRows> minimums_{};
  std::array<QLineEdit*, kRequirementRows> maximums_{};
  PublishedSelectionTable* table_ = nullptr;
  QTableView* view_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* source_ = nullptr;
  std::vector<std::string> shownChoices_;
  std::tuple<int, UnitSystem, int> sizedGroup_{-1, UnitSystem::US, -1};  // the column sized for
};

}  // namespace qrv
