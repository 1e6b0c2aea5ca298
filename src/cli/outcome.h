#pragma once
// The result of one command: the lines a window would show, the same result
// as one JSON object, or the messages that refused the input.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"
#include "common/refusal.h"

namespace qrv::cli {

using Json = nlohmann::ordered_json;

inline constexpr int kSuccess = 0;
inline constexpr int kRefused = 1;
inline constexpr int kUsageError = 2;

// A window's caption as a line of the output names it: without a closing
// colon and the blanks before it ("Sheared Edge :" gives "Sheared Edge").
std::string PlainCaption(std::string_view caption);

struct Outcome {
  int exitCode = kSuccess;
  std::vector<std::string> lines;   // the text output, one entry per line
  Json json = Json::object();       // the JSON output
  std::vector<std::string> errors;  // for standard error
  std::vector<std::string> notes;   // for standard error also on success ("no shape meets ...")
  std::string doneNote;             // what was done, said when the output cannot be written

  // A value box: the line "caption = text", and under `key` its caption, its
  // text and, when the text is a number, the number.
  void Value(const std::string& key, const std::string& caption, const std::string& text);
  // The value box `key` of the model's face (common/face.h), its caption
  // without a closing colon; every box of the face, in its order.
  template <class Model>
  void Show(const Model& model, std::string_view key) {
    Show(model, FaceRow(Model::Face(), key));
  }
  template <class Model>
  void Show(const Model& model) {
    for (const FaceValue<Model>& row : Model::Face()) Show(model, row);
  }
  template <class Model>
  void Show(const Model& model, const FaceValue<Model>& row) {
    Value(std::string(row.key), PlainCaption(row.caption), row.text(model));
  }
  // The same in the JSON output only, for a box the text output shows in another line.
  void Field(const std::string& key, const std::string& caption, const std::string& text);
  // Lines of a list, shown line by line, and under `key` as an array.
  void List(const std::string& key, const std::vector<std::string>& entries);
  // Refuses the input: the message goes to standard error, nothing to the
  // output, and the notes are dropped.
  void Refuse(std::string message);
  bool refused() const { return exitCode != kSuccess; }
};

// The number a shown text stands for: a decimal number (" 1", ".23", "-1.5E-05")
// or a fraction as the tables write it ("7/8", "1 1/4"). Empty for other texts.
std::optional<double> ShownNumber(std::string_view text);

// The value box `key` of the model's face in the JSON output only
// (Outcome::Field), under `jsonKey` when one is given, else under its own key.
template <class Model>
void ShowField(Outcome& outcome, const Model& model, std::string_view key,
               std::string_view jsonKey = {}) {
  const FaceValue<Model>& row = FaceRow(Model::Face(), key);
  outcome.Field(std::string(jsonKey.empty() ? row.key : jsonKey), PlainCaption(row.caption),
                row.text(model));
}

// Refuses the input when a model event refused it: its message goes to
// standard error, with a last line "(where)" when `where` is given. True when
// it refused.
inline bool Refuse(Outcome& outcome, const Refusal& refusal, const std::string& where = {}) {
  if (!refusal) return false;
  outcome.Refuse(refusal.message());
  if (!where.empty()) outcome.errors.push_back("(" + where + ")");
  return true;
}

}  // namespace qrv::cli
