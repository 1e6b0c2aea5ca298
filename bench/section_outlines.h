#pragma once
// Outlines for the section calculator's benchmarks: regular polygons (two
// crossings per scan line) and stars (many crossings per scan line), typed
// into the calculator as a user types lines.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "section_calc/section_calc.h"

namespace qrv::bench {

struct Point {
  double x, y;
};

// Points around (5, 5) alternating between two radii: equal radii give a
// regular polygon, unequal ones a star whose spikes cross each scan line
// many times.
inline std::vector<Point> Ring(int corners, double outer, double inner) {
  std::vector<Point> points;
  for (int i = 0; i < corners; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double t = 2 * 3.141592653589793 * i / corners;
    points.push_back({5 + r * std::cos(t), 5 + r * std::sin(t)});
  }
  return points;
}

struct Outline {
  const char* name;
  std::vector<Point> points;  // a closed chain through them
};

// Loads the calculator, then types the closed chain through the outline's
// points and the iteration count.
inline void LoadOutline(SectionCalc& calc, const Outline& outline, long iterations) {
  calc.Load();
  const std::size_t count = outline.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Point& a = outline.points[i];
    const Point& b = outline.points[(i + 1) % count];
    calc.ChangeX1Text(FormatGeneral(a.x));
    calc.ChangeY1Text(FormatGeneral(a.y));
    calc.ChangeX2Text(FormatGeneral(b.x));
    calc.ChangeY2Text(FormatGeneral(b.y));
    static_cast<void>(calc.Enter());
  }
  calc.ChangeIterationsText(std::to_string(iterations));
}

}  // namespace qrv::bench
