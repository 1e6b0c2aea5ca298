#pragma once
// The print list shared by the reference tools: result lines collected on
// screen, appended at the end by "Add to Print List" and all removed by
// "Clear Print List". Lines are never edited, reordered or removed one by one,
// duplicates stay, and nothing is stored beyond the window's life.

#include <string>
#include <vector>

#include "common/report.h"
#include "common/tool_catalog.h"

namespace qrv {

class PrintList {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The print list on paper: the caption of the tool window `tool` in bold at
// the margin, an empty line, then every line at the second print zone (an
// empty one as an empty line). An empty list prints the heading alone.
Report PrintListReport(const PrintList& list, const PrinterFont& font, ToolId tool);

}  // namespace qrv
