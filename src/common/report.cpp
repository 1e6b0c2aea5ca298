/*
 * Records a report as an ordered list of steps without drawing anything; a printer replays them
 * later through steps(). Order matters, since font and bold steps apply to the text that follows.
 * Each step sets only the fields its kind uses and leaves the rest at their defaults, so equal
 * calls give equal steps.
 */
#include "common/report.h"

#include <string_view>

namespace qrv {

void Report::EmptyLine() { steps_.push_back({.kind = ReportStep::Kind::EmptyLine}); }

void Report::AtMargin(std::string text) {
  steps_.push_back({.kind = ReportStep::Kind::Text, .text = std::move(text), .zone = 0});
}

void Report::AtZone(std::string text) {
  steps_.push_back({.kind = ReportStep::Kind::Text, .text = std::move(text), .zone = 1});
}

void Report::Bold(bool on) { steps_.push_back({.kind = ReportStep::Kind::Bold, .on = on}); }

void Report::FontSize(double size) {
  steps_.push_back({.kind = ReportStep::Kind::FontSize, .size = size});
}

void Report::DrawLine(double x1, double y1, double x2, double y2) {
  steps_.push_back({.kind = ReportStep::Kind::DrawLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void Report::MoveDownTo(double y) {
  steps_.push_back({.kind = ReportStep::Kind::MoveDownTo, .y1 = y});
}

void Report::SetJob(std::string title, std::string fileName) {
  title_ = std::move(title);
  fileName_ = std::move(fileName);
}

std::string PdfFileName(const std::string& name, const std::string& fallback) {
  std::string safe;
  for (const char c : name) {
    // The cast keeps UTF-8 bytes above 0x7f from turning negative where char is signed, which
    // would make them count as control characters.
    const bool forbidden = static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
                           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    safe += forbidden ? '-' : c;
  }
  const std::size_t first = safe.find_first_not_of(" .");
  const std::size_t last = safe.find_last_not_of(" .");
  // "Pump: 3/4 in." becomes "Pump- 3-4 in.pdf", and "..." gives the fallback, which is not cleaned
  // itself.
  safe = first == std::string::npos ? fallback : safe.substr(first, last - first + 1);
  return safe + ".pdf";
}

std::vector<std::string> Report::Lines() const {
  std::vector<std::string> lines;
  for (const ReportStep& step : steps_) {
    if (step.kind == ReportStep::Kind::EmptyLine) lines.emplace_back();
    // Bold, size, line and move steps add no entry.
    if (step.kind == ReportStep::Kind::Text)
      lines.push_back((step.zone == 1 ? "\t" : "") + step.text);
  }
  return lines;
}

}  // namespace qrv
