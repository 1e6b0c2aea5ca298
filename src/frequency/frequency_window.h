#pragma once

#include "common/qt/tool_window.h"
#include "frequency/natural_frequency.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qrv {

class DrawingArea;

// "Fundimental Natural Frequency": shows a NaturalFrequency model.
class FrequencyWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit FrequencyWindow(ToolContext& context, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeCaseButtons();
  void MakeBeamInputs();
  void MakeRunsAndLists();
  void MakeMenus();
  void Render() override;

  NaturalFrequency model_;
  QButtonGroup* cases_ = nullptr;
  QListWidget* materialList_ = nullptr;
  DrawingArea* sketch_ = nullptr;
  QLineEdit* uniformWeight_ = nullptr;
  QLineEdit* youngsModulus_ = nullptr;
  QLineEdit* inertia_ = nullptr;
  QLineEdit* length_ = nullptr;
  QGroupBox* massPanel_ = nullptr;
  QLabel* massNumber_ = nullptr;
  QLineEdit* distance_ = nullptr;
  QLineEdit* weight_ = nullptr;
  QListWidget* combinationList_ = nullptr;
  QListWidget* results_ = nullptr;
  QAction* strong_ = nullptr;
  QAction* weak_ = nullptr;
};

}  // namespace qrv
