#include "section_calc/section_parts.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_text.h"
#include "shapes/published_properties.h"

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

// Appends the arc about (cx, cy) from angle a0 to a1 (degrees, either way),
// both ends included, one side per 360 / kCircleSides degrees or less.
void Arc(Ring& ring, double cx, double cy, double r, double a0, double a1) {
  const int steps =
      std::max(1, static_cast<int>(std::ceil(std::fabs(a1 - a0) * kCircleSides / 360.0 - 1e-9)));
  for (int i = 0; i <= steps; ++i) {
    const double a = (a0 + (a1 - a0) * i / steps) * kPi / 180.0;
    ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

// A regular kCircleSides-gon about (cx, cy) of the area of the circle of diameter d,
// counterclockwise.
Ring CircleRing(double cx, double cy, double d) {
  const double theta = 2.0 * kPi / kCircleSides;
  const double r = d / 2.0 * std::sqrt(theta / std::sin(theta));
  Ring ring;
  ring.reserve(kCircleSides);
  for (int i = 0; i < kCircleSides; ++i) {
    ring.push_back({cx + r * std::cos(i * theta), cy + r * std::sin(i * theta)});
  }
  return ring;
}

// A counterclockwise rectangle of b × h about (cx, cy) with corners rounded to radius r.
Ring RoundedRectangle(double cx, double cy, double b, double h, double r) {
  Ring ring;
  const double x = b / 2.0 - r, y = h / 2.0 - r;
  if (r <= 0.0)
    return {{cx - b / 2, cy - h / 2},
            {cx + b / 2, cy - h / 2},
            {cx + b / 2, cy + h / 2},
            {cx - b / 2, cy + h / 2}};
  Arc(ring, cx + x, cy - y, r, 270, 360);
  Arc(ring, cx + x, cy + y, r, 0, 90);
  Arc(ring, cx - x, cy + y, r, 90, 180);
  Arc(ring, cx - x, cy - y, r, 180, 270);
  return ring;
}

void Tidy(Ring& ring) {
  Ring out;
  for (const Point2& p : ring) {
    if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-12) out.push_back(p);
  }
  while (out.size() > 1 &&
         std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= 1e-12)
    out.pop_back();
  ring = std::move(out);
}

// The ring followed by its mirror image (x → 2·axis − x, or y likewise), in
// reverse so that the whole stays counterclockwise.
Ring WithMirror(const Ring& half, bool aboutVertical, double axis = 0.0) {
  Ring ring = half;
  for (auto p = half.rbegin(); p != half.rend(); ++p) {
    ring.push_back(aboutVertical ? Point2{2 * axis - p->x, p->y} : Point2{p->x, 2 * axis - p->y});
  }
  Tidy(ring);
  return ring;
}

// Twice the area and six times the first moments of a ring (counterclockwise positive).
void RingSums(const Ring& ring, double& a2, double& sx6, double& sy6) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point2& p = ring[i];
    const Point2& q = ring[(i + 1) % ring.size()];
    const double cross = p.x * q.y - q.x * p.y;
    a2 += cross;
    sx6 += (p.x + q.x) * cross;
    sy6 += (p.y + q.y) * cross;
  }
}

// A flange seen from below, its outer face at y = 0: from the toe (xt, 0)
// up to the inner face, along it toward the web face at xw and round the
// root fillet to the web, ending on the web where the fillet meets it, k
// above the outer face. The inner face rises toward the web with the slope
// m (0 for parallel faces) and stands tf above the outer face halfway
// between the web face and the toe.
struct Flange {
  double xw, xt, tf, m, k;
};

// Appends the flange; a refusal when its dimensions do not make one.
std::string AppendFlange(Ring& ring, const Flange& f) {
  const double xm = (f.xw + f.xt) / 2.0;
  const auto face = [&](double x) { return f.tf + f.m * (xm - x); };
  if (!(face(f.xt) > 0.0)) return "its flange is too thin at the toe for its slope";
  // The centre lies r from the web face, level with k, and r above the inner
  // face: r (√(1 + m²) − m) = k − face(xw).
  const double norm = std::sqrt(1.0 + f.m * f.m);
  const double r = (f.k - face(f.xw)) / (norm - f.m);
  if (r < -1e-12 * f.k) return "its kdes is less than its flange is thick at the web";
  ring.push_back({f.xt, 0.0});
  ring.push_back({f.xt, face(f.xt)});
  if (r <= 0.0) {
    ring.push_back({f.xw, face(f.xw)});
    return "";
  }
  const double cx = f.xw + r, cy = f.k;
  const double tx = cx - r * f.m / norm, ty = cy - r / norm;  // touches the face
  if (tx > f.xt) return "its fillet passes the toe of its flange";
  const double start = 360.0 + std::atan2(ty - cy, tx - cx) * 180.0 / kPi;
  Arc(ring, cx, cy, r, start, 180.0);  // to where it touches the web
  return "";
}

// The slope of the inner flange faces: 2 in 12 (16 2/3 %) for the sloped
// flanges of S shapes, American standard channels and the tees cut from S shapes.
double FlangeSlope(const std::string& type) {
  return type == "S" || type == "C" || type == "ST" ? 1.0 / 6.0 : 0.0;
}

std::string Missing(const char* what) {
  return std::string("its ") + what + " is missing from the shape tables or not positive";
}

// What is wrong with the dimensions of an I shape, channel or tee whose web
// may reach `kLimit` (the depth for a tee, half of it otherwise); "" for nothing.
std::string FlangedRefusal(const ShapeDimensions& s, double kLimit) {
  if (!Positive(s.d) || !Positive(s.bf) || !Positive(s.tw) || !Positive(s.tf))
    return Missing("d, bf, tw or tf");
  if (!Positive(s.kdes) || s.kdes < s.tf || s.kdes >= kLimit || s.tw >= s.bf)
    return Missing("kdes");
  return "";
}

PartOutline IShape(const ShapeDimensions& s) {
  PartOutline out;
  out.refusal = FlangedRefusal(s, s.d / 2);
  if (!out.refusal.empty()) return out;
  Ring quarter;  // the lower right quarter, from the middle of the bottom up to the web's middle
  quarter.push_back({0.0, 0.0});
  out.refusal = AppendFlange(quarter, {s.tw / 2, s.bf / 2, s.tf, FlangeSlope(s.type), s.kdes});
  if (!out.refusal.empty()) return out;
  quarter.push_back({s.tw / 2, s.d / 2});
  for (Point2& p : quarter) p.y -= s.d / 2;
  const Ring right = WithMirror(quarter, false);  // up to the middle of the top
  out.outer.push_back(WithMirror(right, true));
  return out;
}

// A channel with its back at x = 0 and its flanges' inner faces sloped m;
// empty with a refusal when the flange cannot take that slope.
PartOutline ChannelOf(const ShapeDimensions& s, double m) {
  PartOutline out;
  Ring half;  // the back's foot, the lower flange, the web to the middle height
  half.push_back({0.0, 0.0});
  out.refusal = AppendFlange(half, {s.tw, s.bf, s.tf, m, s.kdes});
  if (!out.refusal.empty()) return out;
  half.push_back({s.tw, s.d / 2});
  out.outer.push_back(WithMirror(half, false, s.d / 2));
  return out;
}

// The slope of an MC channel's inner flange faces, which differs from one
// channel to the next: the one, from 0 to 1 in 3, whose outline has its
// centroid at the published x (steeper faces bring it toward the back); 0
// when x is unknown or parallel faces already bring it there.
double MiscellaneousChannelSlope(const ShapeDimensions& s) {
  const auto centroid = [&](double m) -> std::optional<double> {
    const PartOutline o = ChannelOf(s, m);
    if (!o.refusal.empty()) return std::nullopt;
    double a2 = 0.0, sx6 = 0.0, sy6 = 0.0;
    RingSums(o.outer.front(), a2, sx6, sy6);
    return sx6 / (3.0 * a2);
  };
  if (!Positive(s.x)) return 0.0;
  const std::optional<double> flat = centroid(0.0);
  if (!flat || *flat <= s.x) return 0.0;
  double lo = 0.0, hi = 1.0 / 3.0;
  for (int i = 0; i < 48; ++i) {
    const double mid = (lo + hi) / 2.0;
    const std::optional<double> x = centroid(mid);
    (x && *x > s.x ? lo : hi) = mid;
  }
  return lo;
}

PartOutline Channel(const ShapeDimensions& s) {
  const std::string refusal = FlangedRefusal(s, s.d / 2);
  if (!refusal.empty()) return {{}, {}, refusal};
  return ChannelOf(s, s.type == "MC" ? MiscellaneousChannelSlope(s) : FlangeSlope(s.type));
}

PartOutline Tee(const ShapeDimensions& s) {
  PartOutline out;
  out.refusal = FlangedRefusal(s, s.d);
  if (!out.refusal.empty()) return out;
  Ring half;  // drawn with the flange below, then turned over
  half.push_back({0.0, 0.0});
  out.refusal = AppendFlange(half, {s.tw / 2, s.bf / 2, s.tf, FlangeSlope(s.type), s.kdes});
  if (!out.refusal.empty()) return out;
  half.push_back({s.tw / 2, s.d});
  half.push_back({0.0, s.d});
  Ring ring = WithMirror(half, true);
  for (Point2& p : ring) p.y = s.d - p.y;
  std::reverse(ring.begin(), ring.end());
  out.outer.push_back(std::move(ring));
  return out;
}

// Root fillet kdes − t; the inner corners of the toes rounded to half of it
// (no more than t), as rolled angles are.
PartOutline Angle(const ShapeDimensions& s) {
  PartOutline out;
  const double r = s.kdes - s.t;
  const double toe = std::min(r / 2.0, s.t);
  if (!Positive(s.d) || !Positive(s.b) || !Positive(s.t)) {
    out.refusal = Missing("d, b or t");
  } else if (!Positive(s.kdes) || r < 0.0 || s.kdes + toe >= std::min(s.d, s.b)) {
    out.refusal = Missing("kdes");
  }
  if (!out.refusal.empty()) return out;
  Ring ring = {{0.0, 0.0}, {s.b, 0.0}};
  if (toe > 0.0) {
    Arc(ring, s.b - toe, s.t - toe, toe, 0, 90);
    Arc(ring, s.t + r, s.t + r, r, 270, 180);
    Arc(ring, s.t - toe, s.d - toe, toe, 0, 90);
  } else {
    ring.push_back({s.b, s.t});
    ring.push_back({s.t, s.t});
    ring.push_back({s.t, s.d});
  }
  ring.push_back({0.0, s.d});
  Tidy(ring);
  out.outer.push_back(std::move(ring));
  return out;
}

PartOutline Tube(const ShapeDimensions& s) {
  PartOutline out;
  if (Positive(s.OD)) {
    if (!Positive(s.tdes) || 2.0 * s.tdes >= s.OD) {
      out.refusal = Missing("tdes");
      return out;
    }
    out.outer.push_back(CircleRing(0, 0, s.OD));
    out.inner.push_back(CircleRing(0, 0, s.OD - 2.0 * s.tdes));
    return out;
  }
  if (!Positive(s.H) || !Positive(s.B)) {
    out.refusal = Missing("Ht and B, or OD,");
  } else if (!Positive(s.tdes) || 4.0 * s.tdes > std::min(s.H, s.B)) {
    out.refusal = Missing("tdes");
  }
  if (!out.refusal.empty()) return out;
  // Outside corners of radius 2 tdes, inside corners of tdes.
  out.outer.push_back(RoundedRectangle(0, 0, s.B, s.H, 2.0 * s.tdes));
  out.inner.push_back(RoundedRectangle(0, 0, s.B - 2 * s.tdes, s.H - 2 * s.tdes, s.tdes));
  return out;
}

Point2 Place(Point2 p, bool mirror, double angle, double x, double y) {
  if (mirror) p.x = -p.x;
  const double a = angle * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  return {x + c * p.x - s * p.y, y + s * p.x + c * p.y};
}

void PlaceRings(std::vector<Ring>& rings, bool mirror, double angle, double x, double y) {
  for (Ring& ring : rings) {
    for (Point2& p : ring) p = Place(p, mirror, angle, x, y);
    if (mirror) std::reverse(ring.begin(), ring.end());
  }
}

}  // namespace

bool SectionPart::operator==(const SectionPart& o) const {
  return kind == o.kind && hole == o.hole && width == o.width && thickness == o.thickness &&
         diameter == o.diameter && shape == o.shape && mirror == o.mirror && x == o.x && y == o.y &&
         angle == o.angle &&
         std::equal(corners.begin(), corners.end(), o.corners.begin(), o.corners.end(),
                    [](const Point2& a, const Point2& b) { return a.x == b.x && a.y == b.y; });
}

const char* PartKindName(PartKind kind) {
  switch (kind) {
    case PartKind::Plate:
      return "plate";
    case PartKind::Polygon:
      return "polygon";
    case PartKind::Circle:
      return "circle";
    case PartKind::Shape:
      return "shape";
  }
  return "";
}

std::optional<ShapeDimensions> ListedShapes::Find(const std::string& name) const {
  const std::string key = Upper(name);
  for (const ShapeDimensions& s : shapes_) {
    if (Upper(s.name) == key) return s;
  }
  return std::nullopt;
}

std::vector<std::string> ListedShapes::Names() const {
  std::vector<std::string> names;
  names.reserve(shapes_.size());
  for (const ShapeDimensions& s : shapes_) names.push_back(s.name);
  return names;
}

namespace {

// The shapes of the published properties the import writes (PROPERTIES.CSV).
class PublishedShapes : public ShapeLibrary {
 public:
  PublishedShapes(PublishedTable table, std::string where)
      : table_(std::move(table)), where_(std::move(where)) {}
  bool HasTables() const override { return !table_.shapes.empty(); }
  std::string Where() const override { return where_; }
  std::optional<ShapeDimensions> Find(const std::string& name) const override {
    const PublishedShape* shape = table_.Find(name);
    if (shape == nullptr) return std::nullopt;
    const auto number = [&](const char* property) {
      return table_.Number(*shape, UnitSystem::US, property).value_or(0.0);
    };
    ShapeDimensions s;
    s.name = shape->usName;
    s.type = Upper(shape->type);
    s.d = s.type == "HSS" || s.type == "PIPE" ? 0.0 : number("d");
    s.bf = number("bf");
    s.tw = number("tw");
    s.tf = number("tf");
    s.kdes = number("kdes");
    s.t = number("t");
    if (s.type == "L") {  // the database's b is the longer leg, its d the other
      s.d = std::max(number("b"), number("d"));
      s.b = std::min(number("b"), number("d"));
    } else {
      s.b = number("b");
    }
    if (s.type == "C" || s.type == "MC") s.x = number("x");
    s.H = number("Ht");
    s.B = number("B");
    s.OD = number("OD");
    s.tdes = number("tdes");
    s.area = number("A");
    return s;
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    names.reserve(table_.shapes.size());
    for (const PublishedShape& shape : table_.shapes) names.push_back(shape.usName);
    return names;
  }

 private:
  PublishedTable table_;
  std::string where_;
};

}  // namespace

std::unique_ptr<ShapeLibrary> OpenShapeTables(const std::vector<std::string>& folders) {
  // The dimensions the outlines need (kdes, tdes) are in the published
  // properties alone; the classic tables lack them.
  std::string where;
  for (std::string folder : folders) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    PublishedTableRead read = ReadPublishedTable(folder);
    if (read.ok() && !read.table.shapes.empty()) {
      return std::make_unique<PublishedShapes>(std::move(read.table), folder);
    }
    where += (where.empty() ? "" : ", ") + folder;
  }
  return std::make_unique<ListedShapes>(std::vector<ShapeDimensions>{}, where);
}

std::string ShapeType(const std::string& name) {
  const std::string upper = Upper(name);
  static constexpr const char* kTypes[] = {"PIPE", "HSS", "HP", "MC", "MT", "ST",
                                           "WT",   "W",   "M",  "S",  "C",  "L"};
  for (const char* type : kTypes) {
    std::string t = type;
    if (upper.starts_with(t) && upper.size() > t.size() &&
        (IsDigit(upper[t.size()]) || t == "PIPE")) {
      return t;
    }
  }
  return "";
}

PartOutline RolledShapeOutline(const ShapeDimensions& shape) {
  const std::string type = shape.type.empty() ? ShapeType(shape.name) : Upper(shape.type);
  ShapeDimensions s = shape;
  s.type = type;
  if (type == "W" || type == "M" || type == "S" || type == "HP") return IShape(s);
  if (type == "C" || type == "MC") return Channel(s);
  if (type == "WT" || type == "MT" || type == "ST") return Tee(s);
  if (type == "L") return Angle(s);
  if (type == "HSS" || type == "PIPE") return Tube(s);
  PartOutline out;
  out.refusal = "\"" + shape.name + "\" is of no shape type the builder draws";
  return out;
}

namespace {
PartOutline PlacedOutline(const SectionPart& part, const ShapeLibrary* shapes);
}  // namespace

// Lengths beyond this (inches) are no section's; the geometry stays far
// from the number range.
constexpr double kLargestCoordinate = 1e9;

PartOutline OutlineOf(const SectionPart& part, const ShapeLibrary* shapes) {
  PartOutline out = PlacedOutline(part, shapes);
  if (!out.refusal.empty()) return out;
  for (const std::vector<Ring>* rings : {&out.outer, &out.inner}) {
    for (const Ring& ring : *rings) {
      for (const Point2& p : ring) {
        if (!(std::fabs(p.x) <= kLargestCoordinate && std::fabs(p.y) <= kLargestCoordinate)) {
          out = {};
          out.refusal = "it reaches beyond 1E+09 in from the origin";
          return out;
        }
      }
    }
  }
  return out;
}

namespace {

PartOutline PlacedOutline(const SectionPart& part, const ShapeLibrary* shapes) {
  PartOutline out;
  const auto refuse = [&](std::string why) {
    out = {};
    out.refusal = std::move(why);
    return out;
  };
  for (const double v : {part.x, part.y, part.angle}) {
    if (!std::isfinite(v)) return refuse("its position or angle is not a number");
  }
  switch (part.kind) {
    case PartKind::Plate: {
      if (!Positive(part.width)) return refuse("its width must be greater than 0");
      if (!Positive(part.thickness)) return refuse("its thickness must be greater than 0");
      const double b = part.width / 2, t = part.thickness / 2;
      out.outer.push_back({{-b, -t}, {b, -t}, {b, t}, {-b, t}});
      PlaceRings(out.outer, false, part.angle, part.x, part.y);
      return out;
    }
    case PartKind::Circle:
      if (!Positive(part.diameter)) return refuse("its diameter must be greater than 0");
      out.outer.push_back(CircleRing(part.x, part.y, part.diameter));
      return out;
    case PartKind::Polygon: {
      Ring ring = part.corners;
      for (const Point2& p : ring) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return refuse("a corner is not a number");
      }
      Tidy(ring);
      if (ring.size() < 3) return refuse("it needs at least 3 different corners");
      double a2 = 0, sx = 0, sy = 0;
      RingSums(ring, a2, sx, sy);
      if (!(std::fabs(a2) > 0.0)) return refuse("its corners enclose no area");
      out.outer.push_back(std::move(ring));
      return out;
    }
    case PartKind::Shape: {
      if (shapes == nullptr || !shapes->HasTables()) {
        return refuse("a shape part needs imported shape tables, and none were found" +
                      (shapes != nullptr && !shapes->Where().empty() ? " in " + shapes->Where()
                                                                     : std::string()));
      }
      const std::optional<ShapeDimensions> found = shapes->Find(part.shape);
      if (!found) return refuse("no shape \"" + part.shape + "\" in the shape tables");
      out = RolledShapeOutline(*found);
      if (!out.refusal.empty()) return refuse("the shape " + found->name + ": " + out.refusal);
      // Placed by its centroid.
      double a2 = 0, sx = 0, sy = 0;
      for (const Ring& r : out.outer) RingSums(r, a2, sx, sy);
      double h2 = 0, hx = 0, hy = 0;
      for (const Ring& r : out.inner) RingSums(r, h2, hx, hy);
      const double area2 = a2 - h2;
      const double cx = (sx - hx) / (3.0 * area2), cy = (sy - hy) / (3.0 * area2);
      for (std::vector<Ring>* rings : {&out.outer, &out.inner}) {
        for (Ring& r : *rings) {
          for (Point2& p : r) p = {p.x - cx, p.y - cy};
        }
        PlaceRings(*rings, part.mirror, part.angle, part.x, part.y);
      }
      return out;
    }
  }
  return out;
}

}  // namespace

}  // namespace qrv
