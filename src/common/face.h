#pragma once
// What a model shows, written once for its window, its report and the command
// line. A model lists its value boxes, options and lists in a static Face():
// each with a key (JSON output and tests), its caption as the window shows it,
// its unit and the getter of what it shows. The window makes its captioned
// boxes from these rows (ToolWindow::AddFaceValueBox), the command line its
// lines and JSON (cli::Outcome::Show), and tests ask a figure by key (Shown).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_state.h"

namespace qrv {

// A value box or a text box: the text it shows.
template <class Model>
struct FaceValue {
  std::string_view key;
  std::string_view caption;
  std::string_view unit;  // empty where the caption names the unit or there is none
  std::string (*text)(const Model&);
};

// An option button: whether it is the chosen one.
template <class Model>
struct FaceOption {
  std::string_view key;
  std::string_view caption;
  bool (*chosen)(const Model&);
};

// A number the model keeps, shown in six significant digits with its unit
// (a row of a table of figures, a JSON number).
template <class Model>
struct FaceFigure {
  std::string_view key;
  std::string_view caption;
  std::string_view unit;
  double Model::*value;
};

// A list box: its entries and selection.
template <class Model>
struct FaceList {
  std::string_view key;
  std::string_view caption;  // the list's heading or accessible name
  const ListState& (*list)(const Model&);
};

// The row of `key` in `rows`; throws std::out_of_range for an unknown key.
template <class Row>
const Row& FaceRow(const std::vector<Row>& rows, std::string_view key) {
  for (const Row& row : rows) {
    if (row.key == key) return row;
  }
  throw std::out_of_range("no face row \"" + std::string(key) + "\"");
}

// What `model` shows in its value box `key` (Model::Face() holds the rows).
template <class Model>
std::string Shown(const Model& model, std::string_view key) {
  return FaceRow(Model::Face(), key).text(model);
}

}  // namespace qrv
