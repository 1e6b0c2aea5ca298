#pragma once
// Sections whose torsion constants are known, for the torsion tests and
// benchmarks.

#include <cmath>
#include <numbers>
#include <utility>

#include "section_calc/section_region.h"

namespace qrv::test {

// Timoshenko & Goodier, "Theory of Elasticity", 3rd ed., §109: an a × b
// rectangle (a ≥ b), J = a b³ / 3 · (1 − 192 b / (π⁵ a) Σ tanh(n π a / 2b) / n⁵), n odd.
inline double RectangleJ(double a, double b) {
  constexpr double pi = std::numbers::pi;
  if (a < b) std::swap(a, b);
  double sum = 0.0;
  for (int n = 1; n < 200; n += 2) sum += std::tanh(n * pi * a / (2.0 * b)) / std::pow(n, 5);
  return a * b * b * b / 3.0 * (1.0 - 192.0 * b / (std::pow(pi, 5) * a) * sum);
}

// A rolled I shape drawn from its dimensions, counterclockwise, its centroid
// at the origin: flanges, web and the four fillets of radius r as arcs of
// `arcSegments` segments each.
inline Ring RolledIRing(double d, double bf, double tw, double tf, double r, int arcSegments) {
  const double x = bf / 2, y = d / 2, w = tw / 2, f = d / 2 - tf;
  Ring ring;
  auto arc = [&](double cx, double cy, double from, double to) {
    for (int i = 0; i <= arcSegments; ++i) {
      const double t = (from + (to - from) * i / arcSegments) * std::numbers::pi / 180;
      ring.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
  };
  ring.push_back({-x, -y});
  ring.push_back({x, -y});
  ring.push_back({x, -f});
  arc(w + r, -f + r, 270, 180);
  arc(w + r, f - r, 180, 90);
  ring.push_back({x, f});
  ring.push_back({x, y});
  ring.push_back({-x, y});
  ring.push_back({-x, f});
  arc(-w - r, f - r, 90, 0);
  arc(-w - r, -f + r, 0, -90);
  ring.push_back({-x, -f});
  return ring;
}

}  // namespace qrv::test
