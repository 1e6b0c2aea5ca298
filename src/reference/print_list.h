#pragma once
// The print list shared by the reference tools: result lines collected on
// screen, appended at the end by "Add to Print List" and all removed by
// "Clear Print List". Lines are never edited, reordered or removed one by one,
// duplicates stay, and nothing is stored beyond the window's life.

#include <string>
#include <vector>

namespace qrv {

class PrintList {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace qrv
