// The one translation unit that includes the geometry library: its exact
// Boolean set operations on polygons with holes.

#include "section_calc/section_geometry.h"

// GCC warns of values inside the geometry library's own templates, wherever
// they are instantiated in this unit.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <CGAL/Arr_segment_traits_2.h>
#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_set_2.h>
#include <CGAL/Polygon_with_holes_2.h>
#include <CGAL/Surface_sweep_2_algorithms.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qrv {
namespace {

using Exact = CGAL::Exact_predicates_exact_constructions_kernel;
using Inexact = CGAL::Exact_predicates_inexact_constructions_kernel;
using Polygon = CGAL::Polygon_2<Exact>;
using PolygonWithHoles = CGAL::Polygon_with_holes_2<Exact>;
using PolygonSet = CGAL::Polygon_set_2<Exact>;

// True when the ring has 3 or more corners, no side of length 0 and no two
// sides that cross or touch away from their shared corner.
bool Simple(const Ring& ring) {
  if (ring.size() < 3) return false;
  CGAL::Polygon_2<Inexact> polygon;
  for (const Point2& p : ring) polygon.push_back(Inexact::Point_2(p.x, p.y));
  return polygon.is_simple() && polygon.area() != 0;
}

Polygon ExactPolygon(const Ring& ring) {
  Polygon polygon;
  for (const Point2& p : ring) polygon.push_back(Exact::Point_2(p.x, p.y));
  if (polygon.is_clockwise_oriented()) polygon.reverse_orientation();
  return polygon;
}

Ring ToRing(const Polygon& polygon, bool counterclockwise) {
  Ring ring;
  ring.reserve(polygon.size());
  for (auto v = polygon.vertices_begin(); v != polygon.vertices_end(); ++v) {
    ring.push_back({CGAL::to_double(v->x()), CGAL::to_double(v->y())});
  }
  const bool ccw = polygon.orientation() == CGAL::COUNTERCLOCKWISE;
  if (ccw != counterclockwise) std::reverse(ring.begin(), ring.end());
  return ring;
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

// True when every ring is simple and no two rings meet (exact predicates).
// Rings far apart cost a box test; a ring inside another is tested only
// against the sides near it.
bool RingsApart(const std::vector<const Ring*>& rings, const std::vector<Box>& boxes) {
  for (const Ring* ring : rings) {
    if (!Simple(*ring)) return false;
  }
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

PolygonSet Union(const std::vector<Ring>& rings) {
  std::vector<Polygon> polygons;
  polygons.reserve(rings.size());
  for (const Ring& ring : rings) polygons.push_back(ExactPolygon(ring));
  PolygonSet set;
  if (polygons.size() == 1) {
    set.insert(polygons.front());
  } else {
    set.join(polygons.begin(), polygons.end());
  }
  return set;
}

}  // namespace

bool HasBooleanOperations() { return true; }

Combined CombineParts(const std::vector<GeometryPart>& parts) {
  Combined out;
  // Outlines that are apart and nest simply need no Boolean operation.
  if (std::optional<Region> nested = NestedRegion(parts)) {
    out.region = std::move(*nested);
    return out;
  }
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
  std::vector<const GeometryPart*> material, holes;
  for (const GeometryPart& part : parts) (part.hole ? holes : material).push_back(&part);

  const auto partSet = [](const GeometryPart& part) {
    PolygonSet set = Union(part.outer);
    if (!part.inner.empty()) set.difference(Union(part.inner));
    return set;
  };
  PolygonSet result;
  for (const GeometryPart* part : material) result.join(partSet(*part));
  for (const GeometryPart* part : holes) result.difference(partSet(*part));

  std::vector<PolygonWithHoles> pieces;
  pieces.reserve(result.number_of_polygons_with_holes());
  result.polygons_with_holes(std::back_inserter(pieces));
  for (const PolygonWithHoles& piece : pieces) {
    if (piece.is_unbounded()) continue;
    RegionPiece region{ToRing(piece.outer_boundary(), true), {}};
    for (auto h = piece.holes_begin(); h != piece.holes_end(); ++h) {
      region.holes.push_back(ToRing(*h, false));
    }
    out.region.push_back(std::move(region));
  }
  return out;
}

}  // namespace qrv
