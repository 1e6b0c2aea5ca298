#include "common/report.h"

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

std::vector<std::string> Report::Lines() const {
  std::vector<std::string> lines;
  for (const ReportStep& step : steps_) {
    if (step.kind == ReportStep::Kind::EmptyLine) lines.emplace_back();
    if (step.kind == ReportStep::Kind::Text) lines.push_back((step.zone == 1 ? "\t" : "") + step.text);
  }
  return lines;
}

}  // namespace qrv
