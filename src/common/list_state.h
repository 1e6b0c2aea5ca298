#pragma once
// A list box's contents and selection as a model holds them.

#include <string>
#include <vector>

namespace qrv {

struct ListState {
  std::vector<std::string> entries;
  int selected = -1;  // -1: nothing selected

  void Clear() {
    entries.clear();
    selected = -1;
  }
  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  int count() const { return static_cast<int>(entries.size()); }
  // The selected entry's text; empty when nothing is selected.
  std::string SelectedText() const {
    return selected >= 0 && selected < count() ? entries[selected] : std::string();
  }
  bool operator==(const ListState&) const = default;
};

}  // namespace qrv
