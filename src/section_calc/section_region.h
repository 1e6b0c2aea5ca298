#pragma once
// A plane region of material: separate pieces, each an outer ring with the
// holes inside it. Axes x to the right, y up. A ring is its corners in order,
// the last joined to the first; an outer ring runs counterclockwise, a hole
// clockwise. Pieces neither overlap nor touch along an edge.

#include <vector>

namespace qrv {

struct Point2 {
  double x = 0.0, y = 0.0;
};

using Ring = std::vector<Point2>;

struct RegionPiece {
  Ring outer;
  std::vector<Ring> holes;
};

using Region = std::vector<RegionPiece>;

}  // namespace qrv
