#pragma once
// Exact area properties of a region, by Green's theorem over its rings: every
// figure is a sum over the sides, so the cost is linear in the corners (the
// plastic axes add a search over the sorted corner heights, n log n).
//
// Axes x to the right, y up, in the frame of the region; lengths in inches.
// The angle of the major principal axis is in degrees counterclockwise from
// the x axis, in (-90, 90]; 0 when every axis is principal (a circle, a
// square).

#include <optional>
#include <string>
#include <vector>

#include "common/face.h"
#include "section_calc/section_region.h"

namespace qrv {

struct RegionFigures {
  double area = 0.0;
  double cx = 0.0, cy = 0.0;  // centroid
  // About the centroid: ∫(y - cy)² dA, ∫(x - cx)² dA, ∫(x - cx)(y - cy) dA.
  double ix = 0.0, iy = 0.0, ixy = 0.0;
  double i1 = 0.0, i2 = 0.0, alpha = 0.0;  // principal moments, i1 ≥ i2, and i1's axis
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;  // the material's extremes
  // Centroid to the extreme fibres, and the elastic moduli to them.
  double cTop = 0.0, cBottom = 0.0, cLeft = 0.0, cRight = 0.0;
  double sxTop = 0.0, sxBottom = 0.0, syLeft = 0.0, syRight = 0.0;
  double rx = 0.0, ry = 0.0;
  // Plastic moduli ∫|y - yp| dA and ∫|x - xp| dA about the axes that halve the area.
  double zx = 0.0, zy = 0.0, yp = 0.0, xp = 0.0;
  double ip = 0.0;  // polar moment about the centroid, ix + iy
  long corners = 0;
};

// The figures, or empty when the region has no area or a figure leaves the
// number range.
std::optional<RegionFigures> ComputeRegionFigures(const Region& region);

// What the builder shows of each figure: its key in files and JSON output
// ("A", "Ix" …), its caption ("Area" …), its unit ("in²" …), and where it is
// kept. New figures (torsion) are added as rows of their own beside these.
using FigureFace = FaceFigure<RegionFigures>;
const std::vector<FigureFace>& RegionFigureFaces();

// A figure in six significant digits with its unit: "26.5000 in²".
std::string FigureText(const FigureFace& face, const RegionFigures& figures);

}  // namespace qrv
