#pragma once
// Boolean operations on the outlines of a section's parts: the union of the
// material, less the union of the holes. The only place that sees the
// geometry library; without it (a build that leaves it out) every
// combination is refused.

#include <string>
#include <vector>

#include "section_calc/section_region.h"

namespace qrv {

// One part's outline: its material is the union of `outer` less the union
// of `inner` (a hollow shape); rings run either way round.
struct GeometryPart {
  std::vector<Ring> outer, inner;
  bool hole = false;  // taken away from the material of every other part
};

struct Combined {
  Region region;
  // Where the combination failed: the part (from 0) whose ring crosses
  // itself, and why; -1 and empty when it held.
  int part = -1;
  std::string error;
};

// The material of the parts. Cost: O(n log n) in the corners n where the
// outlines meet in few points.
Combined CombineParts(const std::vector<GeometryPart>& parts);

// False in a build without the geometry library.
bool HasBooleanOperations();

}  // namespace qrv
