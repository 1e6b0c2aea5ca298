#pragma once
// The concrete mix design window: size, strength, exposure and gradation
// choices, the mix report list and two guide panels.

#include <functional>

#include "common/qt/tool_window.h"
#include "concrete_mix/concrete_mix.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qrv {

class ConcreteMixWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit ConcreteMixWindow(ToolContext& context, QWidget* parent = nullptr);

  const ConcreteMix& model() const { return model_; }

 private:
  // A list of the client area whose picks go to the model's `click`, under its
  // heading; both placed in twips.
  QListWidget* AddChoiceList(const QString& headingName, const QString& caption,
                             const QRect& headingTwips, const QString& listName,
                             const QRect& listTwips, void (ConcreteMix::*click)(int));
  // A button that opens or closes a guide: its description says which.
  QPushButton* AddGuideButton(QWidget* parent, const QString& objectName, const QString& caption,
                              const QString& description, const QRect& twips,
                              std::function<void()> action);
  // A label echoing a choice: its text is what a screen reader reads, the
  // heading above the list describes it.
  QLabel* AddEcho(const QString& objectName, const QString& heading, const QRect& twips);
  // A hidden guide panel with its texts and its DONE button, which runs `done`.
  QGroupBox* MakeHelpPanel(const QString& objectName, const HelpPanelText& help, int left, int top,
                           int width, int height, const QString& doneName, int doneLeft,
                           int doneTop, std::function<void()> done);
  void ShowHelpPanel(QGroupBox* panel, bool visible, QPushButton* opener);
  // Copies the model's outputs into the controls.
  void Render() override;

  ConcreteMix model_;
  QListWidget* sizeList_;
  QListWidget* strengthList_;
  QListWidget* reportList_;
  QListWidget* aggregateGradationList_;
  QListWidget* finesGradationList_;
  QLabel* sizeLabel_;
  QLabel* strengthLabel_;
  QLabel* aggregateGradationLabel_;
  QLabel* finesGradationLabel_;
  QRadioButton* severe_;
  QRadioButton* moderate_;
  QRadioButton* none_;
  QPushButton* sizeHelpButton_;
  QPushButton* strengthHelpButton_;
  QGroupBox* sizeHelpPanel_;
  QGroupBox* strengthHelpPanel_;
};

}  // namespace qrv
