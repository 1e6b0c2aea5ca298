#pragma once
// The parts a built-up section is made of, and the outline of each. Lengths
// in inches, axes x to the right and y up, angles in degrees counterclockwise.
//
// A plate's width runs along its own x and its thickness along its own y
// before it is turned about its centre. A rolled shape is drawn in its usual
// position (an I shape's web vertical, a channel's back on the left, a tee's
// flange on top, an angle's long leg vertical and its heel at the lower
// left), placed by its centroid, mirrored about its own vertical axis when
// asked and then turned about its centroid.
//
// The outlines of rolled shapes: I shapes, channels and tees with a root
// fillet that meets the web kdes from the flange's outer face (radius
// kdes − tf where the flange faces are parallel); the inner flange faces of
// S shapes, C channels and ST tees sloped 2 in 12, those of MC channels at
// the slope that puts the centroid at the published x; angles with a root
// fillet of kdes − t and their toes rounded to half of it; rectangular HSS
// with outside corners of 2 tdes and inside corners of tdes; round HSS and
// pipes of wall tdes.
//
// Curves are drawn as straight sides: a circle as a regular polygon of
// kCircleSides sides whose area equals the circle's (its moments of inertia
// then differ from the circle's by less than 1 part in 10 million), a fillet
// or a rounded corner with one side per 360 / kCircleSides degrees.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "section_calc/section_region.h"

namespace qrv {

inline constexpr int kCircleSides = 128;

enum class PartKind { Plate, Polygon, Circle, Shape };

struct SectionPart {
  PartKind kind = PartKind::Plate;
  bool hole = false;
  double width = 0.0, thickness = 0.0;  // plate
  double diameter = 0.0;                // circle
  std::vector<Point2> corners;          // polygon, in order, either way round
  std::string shape;                    // shape: its designation, "W14X90"
  bool mirror = false;                  // shape
  double x = 0.0, y = 0.0;              // centre (plate, circle), centroid (shape)
  double angle = 0.0;                   // plate, shape
  bool operator==(const SectionPart& other) const;
};

// "plate", "polygon", "circle", "shape".
const char* PartKindName(PartKind kind);

// The dimensions of a rolled shape that its outline needs, as the published
// properties name them (inches; 0 where the shape has no such dimension).
struct ShapeDimensions {
  std::string name;  // "W14X90"
  std::string type;  // "W", "M", "S", "HP", "C", "MC", "L", "WT", "MT", "ST", "HSS", "PIPE"
  double d = 0.0;    // depth; an angle's long leg
  double bf = 0.0, tw = 0.0, tf = 0.0, kdes = 0.0;
  double b = 0.0, t = 0.0;              // an angle's short leg and thickness
  double x = 0.0;                       // a channel's centroid from its back; 0 when unknown
  double H = 0.0, B = 0.0, tdes = 0.0;  // rectangular HSS: height, width, design wall
  double OD = 0.0;                      // round HSS and pipe, with tdes
  double area = 0.0;                    // the published A, in²; 0 when unknown
};

// Where shape parts find their dimensions.
class ShapeLibrary {
 public:
  virtual ~ShapeLibrary() = default;
  // False when no shape tables were found; `Where` then says where they were looked for.
  virtual bool HasTables() const = 0;
  virtual std::string Where() const = 0;
  // The shape of that designation (any case), or empty.
  virtual std::optional<ShapeDimensions> Find(const std::string& name) const = 0;
  // Every designation, in table order, for completion.
  virtual std::vector<std::string> Names() const = 0;
};

// A library of the shapes given to it.
class ListedShapes : public ShapeLibrary {
 public:
  explicit ListedShapes(std::vector<ShapeDimensions> shapes, std::string where = "")
      : shapes_(std::move(shapes)), where_(std::move(where)) {}
  bool HasTables() const override { return !shapes_.empty(); }
  std::string Where() const override { return where_; }
  std::optional<ShapeDimensions> Find(const std::string& name) const override;
  std::vector<std::string> Names() const override;

 private:
  std::vector<ShapeDimensions> shapes_;
  std::string where_;
};

// The shapes of the published properties (PROPERTIES.CSV) in the first of
// `folders` that holds them; a library without tables, saying where it
// looked, when none does.
std::unique_ptr<ShapeLibrary> OpenShapeTables(const std::vector<std::string>& folders);

// The outline of a part: rings of its material in place (a hollow shape
// gives its inside as a second ring, listed in `inner`). Empty with a
// refusal when a dimension is missing or not positive, or the shape is unknown.
struct PartOutline {
  std::vector<Ring> outer;
  std::vector<Ring> inner;
  std::string refusal;  // what is wrong with the part, without its number
};
PartOutline OutlineOf(const SectionPart& part, const ShapeLibrary* shapes);

// A rolled shape's outline in its usual position, its centroid anywhere;
// empty with a refusal when a dimension it needs is missing.
PartOutline RolledShapeOutline(const ShapeDimensions& shape);

// The type of a designation as the tables write it: "W" of "W14X90", "HSS"
// of "HSS6X4X1/2", "PIPE" of "Pipe4STD"; empty when no known type.
std::string ShapeType(const std::string& name);

}  // namespace qrv
