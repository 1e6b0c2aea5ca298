#include "section_calc/section_exact_view.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace qrv {
namespace {

// The figures the scan has: the label that introduces each in the results
// list, and its stored value.
struct ScanFigure {
  ExactFigure figure;
  const char* listLabel;
  float SectionResults::*value;
};

constexpr ScanFigure kScanFigures[] = {
    {ExactFigure::Area, "AREA = ", &SectionResults::area},
    {ExactFigure::Xcg, "X loc. of CG = ", &SectionResults::xcg},
    {ExactFigure::Ycg, "Y loc. of CG = ", &SectionResults::ycg},
    {ExactFigure::IX, "IX = ", &SectionResults::ix},
    {ExactFigure::IY, "IY = ", &SectionResults::iy},
    // About the X axis the list names the top side "left", the bottom "right";
    // about the Y axis the left side "top", the right "bottom".
    {ExactFigure::CTop, "C, left side = ", &SectionResults::cTop},
    {ExactFigure::CBottom, "C, right side = ", &SectionResults::cBottom},
    {ExactFigure::CLeft, "C, top side = ", &SectionResults::cLeft},
    {ExactFigure::CRight, "C, bottom side = ", &SectionResults::cRight},
    {ExactFigure::SXTop, "SX, to left side = ", &SectionResults::sxTop},
    {ExactFigure::SXBottom, "SX, to right side = ", &SectionResults::sxBottom},
    {ExactFigure::SYLeft, "SY, to top side = ", &SectionResults::syLeft},
    {ExactFigure::SYRight, "SY, to bottom side = ", &SectionResults::syRight},
    {ExactFigure::Rx, "Rx = ", &SectionResults::rx},
    {ExactFigure::Ry, "Ry = ", &SectionResults::ry},
};

bool Listed(const ListState& list, const char* label) {
  return std::ranges::any_of(
      list.entries, [label](const std::string& entry) { return entry.starts_with(label); });
}

}  // namespace

std::string ScanErrorText(double scan, double exact) {
  if (exact == 0.0) return "";
  const double percent = (scan - exact) / std::fabs(exact) * 100.0;
  if (!std::isfinite(percent)) return "";
  std::string text =
      std::fabs(percent) < 1e5 ? FormatFixed(percent, 2) : FormatSignificant(percent);
  if (text[0] != '-' && text != "0.00") text.insert(text.begin(), '+');
  return text;
}

SectionExactView::SectionExactView() {
  for (const ExactRow& row : FormatExactRows(section_)) rows_.push_back({row.label, "", "", ""});
}

void SectionExactView::Follow(const SectionCalc& calc) {
  if (outline_.Take(calc.outlineChanges())) {
    section_ = ComputeExactSection(ToLines(&calc.line(1), calc.lineCount()));
  }
  std::vector<ComparisonRow> rows;
  for (const ExactRow& row : FormatExactRows(section_))
    rows.push_back({row.label, "", row.value, ""});

  std::vector<std::string> notes;
  const bool closed = section_.status == ExactStatus::Closed;
  if (!closed) notes.push_back(ExactNote(section_));
  if (calc.ResultsOfTheOutline()) {
    for (const ScanFigure& f : kScanFigures) {
      if (!Listed(calc.resultsList(), f.listLabel)) continue;  // not reached by the run
      ComparisonRow& row = rows[static_cast<int>(f.figure)];
      const double scan = calc.results().*f.value;
      row.scan = FormatSignificant(scan);
      if (closed) row.error = ScanErrorText(scan, FigureValue(section_, f.figure));
    }
    notes.push_back("Scan: the last RUN, with " + ShortNumber(calc.ranIterations()) +
                    " scan lines each way.");
  } else if (closed) {
    notes.push_back(
        calc.resultsList().entries.empty()
            ? "Press RUN in the calculator to compare with the scan."
            : "The outline has changed since the last RUN: press RUN to compare with the scan.");
  }
  const float limit = calc.workSpaceLimit();
  if (calc.lineCount() > 0 && (section_.xMin < 0.0 || section_.yMin < 0.0 ||
                               section_.xMax > limit || section_.yMax > limit)) {
    notes.push_back(
        "Part of the outline lies outside the work space (0 to " + ShortNumber(limit) +
        "): the scan lines cover only that square, so the scan's figures are not of the whole "
        "outline.");
  }
  std::string note;
  for (const std::string& line : notes) note += (note.empty() ? "" : "\n") + line;

  if (rows != rows_ || note != note_) {
    rows_ = std::move(rows);
    note_ = std::move(note);
    changes_.Note();
  }
}

std::string SectionExactView::ClipboardText() const {
  std::string text;
  for (const std::string_view heading : kComparisonHeadings) {
    text += std::string(heading) + (heading == kComparisonHeadings.back() ? "\n" : "\t");
  }
  for (const ComparisonRow& row : rows_) {
    text += row.label + "\t" + row.scan + "\t" + row.exact + "\t" + row.error + "\n";
  }
  if (!note_.empty()) text += note_ + "\n";
  return text;
}

}  // namespace qrv
