#pragma once
// Selection over the published properties: the shapes of one group (a
// database type, C and MC together, or one kind of HSS) whose properties lie
// within given bounds, in U.S. or metric figures, lightest first (by W, the
// weight per foot or per metre; equal weights in the database's order).
// Plain C++: the selection window and the command line both call it.
//
//   PublishedTable table = ReadPublishedTable(folder).table;
//   const PublishedBound bounds[] = {{"Zx", 100.0, std::nullopt}, {"d", std::nullopt, 16.0}};
//   for (int i : SelectPublished(table, FindPublishedGroup("W"), bounds, UnitSystem::US))
//     puts(table.shapes[i].usName.c_str());

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/published_properties.h"

namespace qrv {

// A group of shapes to select from.
struct PublishedGroup {
  std::string_view name;  // "W", "C and MC", "HSS round" ...
  bool (*holds)(const PublishedTable& table, const PublishedShape& shape);
};
// Every group, in the order of the database's types: each type, then C and
// MC together after MC, and the HSS by kind after HSS.
std::span<const PublishedGroup> PublishedGroups();
// The group named `name` (letters in any case; "round HSS" for "HSS
// round"); nullptr for none.
const PublishedGroup* FindPublishedGroup(std::string_view name);

// A bound on one published property (its name as published), inclusive.
struct PublishedBound {
  std::string name;
  std::optional<double> minimum, maximum;
};

// Why no shape can meet `bounds` (a minimum above its maximum, a property the
// table does not have in that system); empty when they can be met.
std::string PublishedBoundProblem(const PublishedTable& table,
                                  std::span<const PublishedBound> bounds, UnitSystem system);

// The positions in `table.shapes` of the shapes of `group` that meet every
// bound (a shape without a value of a bounded property does not), compared
// in double precision with the published values, lightest first.
std::vector<int> SelectPublished(const PublishedTable& table, const PublishedGroup& group,
                                 std::span<const PublishedBound> bounds, UnitSystem system);
// The same in two steps, so that a caller may keep the first while only the
// bounds change: the shapes of `group`, lightest first ...
std::vector<int> PublishedGroupShapes(const PublishedTable& table, const PublishedGroup& group,
                                      UnitSystem system);
// ... and those of `candidates` (positions in `table.shapes`) that meet every
// bound, in the order of `candidates`.
std::vector<int> MeetingBounds(const PublishedTable& table, std::span<const int> candidates,
                               std::span<const PublishedBound> bounds, UnitSystem system);
// A published value of `shape` as a number: property `column` of `system`;
// empty where it is no number or the shape has no such property.
std::optional<double> PublishedValue(const PublishedShape& shape, UnitSystem system, int column);

// The properties a selection shows beside each designation: W, then each
// bounded property in the bounds' order, each once.
std::vector<std::string> ShownPublished(std::span<const PublishedBound> bounds);

// A column heading: the name and its unit ("Zx (in³)"; "bf/2tf" alone).
std::string PublishedHeading(std::string_view name, UnitSystem system);

}  // namespace qrv
