#include "shapes/published_selection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace qrv {
namespace {

bool OfType(const PublishedShape& shape, std::string_view type) { return shape.type == type; }

std::optional<double> Us(const PublishedTable& table, const PublishedShape& shape,
                         std::string_view name) {
  return table.Number(shape, UnitSystem::US, name);
}

bool IsRound(const PublishedTable& table, const PublishedShape& shape) {
  return shape.type == "HSS" && !Us(table, shape, "Ht") && Us(table, shape, "OD");
}
bool IsSquare(const PublishedTable& table, const PublishedShape& shape) {
  const std::optional<double> ht = Us(table, shape, "Ht"), b = Us(table, shape, "B");
  return shape.type == "HSS" && ht && b && *ht == *b;
}

#define QRV_TYPE_GROUP(type)                                                             \
  {                                                                                      \
    type, [](const PublishedTable&, const PublishedShape& s) { return OfType(s, type); } \
  }

constexpr PublishedGroup kGroups[] = {
    QRV_TYPE_GROUP("W"),
    QRV_TYPE_GROUP("M"),
    QRV_TYPE_GROUP("S"),
    QRV_TYPE_GROUP("HP"),
    QRV_TYPE_GROUP("C"),
    QRV_TYPE_GROUP("MC"),
    {"C and MC", [](const PublishedTable&,
                    const PublishedShape& s) { return OfType(s, "C") || OfType(s, "MC"); }},
    QRV_TYPE_GROUP("L"),
    QRV_TYPE_GROUP("WT"),
    QRV_TYPE_GROUP("MT"),
    QRV_TYPE_GROUP("ST"),
    QRV_TYPE_GROUP("2L"),
    QRV_TYPE_GROUP("HSS"),
    {"HSS rectangular",
     [](const PublishedTable& t, const PublishedShape& s) {
       return OfType(s, "HSS") && !IsRound(t, s) && !IsSquare(t, s);
     }},
    {"HSS square", [](const PublishedTable& t, const PublishedShape& s) { return IsSquare(t, s); }},
    {"HSS round", [](const PublishedTable& t, const PublishedShape& s) { return IsRound(t, s); }},
    QRV_TYPE_GROUP("PIPE"),
};

#undef QRV_TYPE_GROUP

char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Folded(x) == Folded(y); });
}

}  // namespace

std::span<const PublishedGroup> PublishedGroups() { return kGroups; }

const PublishedGroup* FindPublishedGroup(std::string_view name) {
  if (SameName(name, "round HSS")) name = "HSS round";
  if (SameName(name, "square HSS")) name = "HSS square";
  if (SameName(name, "rectangular HSS")) name = "HSS rectangular";
  if (SameName(name, "channels")) name = "C and MC";
  for (const PublishedGroup& group : kGroups) {
    if (SameName(group.name, name)) return &group;
  }
  return nullptr;
}

std::string PublishedBoundProblem(const PublishedTable& table,
                                  std::span<const PublishedBound> bounds, UnitSystem system) {
  for (const PublishedBound& bound : bounds) {
    if (table.PropertyIndex(system, bound.name) < 0) {
      return std::string("The ") + (system == UnitSystem::US ? "U.S." : "metric") +
             " properties have no " + bound.name + ".";
    }
    if (bound.minimum && bound.maximum && *bound.minimum > *bound.maximum) {
      return "No shape can meet these: " + bound.name + " at least" +
             FormatGeneral(*bound.minimum) + " is more than " + bound.name + " at most" +
             FormatGeneral(*bound.maximum) + ".";
    }
  }
  return "";
}

std::optional<double> PublishedValue(const PublishedShape& shape, UnitSystem system, int column) {
  const PublishedTexts& texts = system == UnitSystem::US ? shape.us : shape.metric;
  if (column < 0 || column >= static_cast<int>(texts.size())) return std::nullopt;
  const std::vector<double>& numbers =
      system == UnitSystem::US ? shape.usNumbers : shape.metricNumbers;
  // Numbers are worked out once per read (FillNumbers); a table made
  // otherwise is read from its texts.
  if (numbers.size() != texts.size()) return PublishedNumber(texts[column]);
  const double value = numbers[column];
  return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

std::vector<int> PublishedGroupShapes(const PublishedTable& table, const PublishedGroup& group,
                                      UnitSystem system) {
  const int weight = table.PropertyIndex(system, "W");
  std::vector<std::pair<double, int>> found;  // weight, position
  for (int i = 0; i < static_cast<int>(table.shapes.size()); ++i) {
    const PublishedShape& shape = table.shapes[i];
    if (!group.holds(table, shape)) continue;
    found.emplace_back(
        PublishedValue(shape, system, weight).value_or(std::numeric_limits<double>::infinity()), i);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> positions;
  positions.reserve(found.size());
  for (const auto& [w, i] : found) positions.push_back(i);
  return positions;
}

std::vector<int> MeetingBounds(const PublishedTable& table, std::span<const int> candidates,
                               std::span<const PublishedBound> bounds, UnitSystem system) {
  std::vector<int> columns;
  for (const PublishedBound& bound : bounds)
    columns.push_back(table.PropertyIndex(system, bound.name));
  std::vector<int> positions;
  positions.reserve(candidates.size());
  for (const int i : candidates) {
    const PublishedShape& shape = table.shapes[i];
    bool meets = true;
    for (std::size_t b = 0; b < bounds.size() && meets; ++b) {
      const std::optional<double> value = PublishedValue(shape, system, columns[b]);
      meets = value && (!bounds[b].minimum || *value >= *bounds[b].minimum) &&
              (!bounds[b].maximum || *value <= *bounds[b].maximum);
    }
    if (meets) positions.push_back(i);
  }
  return positions;
}

// Filtering keeps the order, so filtering the group sorted by weight gives
// the group's shapes that meet the bounds sorted by weight.
std::vector<int> SelectPublished(const PublishedTable& table, const PublishedGroup& group,
                                 std::span<const PublishedBound> bounds, UnitSystem system) {
  return MeetingBounds(table, PublishedGroupShapes(table, group, system), bounds, system);
}

std::vector<std::string> ShownPublished(std::span<const PublishedBound> bounds) {
  std::vector<std::string> shown = {"W"};
  for (const PublishedBound& bound : bounds) {
    if (std::find(shown.begin(), shown.end(), bound.name) == shown.end())
      shown.push_back(bound.name);
  }
  return shown;
}

std::string PublishedHeading(std::string_view name, UnitSystem system) {
  const std::string unit = PropertyUnit(name, system);
  return std::string(name) + (unit.empty() ? "" : " (" + unit + ")");
}

}  // namespace qrv
