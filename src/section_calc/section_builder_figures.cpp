#include "section_calc/section_builder_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Figures below this fraction of their natural scale are rounding noise of an exact zero.
constexpr double kNoise = 1e-11;

// A side from (x0, y0) to (x1, y1), in the frame of the sums.
struct Side {
  double x0, y0, x1, y1;
};

std::vector<Side> Sides(const Region& region, double ox, double oy, bool transposed) {
  std::vector<Side> sides;
  const auto add = [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point2& p = ring[i];
      const Point2& q = ring[(i + 1) % ring.size()];
      if (transposed) {
        sides.push_back({p.y - oy, p.x - ox, q.y - oy, q.x - ox});
      } else {
        sides.push_back({p.x - ox, p.y - oy, q.x - ox, q.y - oy});
      }
    }
  };
  for (const RegionPiece& piece : region) {
    add(piece.outer);
    for (const Ring& hole : piece.holes) add(hole);
  }
  return sides;
}

double XAt(const Side& s, double y) { return s.x0 + (s.x1 - s.x0) * ((y - s.y0) / (s.y1 - s.y0)); }

// ∮ x dY over the sides' parts below the height y: the area below y, by Green's theorem
// (the cut along y adds nothing to ∮ x dY).
double AreaBelow(const std::vector<Side>& sides, double y) {
  double sum = 0.0;
  for (const Side& s : sides) {
    if (s.y0 == s.y1) continue;
    if (s.y0 <= y && s.y1 <= y) {
      sum += 0.5 * (s.x0 + s.x1) * (s.y1 - s.y0);
    } else if (s.y0 < y || s.y1 < y) {
      const double xc = XAt(s, y);
      sum += s.y0 < y ? 0.5 * (s.x0 + xc) * (y - s.y0) : 0.5 * (xc + s.x1) * (s.y1 - y);
    }
  }
  return sum;
}

// ∫ x(Y) |Y - axis| dY from (xa, ya) to (xb, yb), which lie on one side of the axis:
// Simpson's rule is exact for the quadratic.
double Piece(double xa, double ya, double xb, double yb, double axis) {
  const double xm = 0.5 * (xa + xb), ym = 0.5 * (ya + yb);
  return (yb - ya) / 6.0 *
         (xa * std::fabs(ya - axis) + 4.0 * xm * std::fabs(ym - axis) + xb * std::fabs(yb - axis));
}

// The height that halves the area and ∫|y - axis| dA about it. The area below
// a height grows with it, so bisections over the sorted corner heights (each
// step one pass over the sides) find the band holding the axis; in it the
// area grows as a quadratic.
double PlasticModulus(const std::vector<Side>& sides, double& axis) {
  std::vector<double> heights;
  heights.reserve(sides.size());
  for (const Side& s : sides) heights.push_back(s.y0);
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  const double total = AreaBelow(sides, heights.back());
  const double sign = total < 0.0 ? -1.0 : 1.0;  // a transposed region runs clockwise
  const double half = 0.5 * std::fabs(total);
  const auto below = [&](double y) { return sign * AreaBelow(sides, y); };
  // The first height with half the area below it, and the last: apart where
  // a gap free of material halves the area, and then the axis runs along
  // the middle of the gap.
  const double tolerance = 1e-12 * std::fabs(total);
  const auto first = std::partition_point(heights.begin(), heights.end(),
                                          [&](double y) { return below(y) < half - tolerance; });
  const auto last = std::partition_point(heights.begin(), heights.end(),
                                         [&](double y) { return below(y) <= half + tolerance; });
  if (first < last) {
    axis = 0.5 * (*first + *(last - 1));
  } else {
    // In the band from the last height below to the first above, the area
    // below y0 + t (y1 - y0) is a0 + b t + c t² for t in [0, 1].
    const double y0 = *(first - 1), y1 = *first;
    const double a0 = below(y0), am = below(0.5 * (y0 + y1)), a1 = below(y1);
    const double b = 4.0 * am - 3.0 * a0 - a1, c = 2.0 * a1 + 2.0 * a0 - 4.0 * am;
    const double need = half - a0;
    double t = 0.0;
    if (std::fabs(c) <= 1e-14 * std::fabs(b)) {
      t = b != 0.0 ? need / b : 0.0;
    } else {
      // The root in [0, 1], written without cancellation.
      const double root = std::sqrt(std::max(0.0, b * b + 4.0 * c * need));
      t = b + root != 0.0 ? 2.0 * need / (b + root) : 0.0;
    }
    axis = y0 + std::clamp(t, 0.0, 1.0) * (y1 - y0);
  }

  double z = 0.0;
  for (const Side& s : sides) {
    if (s.y0 == s.y1) continue;
    if ((s.y0 - axis) * (s.y1 - axis) < 0.0) {
      const double xc = XAt(s, axis);
      z += Piece(s.x0, s.y0, xc, axis, axis) + Piece(xc, axis, s.x1, s.y1, axis);
    } else {
      z += Piece(s.x0, s.y0, s.x1, s.y1, axis);
    }
  }
  return sign * z;
}

double Clean(double value, double scale) {
  return std::fabs(value) <= kNoise * scale ? 0.0 : value;
}

std::vector<FigureFace> MakeFaces() {
  return {
      {"A", "Area", "in²", &RegionFigures::area},
      {"cx", "Centroid, x", "in", &RegionFigures::cx},
      {"cy", "Centroid, y", "in", &RegionFigures::cy},
      {"Ix", "Ix, about the centroid", "in⁴", &RegionFigures::ix},
      {"Iy", "Iy, about the centroid", "in⁴", &RegionFigures::iy},
      {"Ixy", "Ixy, about the centroid", "in⁴", &RegionFigures::ixy},
      {"I1", "I1 (major principal)", "in⁴", &RegionFigures::i1},
      {"I2", "I2 (minor principal)", "in⁴", &RegionFigures::i2},
      {"alpha", "Angle of the I1 axis", "degrees", &RegionFigures::alpha},
      {"cTop", "Centroid to top fibre", "in", &RegionFigures::cTop},
      {"cBottom", "Centroid to bottom fibre", "in", &RegionFigures::cBottom},
      {"cLeft", "Centroid to left fibre", "in", &RegionFigures::cLeft},
      {"cRight", "Centroid to right fibre", "in", &RegionFigures::cRight},
      {"SxTop", "Sx, top", "in³", &RegionFigures::sxTop},
      {"SxBottom", "Sx, bottom", "in³", &RegionFigures::sxBottom},
      {"SyLeft", "Sy, left", "in³", &RegionFigures::syLeft},
      {"SyRight", "Sy, right", "in³", &RegionFigures::syRight},
      {"rx", "rx", "in", &RegionFigures::rx},
      {"ry", "ry", "in", &RegionFigures::ry},
      {"Zx", "Zx (plastic)", "in³", &RegionFigures::zx},
      {"yp", "Plastic neutral axis, y", "in", &RegionFigures::yp},
      {"Zy", "Zy (plastic)", "in³", &RegionFigures::zy},
      {"xp", "Plastic neutral axis, x", "in", &RegionFigures::xp},
      {"Ip", "Ip = Ix + Iy (polar)", "in⁴", &RegionFigures::ip},
  };
}

}  // namespace

std::optional<RegionFigures> ComputeRegionFigures(const Region& region) {
  RegionFigures f;
  f.xMin = f.yMin = std::numeric_limits<double>::infinity();
  f.xMax = f.yMax = -std::numeric_limits<double>::infinity();
  for (const RegionPiece& piece : region) {
    for (const Point2& p : piece.outer) {
      f.xMin = std::min(f.xMin, p.x);
      f.xMax = std::max(f.xMax, p.x);
      f.yMin = std::min(f.yMin, p.y);
      f.yMax = std::max(f.yMax, p.y);
    }
    f.corners += static_cast<long>(piece.outer.size());
    for (const Ring& hole : piece.holes) f.corners += static_cast<long>(hole.size());
  }
  if (f.corners < 3 || !std::isfinite(f.xMax - f.xMin) || !std::isfinite(f.yMax - f.yMin)) {
    return std::nullopt;
  }
  const double width = f.xMax - f.xMin, height = f.yMax - f.yMin;

  // Sums about the middle of the extremes keep their digits far from the origin.
  const double ox = 0.5 * (f.xMin + f.xMax), oy = 0.5 * (f.yMin + f.yMax);
  std::vector<Side> sides = Sides(region, ox, oy, false);
  double a2 = 0.0, sx6 = 0.0, sy6 = 0.0;
  for (const Side& s : sides) {
    const double cross = s.x0 * s.y1 - s.x1 * s.y0;
    a2 += cross;
    sx6 += (s.x0 + s.x1) * cross;
    sy6 += (s.y0 + s.y1) * cross;
  }
  const double area = a2 / 2.0;
  if (!std::isfinite(area) || !(area > kNoise * width * height)) return std::nullopt;
  const double xc = sx6 / (3.0 * a2), yc = sy6 / (3.0 * a2);

  double ix12 = 0.0, iy12 = 0.0, ixy24 = 0.0;
  for (const Side& side : sides) {
    const double x0 = side.x0 - xc, y0 = side.y0 - yc, x1 = side.x1 - xc, y1 = side.y1 - yc;
    const double cross = x0 * y1 - x1 * y0;
    ix12 += (y0 * y0 + y0 * y1 + y1 * y1) * cross;
    iy12 += (x0 * x0 + x0 * x1 + x1 * x1) * cross;
    ixy24 += (x0 * y1 + 2.0 * x0 * y0 + 2.0 * x1 * y1 + x1 * y0) * cross;
  }
  f.area = area;
  f.cx = Clean(xc + ox, width);
  f.cy = Clean(yc + oy, height);
  f.ix = ix12 / 12.0;
  f.iy = iy12 / 12.0;
  f.ixy = Clean(ixy24 / 24.0, f.ix + f.iy);

  const double mean = (f.ix + f.iy) / 2.0;
  const double radius = std::hypot((f.ix - f.iy) / 2.0, f.ixy);
  f.i1 = mean + radius;
  f.i2 = std::max(0.0, mean - radius);
  if (radius > kNoise * mean) {
    // The moment about the axis at θ is Ix cos²θ + Iy sin²θ − Ixy sin 2θ.
    f.alpha = 0.5 * std::atan2(-2.0 * f.ixy, f.ix - f.iy) * 180.0 / kPi + 0.0;  // never -0
    if (f.alpha <= -90.0) f.alpha += 180.0;
  }

  f.cTop = f.yMax - (yc + oy);
  f.cBottom = (yc + oy) - f.yMin;
  f.cLeft = (xc + ox) - f.xMin;
  f.cRight = f.xMax - (xc + ox);
  f.sxTop = f.ix / f.cTop;
  f.sxBottom = f.ix / f.cBottom;
  f.syLeft = f.iy / f.cLeft;
  f.syRight = f.iy / f.cRight;
  f.rx = std::sqrt(f.ix / area);
  f.ry = std::sqrt(f.iy / area);

  double axis = 0.0;
  f.zx = PlasticModulus(sides, axis);
  f.yp = Clean(axis + oy, height);
  f.zy = PlasticModulus(Sides(region, ox, oy, true), axis);
  f.xp = Clean(axis + ox, width);
  f.ip = f.ix + f.iy;

  for (const FigureFace& face : RegionFigureFaces()) {
    if (!std::isfinite(f.*face.value)) return std::nullopt;
  }
  return f;
}

const std::vector<FigureFace>& RegionFigureFaces() {
  static const std::vector<FigureFace> faces = MakeFaces();
  return faces;
}

std::string FigureText(const FigureFace& face, const RegionFigures& figures) {
  return FormatSignificant(figures.*face.value) + " " + std::string(face.unit);
}

}  // namespace qrv
