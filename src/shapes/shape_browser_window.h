#pragma once
// The steel shape browser window: family buttons, four shape lists, the
// property list, "DONE"; all behaviour lives in ShapeBrowser.

#include <array>

#include "common/tool_window.h"
#include "shapes/shape_browser.h"

class QGroupBox;
class QListWidget;

namespace qrv {

class ShapeBrowserWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ShapeBrowserWindow(ToolContext& context, QWidget* parent = nullptr);

  ShapeBrowser& model() { return model_; }

 private:
  void Render();

  ShapeBrowser model_;
  int shownLoad_ = -1;  // the model's load whose lists the widgets show
  std::array<QGroupBox*, kShapeLists> listPanels_{};
  std::array<QListWidget*, kShapeLists> lists_{};
  QGroupBox* propertyPanel_ = nullptr;
  QListWidget* propertyList_ = nullptr;
};

}  // namespace qrv
