#pragma once
// The exact figures window of the section calculator: one row per figure
// with the scan's value, the exact value and the scan's error, and a note
// on what keeps a column empty. It follows the calculator it was opened
// from; F1 and "&Help" open its own help topic.

#include "common/change_count.h"
#include "common/qt/tool_window.h"
#include "section_calc/section_exact_view.h"
#include "section_calc/section_torsion_view.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTableWidget;

namespace qrv {

inline constexpr int kExactFiguresHelpContext = 310;

class SectionExactWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit SectionExactWindow(ToolContext& context, QWidget* parent = nullptr);

  // Shows the calculator's outline and results as they stand.
  void Follow(const SectionCalc& calc);

  const SectionExactView& view() const { return view_; }
  const SectionTorsionView& torsion() const { return torsion_; }
  // How torsion figures are worked out (tests set a tighter tolerance).
  void SetTorsionOptions(const TorsionOptions& options) { torsionOptions_ = options; }

 protected:
  // Esc cancels the torsion figures being worked out.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Shows the figures' and the torsion figures' rows, each when they changed.
  void Render() override;
  void RenderFigures();
  void StartTorsion(std::optional<TorsionJob> job);
  void CancelTorsion();
  void PollTorsion();
  void RenderTorsion();

  SectionExactView view_;
  QTableWidget* table_;
  QLabel* note_;
  ShownChanges shown_;

  SectionTorsionView torsion_;
  TorsionOptions torsionOptions_;
  TorsionRunner runner_;
  QTableWidget* torsionTable_;
  QLabel* torsionNote_;
  QProgressBar* torsionProgress_;
  QPushButton* workOut_;
  QPushButton* cancel_;
  QTimer* poll_;
  ShownChanges torsionShown_;
};

}  // namespace qrv
