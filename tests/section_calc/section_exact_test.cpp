#include "section_calc/section_exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRelative = 1e-9;

struct Point {
  double x, y;
};

// A closed chain through the points.
std::vector<Line> Chain(const std::vector<Point>& points) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    lines.push_back({a.x, a.y, b.x, b.y});
  }
  return lines;
}

std::vector<Line> Join(std::vector<Line> a, const std::vector<Line>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Line> Rectangle(double x, double y, double b, double h) {
  return Chain({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}});
}

// The figures a case checks; a figure left out is not checked.
struct Expected {
  const char* figure;
  ExactFigure which;
  double value;
};

// Each figure within kRelative of its value; a zero value within kRelative of `scale`.
void ExpectFigures(const std::string& name, const ExactSection& s,
                   const std::vector<Expected>& expected, double scale) {
  ASSERT_EQ(s.status, ExactStatus::Closed) << name;
  for (const Expected& e : expected) {
    const double tolerance = kRelative * (e.value != 0.0 ? std::fabs(e.value) : scale);
    EXPECT_NEAR(FigureValue(s, e.which), e.value, tolerance) << name << ": " << e.figure;
  }
}

// Every figure of a b × h rectangle with its top left corner at (x, y).
std::vector<Expected> RectangleFigures(double x, double y, double b, double h) {
  const double ix = b * h * h * h / 12, iy = h * b * b * b / 12;
  return {{"A = bh", ExactFigure::Area, b * h},
          {"X of CG", ExactFigure::Xcg, x + b / 2},
          {"Y of CG", ExactFigure::Ycg, y + h / 2},
          {"IX = bh³/12", ExactFigure::IX, ix},
          {"IY = hb³/12", ExactFigure::IY, iy},
          {"IXY", ExactFigure::IXY, 0.0},
          {"C, top", ExactFigure::CTop, h / 2},
          {"C, bottom", ExactFigure::CBottom, h / 2},
          {"C, left", ExactFigure::CLeft, b / 2},
          {"C, right", ExactFigure::CRight, b / 2},
          {"SX = bh²/6", ExactFigure::SXTop, b * h * h / 6},
          {"SX bottom", ExactFigure::SXBottom, b * h * h / 6},
          {"SY = hb²/6", ExactFigure::SYLeft, h * b * b / 6},
          {"SY right", ExactFigure::SYRight, h * b * b / 6},
          {"Rx = h/√12", ExactFigure::Rx, h / std::sqrt(12.0)},
          {"Ry = b/√12", ExactFigure::Ry, b / std::sqrt(12.0)},
          {"I1", ExactFigure::I1, std::max(ix, iy)},
          {"I2", ExactFigure::I2, std::min(ix, iy)},
          {"angle", ExactFigure::Angle, ix >= iy ? 0.0 : 90.0},
          {"ZX = bh²/4", ExactFigure::ZX, b * h * h / 4},
          {"ZY = hb²/4", ExactFigure::ZY, h * b * b / 4},
          {"ZX/SX", ExactFigure::ShapeX, 1.5},
          {"ZY/SY", ExactFigure::ShapeY, 1.5},
          {"IX + IY", ExactFigure::Polar, ix + iy}};
}

// ---- Closed forms ----

TEST(ExactSection, RectanglesAnywhereGiveTheirClosedForms) {
  struct Case {
    const char* name;
    double x, y, b, h;
  };
  const Case cases[] = {
      {"6 x 4 at (2, 2)", 2, 2, 6, 4},
      {"4 x 2 at the origin", 0, 0, 4, 2},
      {"tall 1 x 9", 4, 0.5, 1, 9},
      {"in metres, 0.3 x 0.5", 1, 1, 0.3, 0.5},
      {"in millimetres, 300 x 500", 100, 200, 300, 500},
      {"partly at negative coordinates", -3, -1.5, 5, 2.5},
      {"far from the origin", 1e6, 2e6, 3, 7},
      {"tiny", 1e-6, 2e-6, 3e-7, 1e-7},
  };
  for (const Case& c : cases) {
    ExpectFigures(c.name, ComputeExactSection(Rectangle(c.x, c.y, c.b, c.h)),
                  RectangleFigures(c.x, c.y, c.b, c.h), c.b * c.h * (c.b * c.b + c.h * c.h));
  }
}

TEST(ExactSection, TheDirectionAndStartOfTheChainDoNotMatter) {
  const std::vector<Expected> expected = RectangleFigures(2, 2, 6, 4);
  const std::vector<std::vector<Point>> chains = {
      {{8, 6}, {8, 2}, {2, 2}, {2, 6}},  // the other way round, from another corner
      {{2, 6}, {8, 6}, {8, 2}, {2, 2}},
  };
  for (const auto& chain : chains)
    ExpectFigures("reordered", ComputeExactSection(Chain(chain)), expected, 1e3);
  // Lines in any order, each drawn either way.
  const std::vector<Line> shuffled = {{8, 2, 8, 6}, {2, 2, 8, 2}, {2, 2, 2, 6}, {8, 6, 2, 6}};
  ExpectFigures("shuffled", ComputeExactSection(shuffled), expected, 1e3);
}

TEST(ExactSection, ARightTriangleHasItsMomentsAboutTheCentroid) {
  // Right angle at the top left (1, 2), legs b along x and h down along y.
  const double b = 6, h = 3;
  const ExactSection s = ComputeExactSection(Chain({{1, 2}, {1 + b, 2}, {1, 2 + h}}));
  ExpectFigures("triangle", s,
                {{"A = bh/2", ExactFigure::Area, b * h / 2},
                 {"X of CG", ExactFigure::Xcg, 1 + b / 3},
                 {"Y of CG", ExactFigure::Ycg, 2 + h / 3},
                 {"IX = bh³/36", ExactFigure::IX, b * h * h * h / 36},
                 {"IY = hb³/36", ExactFigure::IY, h * b * b * b / 36},
                 {"IXY = -b²h²/72", ExactFigure::IXY, -b * b * h * h / 72},
                 {"C, top", ExactFigure::CTop, h / 3},
                 {"C, bottom", ExactFigure::CBottom, 2 * h / 3},
                 {"SX, top", ExactFigure::SXTop, b * h * h / 12},
                 {"SX, bottom", ExactFigure::SXBottom, b * h * h / 24},
                 // The area above y halves at y = h (1 - 1/√2) below the top.
                 {"ZX", ExactFigure::ZX, b * h * h * (2 - std::sqrt(2.0)) / 6},
                 {"IX + IY", ExactFigure::Polar, b * h * (b * b + h * h) / 36}},
                100);
  EXPECT_NEAR(s.yPlastic, 2 + h * (1 - 1 / std::sqrt(2.0)), 1e-12);
}

// An outer B × H box around a centred b × h hole, as the figures expect them.
std::vector<Expected> BoxFigures(double B, double H, double b, double h) {
  return {{"A", ExactFigure::Area, B * H - b * h},
          {"X of CG", ExactFigure::Xcg, B / 2},
          {"Y of CG", ExactFigure::Ycg, H / 2},
          {"IX", ExactFigure::IX, (B * H * H * H - b * h * h * h) / 12},
          {"IY", ExactFigure::IY, (H * B * B * B - h * b * b * b) / 12},
          {"IXY", ExactFigure::IXY, 0.0},
          {"SX", ExactFigure::SXTop, (B * H * H * H - b * h * h * h) / (6 * H)},
          {"ZX", ExactFigure::ZX, (B * H * H - b * h * h) / 4},
          {"ZY", ExactFigure::ZY, (H * B * B - h * b * b) / 4}};
}

TEST(ExactSection, AHollowBoxDrawnAsTwoChainsOrWithASlit) {
  // 10 x 8 outside, 6 x 4 inside, centred: the hole spans x 2 … 8, y 2 … 6.
  const std::vector<Expected> expected = BoxFigures(10, 8, 6, 4);
  ExpectFigures("nested, drawn the same way round",
                ComputeExactSection(Join(Rectangle(0, 0, 10, 8), Rectangle(2, 2, 6, 4))), expected,
                1e4);
  ExpectFigures(
      "nested, hole drawn the other way",
      ComputeExactSection(Join(Rectangle(0, 0, 10, 8), Chain({{2, 2}, {2, 6}, {8, 6}, {8, 2}}))),
      expected, 1e4);
  // One chain: round the outside to the middle of the left side, along the
  // slit to the hole, round the hole, back along the slit.
  ExpectFigures("one chain with a slit",
                ComputeExactSection(Chain({{0, 0},
                                           {10, 0},
                                           {10, 8},
                                           {0, 8},
                                           {0, 4},
                                           {2, 4},
                                           {2, 2},
                                           {8, 2},
                                           {8, 6},
                                           {2, 6},
                                           {2, 4},
                                           {0, 4}})),
                expected, 1e4);
}

// An I shape of plates: flanges bf × tf, web tw, depth d.
struct IShape {
  double bf, tf, tw, d;
  double ix() const { return (bf * d * d * d - (bf - tw) * std::pow(d - 2 * tf, 3)) / 12; }
  double iy() const { return (2 * tf * bf * bf * bf + (d - 2 * tf) * tw * tw * tw) / 12; }
  double zx() const { return bf * tf * (d - tf) + tw * (d - 2 * tf) * (d - 2 * tf) / 4; }
  double zy() const { return tf * bf * bf / 2 + (d - 2 * tf) * tw * tw / 4; }
};

TEST(ExactSection, AnIShapeOfPlatesHasThePublishedPlasticModulus) {
  const IShape w{7.0, 0.5, 0.4, 24.0};
  const double web = (w.bf - w.tw) / 2, x0 = 1, y0 = 0.5;
  const std::vector<Expected> expected = {
      {"A", ExactFigure::Area, 2 * w.bf * w.tf + (w.d - 2 * w.tf) * w.tw},
      {"Y of CG", ExactFigure::Ycg, y0 + w.d / 2},
      {"IX", ExactFigure::IX, w.ix()},
      {"IY", ExactFigure::IY, w.iy()},
      {"ZX = bf tf (d - tf) + tw (d - 2tf)²/4", ExactFigure::ZX, w.zx()},
      {"ZY", ExactFigure::ZY, w.zy()},
      {"ZX/SX", ExactFigure::ShapeX, w.zx() / (w.ix() / (w.d / 2))}};
  const double x = x0, y = y0, l = x0 + web, r = x0 + web + w.tw, e = x0 + w.bf;
  const std::vector<Line> outline = Chain({{x, y},
                                           {e, y},
                                           {e, y + w.tf},
                                           {r, y + w.tf},
                                           {r, y + w.d - w.tf},
                                           {e, y + w.d - w.tf},
                                           {e, y + w.d},
                                           {x, y + w.d},
                                           {x, y + w.d - w.tf},
                                           {l, y + w.d - w.tf},
                                           {l, y + w.tf},
                                           {x, y + w.tf}});
  ExpectFigures("one outline", ComputeExactSection(outline), expected, 1e4);
  // Three plates drawn as rectangles, touching along coincident lines.
  const std::vector<Line> plates =
      Join(Join(Rectangle(x, y, w.bf, w.tf), Rectangle(l, y + w.tf, w.tw, w.d - 2 * w.tf)),
           Rectangle(x, y + w.d - w.tf, w.bf, w.tf));
  ExpectFigures("three plates", ComputeExactSection(plates), expected, 1e4);
}

TEST(ExactSection, ARegularHundredGonIsTheCircleWithThePolygonsOwnCorrection) {
  const int n = 100;
  const double R = 4.5, cx = 5, cy = 5, a = 2 * kPi / n;
  std::vector<Point> corners;
  for (int k = 0; k < n; ++k)
    corners.push_back({cx + R * std::cos(k * a), cy - R * std::sin(k * a)});
  // Triangles from the centre: area R² sin(a)/2 each, polar moment about the
  // centre R⁴ sin(a) (2 + cos a) / 12 each. As n grows, n sin(a) → 2π and
  // (2 + cos a)/12 → 1/4: the circle's πR² and πR⁴/4 about a diameter.
  const double area = n * R * R * std::sin(a) / 2;
  const double inertia = n * std::pow(R, 4) * std::sin(a) * (2 + std::cos(a)) / 24;
  // The half above the centre, triangle by triangle: the area times the
  // height of its centroid, (R sin θk + R sin θk+1) / 3; the circle's is 2R³/3.
  double halfMoment = 0;
  for (int k = 0; k < n / 2; ++k) {
    halfMoment += R * R * std::sin(a) / 2 * R * (std::sin(k * a) + std::sin((k + 1) * a)) / 3;
  }
  const ExactSection s = ComputeExactSection(Chain(corners));
  ExpectFigures("100-gon", s,
                {{"A", ExactFigure::Area, area},
                 {"X of CG", ExactFigure::Xcg, cx},
                 {"Y of CG", ExactFigure::Ycg, cy},
                 {"IX", ExactFigure::IX, inertia},
                 {"IY", ExactFigure::IY, inertia},
                 {"IXY", ExactFigure::IXY, 0.0},
                 {"I1", ExactFigure::I1, inertia},
                 {"I2", ExactFigure::I2, inertia},
                 {"every axis principal", ExactFigure::Angle, 0.0},
                 {"ZX", ExactFigure::ZX, 2 * halfMoment},
                 {"ZY", ExactFigure::ZY, 2 * halfMoment},
                 {"J", ExactFigure::Polar, 2 * inertia}},
                1e4);
  // Below the circle's figures by the polygon's correction, about a²/6 for
  // the area, a²/3 for the moment and a²/4 for the plastic modulus.
  EXPECT_NEAR(s.area / (kPi * R * R), 1 - a * a / 6, 1e-6);
  EXPECT_NEAR(s.ix / (kPi * std::pow(R, 4) / 4), 1 - a * a / 3, 1e-6);
  EXPECT_NEAR(s.zx / (4 * R * R * R / 3), 1 - a * a / 4, 1e-6);
}

TEST(ExactSection, ARotatedRectangleKeepsItsPrincipalMomentsAndTurnsItsAxis) {
  // A 2 × 6 rectangle, standing: its major axis (IX = 36) runs along its
  // width. Turned counterclockwise as drawn by θ (y grows downward, so its
  // width runs along (cos θ, -sin θ)), the major axis turns with it.
  const double b = 2, h = 6;
  struct Case {
    double turn, angle;  // degrees; an axis at 120° is the axis at -60°
  };
  for (const Case c : {Case{0, 0}, {30, 30}, {-50, -50}, {120, -60}, {90, 90}, {17.5, 17.5}}) {
    const double t = c.turn * kPi / 180, ux = std::cos(t), uy = -std::sin(t), vx = std::sin(t),
                 vy = std::cos(t);
    std::vector<Point> corners;
    for (const Point p :
         {Point{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}}) {
      corners.push_back({5 + p.x * ux + p.y * vx, 5 + p.x * uy + p.y * vy});
    }
    ExpectFigures("turned " + std::to_string(c.turn), ComputeExactSection(Chain(corners)),
                  {{"A", ExactFigure::Area, b * h},
                   {"I1 = bh³/12", ExactFigure::I1, b * h * h * h / 12},
                   {"I2 = hb³/12", ExactFigure::I2, h * b * b * b / 12},
                   {"angle", ExactFigure::Angle, c.angle},
                   {"IX + IY", ExactFigure::Polar, b * h * (b * b + h * h) / 12}},
                  100);
  }
}

// ---- What users draw ----

TEST(ExactSection, SelfCrossingAndSharedCornersFollowTheEvenOddRule) {
  // A bow tie drawn as one chain: two triangles meeting at (2, 2).
  const ExactSection tie = ComputeExactSection(Chain({{0, 0}, {4, 4}, {4, 0}, {0, 4}}));
  ExpectFigures("bow tie", tie,
                {{"A", ExactFigure::Area, 8},
                 {"X of CG", ExactFigure::Xcg, 2},
                 {"Y of CG", ExactFigure::Ycg, 2},
                 {"IX = 2 ∫ w³/12 dx", ExactFigure::IX, 16.0 / 3},
                 {"IY = 2 ∫ (2 - x)² w dx", ExactFigure::IY, 16},
                 {"ZX", ExactFigure::ZX, 16.0 / 3}},
                100);
  // Two squares sharing a corner, where four lines meet: top left and bottom
  // right, so the major axis runs up to the right at 45°.
  const ExactSection corner =
      ComputeExactSection(Join(Rectangle(0, 0, 2, 2), Rectangle(2, 2, 2, 2)));
  ExpectFigures("squares at a shared corner", corner,
                {{"A", ExactFigure::Area, 8},
                 {"IX", ExactFigure::IX, 32.0 / 3},
                 {"IXY = Σ A dx dy", ExactFigure::IXY, 8},
                 {"I1", ExactFigure::I1, 56.0 / 3},
                 {"I2 = 2 × 2⁴/12", ExactFigure::I2, 8.0 / 3},
                 {"angle", ExactFigure::Angle, 45}},
                100);
  // Overlapping squares: where both cover, the crossings pair out, so the
  // overlap is a hole. 3 x 3 squares overlapping in a 1 x 1 square.
  const ExactSection overlap =
      ComputeExactSection(Join(Rectangle(0, 0, 3, 3), Rectangle(2, 2, 3, 3)));
  ExpectFigures("overlapping squares", overlap, {{"A = 9 + 9 - 2", ExactFigure::Area, 16}}, 100);
}

TEST(ExactSection, AnLShapeHasItsWorkedFiguresAndPrincipalAxes) {
  // A 1 × 6 leg down the left and a 4 × 1 foot to its right at the bottom.
  const ExactSection l =
      ComputeExactSection(Chain({{0, 0}, {1, 0}, {1, 5}, {5, 5}, {5, 6}, {0, 6}}));
  // Parts: A = 6 at (0.5, 3) and A = 4 at (3, 5.5); centroid (1.5, 4).
  // IX = 18 + 6·1² + 4/12 + 4·1.5², IY = 0.5 + 6·1² + 64/12 + 4·1.5², IXY = 6·1·1 + 4·1.5·1.5.
  // I1,2 = 27.0833 ± √(6.25² + 15²) = 27.0833 ± 16.25; tan 2φ = 2·15 / 12.5, so tan φ = 2/3.
  // ZX: y = 5 halves the area, 1·5²/2 + 5·1²/2; ZY: x = 5/6 halves it,
  // 6·(5/6)²/2 + 6·(1/6)²/2 + ((25/6)² - (1/6)²)/2.
  ExpectFigures("L shape", l,
                {{"A", ExactFigure::Area, 10},
                 {"X of CG", ExactFigure::Xcg, 1.5},
                 {"Y of CG", ExactFigure::Ycg, 4},
                 {"IX", ExactFigure::IX, 100.0 / 3},
                 {"IY", ExactFigure::IY, 125.0 / 6},
                 {"IXY", ExactFigure::IXY, 15},
                 {"C, top", ExactFigure::CTop, 4},
                 {"C, right", ExactFigure::CRight, 3.5},
                 {"SX, top", ExactFigure::SXTop, 100.0 / 12},
                 {"SY, right", ExactFigure::SYRight, 125.0 / 21},
                 {"I1", ExactFigure::I1, 130.0 / 3},
                 {"I2", ExactFigure::I2, 65.0 / 6},
                 {"angle = atan(2/3)", ExactFigure::Angle, std::atan2(2.0, 3.0) * 180 / kPi},
                 {"ZX", ExactFigure::ZX, 15},
                 {"ZY", ExactFigure::ZY, 65.0 / 6},
                 {"IX + IY", ExactFigure::Polar, 325.0 / 6}},
                100);
  EXPECT_NEAR(l.yPlastic, 5, 1e-12);
  EXPECT_NEAR(l.xPlastic, 5.0 / 6, 1e-12);
}

TEST(ExactSection, CoincidentEdgesOfSquaresSideBySideJoinThem) {
  // Each shared edge is drawn twice, once by each square: its two crossings
  // coincide and pair out, leaving the two squares as one rectangle.
  struct Case {
    const char* name;
    std::vector<Line> lines;
    double x, y, b, h;
  };
  const Case cases[] = {
      {"side by side: a shared vertical edge", Join(Rectangle(1, 1, 2, 3), Rectangle(3, 1, 2, 3)),
       1, 1, 4, 3},
      {"one on the other: a shared horizontal edge",
       Join(Rectangle(1, 1, 2, 3), Rectangle(1, 4, 2, 3)), 1, 1, 2, 6},
      {"the shared edge drawn each way",
       Join(Chain({{1, 1}, {3, 1}, {3, 4}, {1, 4}}), Chain({{3, 4}, {5, 4}, {5, 1}, {3, 1}})), 1, 1,
       4, 3},
  };
  for (const Case& c : cases) {
    ExpectFigures(c.name, ComputeExactSection(c.lines), RectangleFigures(c.x, c.y, c.b, c.h),
                  c.b * c.h * (c.b * c.b + c.h * c.h));
  }
  // The same line drawn twice over a closed square: its ends meet three
  // other ends each, so the outline is open there.
  std::vector<Line> doubled = Rectangle(0, 0, 2, 2);
  doubled.push_back(doubled[0]);
  EXPECT_EQ(ComputeExactSection(doubled).status, ExactStatus::NotClosed);
}

// The even-odd width of the lines on the horizontal line at y.
double EvenOddWidth(const std::vector<Line>& lines, double y) {
  std::vector<double> xs;
  for (const Line& l : lines) {
    if ((l.y1 < y) != (l.y2 < y)) xs.push_back(l.x1 + (l.x2 - l.x1) * (y - l.y1) / (l.y2 - l.y1));
  }
  std::sort(xs.begin(), xs.end());
  double width = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); i += 2) width += xs[i + 1] - xs[i];
  return width;
}

TEST(ExactSection, TangledChainsAgreeWithAFineScanAndWithThemselvesTurned) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0.0, 10.0);
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<Point> points(12);
    for (Point& p : points) p = {coordinate(random), coordinate(random)};
    const std::vector<Line> lines = Chain(points);
    const ExactSection s = ComputeExactSection(lines);
    ASSERT_EQ(s.status, ExactStatus::Closed) << trial;
    // Midpoint rule on 200000 horizontal lines: the same rule, another way.
    const int n = 200000;
    const double h = (s.yMax - s.yMin) / n;
    double area = 0, moment = 0;
    for (int i = 0; i < n; ++i) {
      const double y = s.yMin + (i + 0.5) * h;
      const double w = EvenOddWidth(lines, y);
      area += w * h;
      moment += w * h * y;
    }
    EXPECT_NEAR(s.area, area, 1e-6 * area) << trial;
    EXPECT_NEAR(s.ycg, moment / area, 1e-6 * s.yMax) << trial;
    // Turned a quarter (x, y) -> (y, -x): the vertical bands become horizontal ones.
    std::vector<Line> turned;
    for (const Line& l : lines) turned.push_back({l.y1, -l.x1, l.y2, -l.x2});
    const ExactSection t = ComputeExactSection(turned);
    ASSERT_EQ(t.status, ExactStatus::Closed) << trial;
    EXPECT_NEAR(t.area, s.area, 1e-12 * s.area) << trial;
    EXPECT_NEAR(t.ix, s.iy, 1e-11 * s.polar) << trial;
    EXPECT_NEAR(t.iy, s.ix, 1e-11 * s.polar) << trial;
    EXPECT_NEAR(t.ixy, -s.ixy, 1e-11 * s.polar) << trial;
    EXPECT_NEAR(t.zx, s.zy, 1e-11 * (s.zx + s.zy)) << trial;
    EXPECT_NEAR(t.zy, s.zx, 1e-11 * (s.zx + s.zy)) << trial;
  }
}

TEST(ExactSection, LinesThatEncloseNothingAddNothing) {
  // A zero-length line at the start, and a spur drawn out and back.
  std::vector<Line> lines = Rectangle(2, 2, 6, 4);
  lines.push_back({2, 2, 2, 2});
  lines.push_back({8, 4, 9, 3});
  lines.push_back({9, 3, 8, 4});
  const ExactSection s = ComputeExactSection(lines);
  ExpectFigures(
      "with a spur", s,
      {{"A", ExactFigure::Area, 24}, {"IX", ExactFigure::IX, 32}, {"IY", ExactFigure::IY, 72}},
      100);
  // The spur reaches x = 9, but the extreme fibres are the material's.
  EXPECT_DOUBLE_EQ(s.cRight, 3);
  EXPECT_DOUBLE_EQ(s.cTop, 2);
}

TEST(ExactSection, ExtremeFibresAreMeasuredToMaterial) {
  // A 4 × 6 rectangle from (0, 0): C = 3 and 2 each way, SX = 4·6²/6 = 24,
  // SY = 6·4²/6 = 16, ZY = 6·4²/4 = 24, so ZY / SY = 1.5; with lines that
  // enclose nothing beside it, away from the material or on it.
  const struct {
    const char* name;
    std::vector<Line> extra;
  } cases[] = {
      {"a zero-length line away from it", {{9, 9, 9, 9}}},
      {"a zero-length line left and above", {{-5, -7, -5, -7}}},
      {"a spur out and back", {{4, 3, 11, -2}, {11, -2, 4, 3}}},
      {"a line out and back away from it", {{6, 1, 9, 8}, {9, 8, 6, 1}}},
  };
  for (const auto& c : cases) {
    const ExactSection s = ComputeExactSection(Join(Rectangle(0, 0, 4, 6), c.extra));
    ExpectFigures(c.name, s,
                  {{"C, top", ExactFigure::CTop, 3},
                   {"C, bottom", ExactFigure::CBottom, 3},
                   {"C, left", ExactFigure::CLeft, 2},
                   {"C, right", ExactFigure::CRight, 2},
                   {"SX, top", ExactFigure::SXTop, 24},
                   {"SX, bottom", ExactFigure::SXBottom, 24},
                   {"SY, left", ExactFigure::SYLeft, 16},
                   {"SY, right", ExactFigure::SYRight, 16},
                   {"ZX / SX", ExactFigure::ShapeX, 1.5},
                   {"ZY / SY", ExactFigure::ShapeY, 1.5}},
                  10);
  }
}

TEST(ExactSection, EachStatusSaysWhyThereAreNoFigures) {
  struct Case {
    const char* name;
    std::vector<Line> lines;
    ExactStatus status;
    const char* note;
  };
  const Case cases[] = {
      {"no lines", {}, ExactStatus::NoLines, "No lines yet: enter or draw a closed outline."},
      {"an open chain",
       {{0, 0, 4, 0}, {4, 0, 4, 2.5}},
       ExactStatus::NotClosed,
       "The outline is not closed: 2 line ends meet no other line end, the first at the start "
       "of line 1, (0, 0)."},
      {"a line ending on another's middle", Join(Rectangle(0, 0, 4, 4), {{2, 0, 2, 1e-7}}),
       ExactStatus::NotClosed,
       "The outline is not closed: 2 line ends meet no other line end, the first at the start "
       "of line 5, (2, 0)."},
      {"closed by X and Y separately only",
       {{0, 0, 0, 5}, {0, 5, 3, 0}},
       ExactStatus::NotClosed,
       "The outline is not closed: 2 line ends meet no other line end, the first at the start "
       "of line 1, (0, 0)."},
      {"a line and its reverse",
       {{1, 1, 5, 3}, {5, 3, 1, 1}},
       ExactStatus::NoArea,
       "The outline encloses no area."},
      {"horizontal lines only",
       {{1, 1, 5, 1}, {5, 1, 1, 1}},
       ExactStatus::NoArea,
       "The outline encloses no area."},
      {"a zero-length line", {{3, 3, 3, 3}}, ExactStatus::NoArea, "The outline encloses no area."},
      {"beyond the double range", Rectangle(0, 0, 1e200, 1e200), ExactStatus::OutOfRange,
       "The outline is too large for exact figures: a value leaves the number range."},
      {"not a number",
       {{0, 0, NAN, 1}, {NAN, 1, 0, 0}},
       ExactStatus::OutOfRange,
       "The outline is too large for exact figures: a value leaves the number range."},
  };
  for (const Case& c : cases) {
    const ExactSection s = ComputeExactSection(c.lines);
    EXPECT_EQ(s.status, c.status) << c.name;
    EXPECT_EQ(ExactNote(s), c.note) << c.name;
    EXPECT_EQ(ExactLines(s), std::vector<std::string>{c.note}) << c.name;
    for (const ExactRow& row : FormatExactRows(s))
      EXPECT_EQ(row.value, "") << c.name << ": " << row.label;
  }
}

// ---- Text ----

TEST(ExactSection, RowsShowSixSignificantDigits) {
  const std::vector<std::string> expected = {
      "AREA = 24.0000",
      "X loc. of CG = 5.00000",
      "Y loc. of CG = 4.00000",
      "IX = 32.0000",
      "IY = 72.0000",
      "IXY = 0",
      "C, top = 2.00000",
      "C, bottom = 2.00000",
      "C, left = 3.00000",
      "C, right = 3.00000",
      "SX, top = 16.0000",
      "SX, bottom = 16.0000",
      "SY, left = 24.0000",
      "SY, right = 24.0000",
      "Rx = 1.15470",
      "Ry = 1.73205",
      "I1 (major) = 72.0000",
      "I2 (minor) = 32.0000",
      "Angle of I1 axis, degrees = 90.0000",
      "ZX (plastic) = 24.0000",
      "ZY (plastic) = 36.0000",
      "ZX / SX = 1.50000",
      "ZY / SY = 1.50000",
      "IX + IY (polar) = 104.000",
  };
  EXPECT_EQ(ExactLines(ComputeExactSection(Rectangle(2, 2, 6, 4))), expected);
  // A section drawn in metres keeps its digits: 0.3 x 0.5 has IX = 0.003125.
  const std::vector<ExactRow> metres =
      FormatExactRows(ComputeExactSection(Rectangle(1, 1, 0.3, 0.5)));
  ASSERT_EQ(metres.size(), static_cast<std::size_t>(kExactFigureCount));
  EXPECT_EQ(metres[static_cast<int>(ExactFigure::Area)].value, "0.150000");
  EXPECT_EQ(metres[static_cast<int>(ExactFigure::IX)].value, "0.00312500");
  EXPECT_EQ(metres[static_cast<int>(ExactFigure::SXTop)].value, "0.0125000");
}

TEST(ExactSection, TheCalculatorsLinesConvertExactly) {
  const OutlineLine lines[] = {{0.1f, 0.2f, 0.3f, 0.4f, 0.0f}, {1e-40f, -3.5f, 7.0f, 1e30f, 0.0f}};
  const std::vector<Line> converted = ToLines(lines, 2);
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_EQ(converted[0].x1, static_cast<double>(0.1f));
  EXPECT_EQ(converted[0].y2, static_cast<double>(0.4f));
  EXPECT_EQ(converted[1].x1, static_cast<double>(1e-40f));
  EXPECT_EQ(converted[1].y2, static_cast<double>(1e30f));
}

}  // namespace
}  // namespace qrv
