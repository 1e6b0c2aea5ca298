#pragma once
// The exact figures window of the section calculator: one row per figure
// with the scan's value, the exact value and the scan's error, and a note
// on what keeps a column empty. It follows the calculator it was opened
// from; F1 and "&Help" open its own help topic.

#include "common/qt/tool_window.h"
#include "section_calc/section_exact_view.h"

class QLabel;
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

 private:
  void Render() override;

  SectionExactView view_;
  QTableWidget* table_;
  QLabel* note_;
  unsigned shown_ = ~0u;
};

}  // namespace qrv
