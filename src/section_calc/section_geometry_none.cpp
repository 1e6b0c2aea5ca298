// CombineParts for a build without the geometry library: a section of one
// ring of material only.

#include <algorithm>

#include "section_calc/section_geometry.h"

namespace qrv {

bool HasBooleanOperations() { return false; }

Combined CombineParts(const std::vector<GeometryPart>& parts) {
  Combined out;
  if (parts.size() != 1 || parts.front().hole || parts.front().outer.size() != 1 ||
      !parts.front().inner.empty()) {
    out.error =
        "this build of the program has no Boolean operations: only a section of one part "
        "without holes can be worked out";
    return out;
  }
  Ring ring = parts.front().outer.front();
  double a2 = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point2& p = ring[i];
    const Point2& q = ring[(i + 1) % ring.size()];
    a2 += p.x * q.y - q.x * p.y;
  }
  if (a2 < 0.0) std::reverse(ring.begin(), ring.end());
  out.region.push_back({std::move(ring), {}});
  return out;
}

}  // namespace qrv
