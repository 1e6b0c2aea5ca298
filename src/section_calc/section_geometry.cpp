// The one translation unit that includes the geometry library: its exact
// Boolean set operations on polygons with holes.

#include "section_calc/section_geometry.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_set_2.h>
#include <CGAL/Polygon_with_holes_2.h>
#include <cmath>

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
  // One simple ring of material alone is its own region.
  std::vector<const GeometryPart*> material, holes;
  for (const GeometryPart& part : parts) (part.hole ? holes : material).push_back(&part);
  if (holes.empty() && material.size() == 1 && material.front()->outer.size() == 1 &&
      material.front()->inner.empty()) {
    out.region.push_back({Oriented(material.front()->outer.front(), true), {}});
    return out;
  }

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
