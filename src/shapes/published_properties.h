#pragma once
// Every property the published shapes database gives for every shape, in
// its U.S. customary block and its metric block, as published: the
// database's names (case matters: T and t, H and h are different
// properties) and its texts (digits kept; "" where a value does not apply).
// The importer writes them to PROPERTIES.CSV in the data folder; the shape
// commands and windows read them from there.
//
//   PublishedTable table = ReadPublishedTable(folder);
//   const PublishedShape* w = table.Find("W360X134");   // or "W14X90"
//   std::string ix = table.Text(*w, UnitSystem::US, "Ix");  // "999"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qrv {

enum class UnitSystem { US, Metric };

inline constexpr std::string_view kPropertiesFile = "PROPERTIES.CSV";

// The database's types, in its order.
inline constexpr std::string_view kPublishedTypes[] = {"W",  "M",  "S",  "HP", "C",   "MC",  "L",
                                                       "WT", "MT", "ST", "2L", "HSS", "PIPE"};

// The texts of one block of a shape, in the order of the table's names,
// kept one after the other in one string.
class PublishedTexts {
 public:
  PublishedTexts() = default;
  PublishedTexts(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) push_back(text);
  }
  PublishedTexts(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) push_back(text);
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // The characters of every text together.
  std::size_t length() const { return chars_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_).substr(begin, ends_[i] - begin);
  }
  void reserve(std::size_t count, std::size_t chars) {
    ends_.reserve(count);
    chars_.reserve(chars);
  }
  void push_back(std::string_view text) {
    chars_ += text;
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
  }
  bool operator==(const PublishedTexts&) const = default;

  class Iterator {
   public:
    Iterator(const PublishedTexts& texts, std::size_t i) : texts_(&texts), i_(i) {}
    std::string_view operator*() const { return (*texts_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const PublishedTexts* texts_;
    std::size_t i_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

 private:
  std::string chars_;
  std::vector<std::uint32_t> ends_;  // where each text ends in chars_
};

struct PublishedShape {
  std::string type;           // "W", "HSS" ...
  std::string usName;         // "W14X90"
  std::string metricName;     // "W360X134"
  PublishedTexts us, metric;  // texts in the order of the table's names
  // The numbers of the texts (PublishedNumber; NaN for none), once worked
  // out by FillNumbers, so that a selection need not read the texts again.
  std::vector<double> usNumbers, metricNumbers;
};

// Works out `shape`'s numbers from its texts.
void FillNumbers(PublishedShape& shape);

// Meaning and units of a published property, for the help and the windows.
struct PropertyInfo {
  std::string_view name;
  std::string_view usUnit, metricUnit;  // "" for a ratio or a text
  std::string_view meaning;
};
// The properties this program knows the meaning of, in the database's order.
std::span<const PropertyInfo> KnownProperties();
// The information of property `name` (exact case); nullptr for one unknown.
const PropertyInfo* FindPropertyInfo(std::string_view name);
// The unit of `name` in `system` ("in.^4" as "in⁴", "10⁶ mm⁴"); "" for none.
std::string PropertyUnit(std::string_view name, UnitSystem system);

// The number a published text stands for: a decimal number, or a fraction as
// the database writes dimensions ("1  3/4", "15/16"); empty for no value and
// for a text ("F", "W14X90").
std::optional<double> PublishedNumber(std::string_view text);

class PublishedTable {
 public:
  std::vector<std::string> usNames, metricNames;  // property names, as published
  std::vector<PublishedShape> shapes;             // in the database's order

  // The shape named `name` in either system (case of letters ignored, as
  // designations are typed); nullptr for none.
  const PublishedShape* Find(std::string_view name) const;
  // The position of property `name` in `system` (exact case); -1 for none.
  int PropertyIndex(UnitSystem system, std::string_view name) const;
  const std::vector<std::string>& Names(UnitSystem system) const {
    return system == UnitSystem::US ? usNames : metricNames;
  }
  // The text of property `name` of `shape`; "" where it does not apply or
  // the table has no such property.
  std::string Text(const PublishedShape& shape, UnitSystem system, std::string_view name) const;
  // The same as a number (see PublishedNumber).
  std::optional<double> Number(const PublishedShape& shape, UnitSystem system,
                               std::string_view name) const;
};

// The file's text: a first line naming the format, a line of the U.S.
// names, one of the metric names, then one line per shape: type, U.S. name,
// metric name, the U.S. texts, the metric texts. CSV: fields that hold a
// comma, a quote or a line break are quoted, a quote doubled.
std::string PublishedTableText(const PublishedTable& table);

struct PublishedTableRead {
  PublishedTable table;
  std::string error;  // empty when read whole
  bool ok() const { return error.empty(); }
};
// Reads `folder` + PROPERTIES.CSV (through a replace cut short, as every
// table load does). The error names the file and the line.
PublishedTableRead ReadPublishedTable(const std::string& folder);
// Reads the file's text; `name` is only for messages.
PublishedTableRead ParsePublishedTable(std::string_view text, const std::string& name);

}  // namespace qrv
