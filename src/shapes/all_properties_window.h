#pragma once
// The "All Properties" window: every published property of the shape chosen
// in the steel shape browser; all behaviour lives in AllProperties.

#include "common/qt/tool_window.h"
#include "shapes/all_properties.h"

class QLabel;
class QRadioButton;
class QTableView;

namespace qrv {

class TextTableModel;

inline constexpr int kAllPropertiesHelp = 211;

class AllPropertiesWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit AllPropertiesWindow(ToolContext& context, QWidget* parent = nullptr);

  AllProperties& model() { return model_; }
  void Render() override;
  // Shows shape `designation` of `dataFolder` (AllProperties::Show).
  void ShowShape(const std::string& dataFolder, const std::string& designation, bool reread);

 private:
  AllProperties model_;
  QLabel* caption_ = nullptr;
  QRadioButton* us_ = nullptr;
  QRadioButton* metric_ = nullptr;
  TextTableModel* table_ = nullptr;
  QTableView* view_ = nullptr;
  QLabel* status_ = nullptr;
  std::vector<std::string> shownHeadings_;  // the headings column 0 was sized to
};

}  // namespace qrv
