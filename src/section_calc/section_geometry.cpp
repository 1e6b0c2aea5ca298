// The one translation unit that includes the geometry libraries: CGAL's
// exact predicates for simple rings and sides that meet, Boost.Geometry's
// overlay for the union and difference of polygons with holes.

#include "section_calc/section_geometry.h"

// GCC warns of values inside the geometry libraries' own templates, wherever
// they are instantiated in this unit.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <algorithm>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/difference.hpp>
#include <boost/geometry/algorithms/union.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <optional>
#include <utility>

namespace qrv {
namespace {

using Inexact = CGAL::Exact_predicates_inexact_constructions_kernel;

// True when the ring has 3 or more corners, no side of length 0 and no two
// sides that cross or touch away from their shared corner.
bool Simple(const Ring& ring) {
  if (ring.size() < 3) return false;
  CGAL::Polygon_2<Inexact> polygon;
  for (const Point2& p : ring) polygon.push_back(Inexact::Point_2(p.x, p.y));
  return polygon.is_simple() && polygon.area() != 0;
}

// A ring oriented as the region asks, without the library: for the one
// material ring that needs no Boolean operation.
Ring Oriented(Ring ring, bool counterclockwise) {
  double a2 = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point2& p = ring[i];
    const Point2& q = ring[(i + 1) % ring.size()];
    a2 += p.x * q.y - q.x * p.y;
  }
  if ((a2 > 0.0) != counterclockwise) std::reverse(ring.begin(), ring.end());
  return ring;
}

struct Box {
  double x0, y0, x1, y1;
  bool Holds(const Box& b) const { return x0 <= b.x0 && y0 <= b.y0 && x1 >= b.x1 && y1 >= b.y1; }
  bool Meets(const Box& b) const { return x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1; }
};

Box BoxOf(const Ring& ring) {
  Box b{ring[0].x, ring[0].y, ring[0].x, ring[0].y};
  for (const Point2& p : ring) {
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b;
}

Box SideBox(const Point2& p, const Point2& q) {
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

// The sides of the ring whose boxes meet `box`.
std::vector<Inexact::Segment_2> SidesNear(const Ring& ring, const Box& box) {
  std::vector<Inexact::Segment_2> sides;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point2& p = ring[i];
    const Point2& q = ring[(i + 1) % ring.size()];
    if (SideBox(p, q).Meets(box)) {
      sides.emplace_back(Inexact::Point_2(p.x, p.y), Inexact::Point_2(q.x, q.y));
    }
  }
  return sides;
}

// True when no two rings meet (exact predicates). Rings far apart cost a box
// test; a ring inside another is tested only against the sides near it.
bool RingsApart(const std::vector<const Ring*>& rings, const std::vector<Box>& boxes) {
  for (std::size_t a = 0; a < rings.size(); ++a) {
    for (std::size_t b = a + 1; b < rings.size(); ++b) {
      if (!boxes[a].Meets(boxes[b])) continue;
      const std::vector<Inexact::Segment_2> near = SidesNear(*rings[a], boxes[b]);
      if (near.empty()) continue;
      for (const Inexact::Segment_2& side : SidesNear(*rings[b], boxes[a])) {
        const CGAL::Bbox_2 box = side.bbox();
        for (const Inexact::Segment_2& other : near) {
          if (CGAL::do_overlap(box, other.bbox()) && CGAL::do_intersect(side, other)) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

bool Inside(const Ring& ring, const Point2& p) {
  std::vector<Inexact::Point_2> points;
  points.reserve(ring.size());
  for (const Point2& c : ring) points.emplace_back(c.x, c.y);
  return CGAL::bounded_side_2(points.begin(), points.end(), Inexact::Point_2(p.x, p.y),
                              Inexact()) == CGAL::ON_BOUNDED_SIDE;
}

// The region without Boolean operations, where the parts' outlines are
// apart and nest simply: rings of material none inside another, each hole
// inside one ring of material, no hole inside another and no material inside
// a hole (holes outside all material take nothing away). Empty otherwise.
// Every ring is simple.
std::optional<Region> NestedRegion(const std::vector<GeometryPart>& parts) {
  std::vector<const Ring*> material, holes, all;
  for (const GeometryPart& part : parts) {
    if (part.hole) {
      if (!part.inner.empty()) return std::nullopt;
      for (const Ring& r : part.outer) holes.push_back(&r);
    } else {
      if (part.outer.size() != 1) return std::nullopt;
      material.push_back(&part.outer.front());
      for (const Ring& r : part.inner) holes.push_back(&r);
    }
  }
  all = material;
  all.insert(all.end(), holes.begin(), holes.end());
  std::vector<Box> boxes;
  for (const Ring* r : all) {
    if (r->size() < 3) return std::nullopt;
    boxes.push_back(BoxOf(*r));
  }
  if (!RingsApart(all, boxes)) return std::nullopt;
  // Apart, so one corner tells whether a whole ring lies inside another.
  const auto inside = [&](std::size_t a, std::size_t b) {
    return boxes[b].Holds(boxes[a]) && Inside(*all[b], all[a]->front());
  };
  const std::size_t m = material.size();
  Region region;
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (j != i && inside(i, j)) return std::nullopt;  // material in material or in a hole
    }
    region.push_back({Oriented(*material[i], true), {}});
  }
  for (std::size_t h = m; h < all.size(); ++h) {
    for (std::size_t j = m; j < all.size(); ++j) {
      if (j != h && inside(h, j)) return std::nullopt;  // a hole in a hole
    }
    for (std::size_t i = 0; i < m; ++i) {
      if (inside(h, i)) {
        region[i].holes.push_back(Oriented(*all[h], false));
        break;
      }
    }
  }
  return region;
}

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint, false, true>;  // outer ring counterclockwise
using BgArea = bg::model::multi_polygon<BgPolygon>;

BgPolygon BgRing(const Ring& ring) {
  BgPolygon polygon;
  auto& outer = polygon.outer();
  outer.reserve(ring.size() + 1);
  for (const Point2& p : ring) outer.emplace_back(p.x, p.y);
  outer.push_back(outer.front());
  bg::correct(polygon);
  return polygon;
}

BgArea Joined(const BgArea& a, const BgArea& b) {
  if (a.empty()) return b;
  BgArea out;
  bg::union_(a, b, out);
  return out;
}

BgArea UnionOf(const std::vector<Ring>& rings) {
  BgArea set;
  for (const Ring& ring : rings) set = Joined(set, BgArea{BgRing(ring)});
  return set;
}

BgArea Less(const BgArea& a, const BgArea& b) {
  if (a.empty() || b.empty()) return a;
  BgArea out;
  bg::difference(a, b, out);
  return out;
}

Ring FromBg(const std::vector<BgPoint>& ring) {
  Ring out;
  out.reserve(ring.size());
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) out.push_back({ring[i].x(), ring[i].y()});
  return out;
}

// True when no side of `a` meets a side of `b`, the boxes given.
bool SidesApart(const Ring& a, const Box& boxA, const Ring& b, const Box& boxB) {
  if (!boxA.Meets(boxB)) return true;
  const std::vector<Inexact::Segment_2> near = SidesNear(a, boxB);
  if (near.empty()) return true;
  for (const Inexact::Segment_2& side : SidesNear(b, boxA)) {
    const CGAL::Bbox_2 box = side.bbox();
    for (const Inexact::Segment_2& other : near) {
      if (CGAL::do_overlap(box, other.bbox()) && CGAL::do_intersect(side, other)) return false;
    }
  }
  return true;
}

// Takes the hole rings of `holes` from `area` without an overlay where each
// ring is apart from every ring of `area` and neither holds a hole or a
// piece of it: the ring then joins the piece whose material holds it, or
// takes nothing. False, `area` unchanged, where that does not hold.
bool TakeApart(BgArea& area, const BgArea& holes) {
  std::vector<Ring> rings;
  for (const BgPolygon& hole : holes) {
    if (!hole.inners().empty()) return false;
    rings.push_back(FromBg(hole.outer()));
  }
  struct Piece {
    Ring outer;
    Box box;
    std::vector<std::pair<Ring, Box>> holes;
  };
  std::vector<Piece> pieces;
  for (const BgPolygon& polygon : area) {
    Piece piece{FromBg(polygon.outer()), {}, {}};
    piece.box = BoxOf(piece.outer);
    for (const auto& inner : polygon.inners()) {
      Ring ring = FromBg(inner);
      const Box box = BoxOf(ring);
      piece.holes.emplace_back(std::move(ring), box);
    }
    pieces.push_back(std::move(piece));
  }
  std::vector<int> into(rings.size(), -1);
  for (std::size_t h = 0; h < rings.size(); ++h) {
    const Ring& ring = rings[h];
    if (ring.size() < 3) return false;
    const Box box = BoxOf(ring);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (!SidesApart(piece.outer, piece.box, ring, box)) return false;
      if (box.Holds(piece.box) && Inside(ring, piece.outer.front())) return false;
      if (!piece.box.Holds(box) || !Inside(piece.outer, ring.front())) continue;
      bool inHole = false;
      for (const auto& [inner, innerBox] : piece.holes) {
        if (!SidesApart(inner, innerBox, ring, box)) return false;
        if (box.Holds(innerBox) && Inside(ring, inner.front())) return false;
        if (innerBox.Holds(box) && Inside(inner, ring.front())) inHole = true;
      }
      if (!inHole) into[h] = static_cast<int>(i);
    }
  }
  for (std::size_t h = 0; h < rings.size(); ++h) {
    if (into[h] < 0) continue;
    auto& inners = area[static_cast<std::size_t>(into[h])].inners();
    inners.emplace_back(holes[h].outer().rbegin(), holes[h].outer().rend());
  }
  return true;
}

}  // namespace

bool HasBooleanOperations() { return true; }

Combined CombineParts(const std::vector<GeometryPart>& parts) {
  Combined out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (const std::vector<Ring>* rings : {&parts[i].outer, &parts[i].inner}) {
      for (const Ring& ring : *rings) {
        if (!Simple(ring)) {
          out.part = static_cast<int>(i);
          out.error = "its sides cross or touch one another";
          return out;
        }
      }
    }
  }
  // Outlines that are apart and nest simply need no Boolean operation.
  if (std::optional<Region> nested = NestedRegion(parts)) {
    out.region = std::move(*nested);
    return out;
  }
  std::vector<const GeometryPart*> material, holes;
  for (const GeometryPart& part : parts) (part.hole ? holes : material).push_back(&part);

  const auto partSet = [](const GeometryPart& part) {
    return Less(UnionOf(part.outer), UnionOf(part.inner));
  };
  BgArea result;
  for (const GeometryPart* part : material) result = Joined(result, partSet(*part));
  for (const GeometryPart* part : holes) {
    const BgArea set = partSet(*part);
    if (!TakeApart(result, set)) result = Less(result, set);
  }

  for (const BgPolygon& piece : result) {
    RegionPiece region{Oriented(FromBg(piece.outer()), true), {}};
    for (const auto& h : piece.inners()) region.holes.push_back(Oriented(FromBg(h), false));
    out.region.push_back(std::move(region));
  }
  return out;
}

}  // namespace qrv
