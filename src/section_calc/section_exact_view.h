#pragma once
// What the exact figures window shows: one row per figure with the scan's
// value of the calculator's last run (where the scan has that figure and the
// run was of the outline as it stands), the exact value and the scan's error,
// and notes on what keeps a column empty.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_count.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_exact.h"

namespace qrv {

struct ComparisonRow {
  std::string label;
  std::string scan;   // six significant digits, or empty
  std::string exact;  // six significant digits, or empty
  std::string error;  // (scan - exact) ÷ |exact| in percent, "+0.50"; or empty
  bool operator==(const ComparisonRow&) const = default;
};

// The rows' columns, as the window heads them and the copied text's first line.
inline constexpr std::array<std::string_view, 4> kComparisonHeadings = {"Figure", "Scan", "Exact",
                                                                        "Scan error, %"};

class SectionExactView {
 public:
  SectionExactView();

  // Takes the calculator's outline and results as they stand now; the exact
  // figures are worked out again only when the outline has changed.
  void Follow(const SectionCalc& calc);

  const ExactSection& section() const { return section_; }
  const std::vector<ComparisonRow>& rows() const { return rows_; }
  // One line per note, "\n" between them.
  const std::string& note() const { return note_; }
  // Grows whenever the rows or the note change, so a window updates only then.
  unsigned changes() const { return changes_.value(); }

  // The rows as tab-separated text with a heading line, then the note.
  std::string ClipboardText() const;

 private:
  ExactSection section_;
  ShownChanges outline_;  // the calculator's outlineChanges() the figures are of
  std::vector<ComparisonRow> rows_;
  std::string note_;
  ChangeCount changes_;
};

// The scan's error in percent as the window shows it: two decimals with a
// sign ("+0.50", "-2.00", "0.00"), larger errors in six significant digits.
std::string ScanErrorText(double scan, double exact);

}  // namespace qrv
