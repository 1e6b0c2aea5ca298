#pragma once
// The steel shape browser window: family buttons, four shape lists, the
// property list, "DONE"; all behaviour lives in ShapeBrowser.

#include <QPointer>
#include <array>

#include "common/qt/tool_window.h"
#include "shapes/all_properties_window.h"
#include "shapes/published_selection_window.h"
#include "shapes/shape_browser.h"
#include "shapes/shape_selection_window.h"

class QGroupBox;
class QListWidget;

namespace qrv {

class ShapeBrowserWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ShapeBrowserWindow(ToolContext& context, QWidget* parent = nullptr);
  ~ShapeBrowserWindow() override;

  ShapeBrowser& model() { return model_; }
  // The selection window, once "Select by properties" has opened it.
  ShapeSelectionWindow* selectionWindow() const { return selection_; }
  // The selection over the published properties, opened instead of the
  // classic one where the data folder holds them.
  PublishedSelectionWindow* publishedSelectionWindow() const { return publishedSelection_; }
  // The All Properties window, once opened.
  AllPropertiesWindow* allPropertiesWindow() const { return allProperties_; }

 protected:
  void Render() override;

 private:
  void OpenSelection();
  void OpenAllProperties();
  // Opens the All Properties window on `designation`, a shape the browser's
  // lists do not hold (2L, round HSS); it shows the browser's shape again
  // once that changes.
  void ShowInAllProperties(const std::string& designation);
  // Shows the browser's shape in the All Properties window, when open: when
  // `force` or `reread`, else only when the browser shows another shape.
  void SyncAllProperties(bool reread, bool force = false);
  // Points the selection window at the browser's data folder (reading it
  // again when `reread`).
  void SyncSelection(bool reread);

  ShapeBrowser model_;
  int shownLoad_ = -1;  // the model's load whose lists the widgets show
  std::array<QGroupBox*, kShapeLists> listPanels_{};
  std::array<QListWidget*, kShapeLists> lists_{};
  QGroupBox* propertyPanel_ = nullptr;
  QListWidget* propertyList_ = nullptr;
  QPointer<ShapeSelectionWindow> selection_;
  QPointer<AllPropertiesWindow> allProperties_;
  // The browser's folder and shape that All Properties was last given.
  std::string followedFolder_, followedShape_;
  QPointer<PublishedSelectionWindow> publishedSelection_;
};

}  // namespace qrv
