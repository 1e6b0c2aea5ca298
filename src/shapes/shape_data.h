#pragma once
// Shape records and the six shape families of the steel shape browser: for
// each family its data file, the lists it fills with their captions, and the
// property lines it shows.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qrv {

inline constexpr int kMaxProperties = 14;
inline constexpr int kShapeLists = 4;

// One rolled shape: its designation and its properties, in the order of its
// family's property labels. Single precision, as stored in the tables.
struct ShapeRecord {
  std::string designation;
  std::array<float, kMaxProperties> values{};
};

// The records of one shape type in file order; index 0 is the blank first
// entry of the section's list (empty designation, zeros).
using ShapeSection = std::vector<ShapeRecord>;

struct ShapeFamily {
  std::string_view code;                        // shapeFamily: "W", "C", "A", "T", "P", "ST"
  std::string_view buttonCaption;               // "W,M,S,HP" ...
  std::string_view fileName;                    // in the data folder: "I.CSV" ...
  std::span<const std::string_view> captions;   // one per list filled, in list order
  std::span<const std::string_view> labels;     // the property lines, in file order
  int ix, iy, area;                             // properties handed over as SelectedShape
  std::span<const std::string_view> listNames;  // short names of the lists ("W", "Pipe XS" ...)
};

// The families in the order of their buttons.
std::span<const ShapeFamily> ShapeFamilies();

// The family with this shapeFamily code; nullptr for none (an empty code).
const ShapeFamily* FindShapeFamily(std::string_view code);

}  // namespace qrv
