#pragma once
// The section property calculator window: outline input on the left, the
// drawing area with its side labels and the results list on the right.

#include <QPointer>

#include "common/change_count.h"
#include "common/qt/tool_window.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_exact_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qrv {

class DrawingArea;

class SectionCalcWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit SectionCalcWindow(ToolContext& context, QWidget* parent = nullptr);

  const SectionCalc& model() const { return model_; }
  // The exact figures window, while it is open.
  SectionExactWindow* exactWindow() const { return exactWindow_; }
  // Opens the exact figures window, or brings the open one to the front.
  void ShowExactFigures();

 protected:
  void Render() override;

 private:
  void MakeMenus();
  void MakeInputPanels();
  void MakeDrawingSide();
  void ConnectTextBoxes();
  void ConnectDrawingArea();
  void ConnectWindowEvents();
  void RunScansOnAThread();
  // Shows the model in every control but the drawing area.
  void ShowControls();

  SectionCalc model_;
  QLineEdit* limitText_;
  QLineEdit* x1Text_;
  QLineEdit* y1Text_;
  QLineEdit* x2Text_;
  QLineEdit* y2Text_;
  QLineEdit* iterationsText_;
  QListWidget* lineList_;
  QListWidget* resultsList_;
  QLabel* xReadout_;
  QLabel* yReadout_;
  DrawingArea* outline_;
  ShownChanges shownDrawing_{0};
  QPointer<SectionExactWindow> exactWindow_;
  // The last pointer move changed nothing but the read-outs and the rubber
  // band: Render repaints only the drawing's overlay.
  bool pointerMoved_ = false;
  bool leftForDialog_ = false;
  bool running_ = false;  // the scans of a RUN are under way
};

}  // namespace qrv
