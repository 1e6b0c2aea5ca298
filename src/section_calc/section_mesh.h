#pragma once
// A quality triangle mesh of a plane region, by constrained Delaunay
// refinement. The only part of the program that sees the mesher: callers get
// plain arrays.

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "section_calc/section_region.h"

namespace qrv {

struct Segment2 {
  Point2 a, b;
};

struct TriangleMesh {
  std::vector<Point2> nodes;
  std::vector<std::array<int, 3>> triangles;  // corner nodes, counterclockwise
};

enum class MeshStatus {
  Meshed,
  NoArea,     // nothing is material: no segments, or none encloses anything
  Cancelled,  // the cancel flag was set
  Failed,     // the mesher could not mesh it (message says why)
};

struct MeshResult {
  MeshStatus status = MeshStatus::NoArea;
  TriangleMesh mesh;
  std::string message;
};

// The segments of a region's rings (orientation plays no part below).
std::vector<Segment2> RegionSegments(const Region& region);

// Meshes what the segments enclose by the even-odd rule: a point is material
// when a ray from it crosses the segments an odd number of times. Segments may
// cross and overlap; a segment drawn twice (a slit) cancels; an outline with
// a point where an odd number of segments end fails, saying so. Triangles have no
// angle below about 20.7° (away from sharper input corners) and no edge longer
// than maxEdge (when > 0). A mesh that would need more than maxNodes nodes
// (a sliver far thinner than it is long, or a tiny maxEdge) fails, saying so.
// Cancellation is polled between stages.
MeshResult MeshEvenOdd(const std::vector<Segment2>& segments, double maxEdge,
                       const std::atomic<bool>* cancel = nullptr, int maxNodes = 100000);

}  // namespace qrv
