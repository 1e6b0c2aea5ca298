#include "section_calc/section_builder.h"
#include "section_calc/section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;

SectionPart Plate(double width, double thickness, double x, double y, double angle = 0,
                  bool hole = false) {
  SectionPart p;
  p.kind = PartKind::Plate;
  p.width = width;
  p.thickness = thickness;
  p.x = x;
  p.y = y;
  p.angle = angle;
  p.hole = hole;
  return p;
}

SectionPart Circle(double diameter, double x, double y, bool hole = false) {
  SectionPart p;
  p.kind = PartKind::Circle;
  p.diameter = diameter;
  p.x = x;
  p.y = y;
  p.hole = hole;
  return p;
}

SectionPart Polygon(std::vector<Point2> corners, bool hole = false) {
  SectionPart p;
  p.kind = PartKind::Polygon;
  p.corners = std::move(corners);
  p.hole = hole;
  return p;
}

RegionFigures Figures(const std::vector<SectionPart>& parts) {
  const BuiltSection built = BuildSection(parts, nullptr);
  EXPECT_TRUE(built.figures) << built.refusal;
  return built.figures.value_or(RegionFigures{});
}

void ExpectNear(const char* name, double value, double expected, double scale) {
  EXPECT_NEAR(value, expected, 1e-10 * scale) << name;
}

// Every figure of a b × h rectangle centred at (x, y): A = bh, I = bh³/12,
// S = bh²/6, Z = bh²/4, r = h/√12 (any text on the properties of areas).
TEST(SectionBuilder, APlateHasEveryFigureOfItsRectangle) {
  const double b = 6, h = 4, x = 100, y = -50;
  const RegionFigures f = Figures({Plate(b, h, x, y)});
  const double s = b * b * h * h;
  ExpectNear("A", f.area, b * h, b * h);
  ExpectNear("cx", f.cx, x, x);
  ExpectNear("cy", f.cy, y, -y);
  ExpectNear("Ix", f.ix, b * h * h * h / 12, s);
  ExpectNear("Iy", f.iy, h * b * b * b / 12, s);
  ExpectNear("Ixy", f.ixy, 0, s);
  ExpectNear("I1", f.i1, h * b * b * b / 12, s);
  ExpectNear("I2", f.i2, b * h * h * h / 12, s);
  EXPECT_DOUBLE_EQ(f.alpha, 90);  // wider than tall: the major axis is vertical
  ExpectNear("cTop", f.cTop, h / 2, h);
  ExpectNear("cLeft", f.cLeft, b / 2, b);
  ExpectNear("SxTop", f.sxTop, b * h * h / 6, s);
  ExpectNear("SyRight", f.syRight, h * b * b / 6, s);
  ExpectNear("rx", f.rx, h / std::sqrt(12.0), h);
  ExpectNear("ry", f.ry, b / std::sqrt(12.0), b);
  ExpectNear("Zx", f.zx, b * h * h / 4, s);
  ExpectNear("Zy", f.zy, h * b * b / 4, s);
  ExpectNear("yp", f.yp, y, -y);
  ExpectNear("xp", f.xp, x, x);
  ExpectNear("Ip", f.ip, b * h * (b * b + h * h) / 12, s);
}

TEST(SectionBuilder, ATurnedPlateTurnsItsPrincipalAxes) {
  // Turned 30°: the major axis, vertical unturned, at 120° = -60°; the principal
  // moments stay; Ix = I1 cos²α + I2 sin²α about the turned axes (Mohr).
  const double b = 6, h = 2;
  const RegionFigures f = Figures({Plate(b, h, 1, 2, 30)});
  const double i1 = h * b * b * b / 12, i2 = b * h * h * h / 12;
  ExpectNear("I1", f.i1, i1, i1);
  ExpectNear("I2", f.i2, i2, i1);
  EXPECT_NEAR(f.alpha, -60, 1e-9);
  const double a = -60 * kPi / 180;
  ExpectNear("Ix", f.ix, i1 * std::cos(a) * std::cos(a) + i2 * std::sin(a) * std::sin(a), i1);
  // The extreme fibres reach the turned corners: (b/2) sin 30° + (h/2) cos 30°.
  ExpectNear("cTop", f.cTop, b / 2 * 0.5 + h / 2 * std::sqrt(0.75), b);
}

TEST(SectionBuilder, HolesAreTakenAwayAndOverlapsCountOnce) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  const double d = 2;
  const struct {
    const char* name;
    std::vector<SectionPart> parts;
    double area, ix;
  } cases[] = {
      // 8 × 4 with a hole of diameter 2 at its centre: Ix = bh³/12 − πd⁴/64.
      {"a plate with a hole",
       {Plate(8, 4, 0, 0), Circle(d, 0, 0, true)},
       32 - kPi * d * d / 4,
       8 * 64 / 12.0 - kPi * d * d * d * d / 64},
      // The hole first: holes come off all the material wherever they stand.
      {"the hole listed first",
       {Circle(d, 0, 0, true), Plate(8, 4, 0, 0)},
       32 - kPi * d * d / 4,
       8 * 64 / 12.0 - kPi * d * d * d * d / 64},
      // Two 4 × 4 plates overlapping by 2: the union, 6 × 4.
      {"overlapping plates", {Plate(4, 4, -1, 0), Plate(4, 4, 1, 0)}, 24, 6 * 64 / 12.0},
      // A plate over itself.
      {"the same plate twice", {Plate(4, 4, 0, 0), Plate(4, 4, 0, 0)}, 16, 4 * 64 / 12.0},
      // A hollow circle: a circle with a circular hole.
      {"a hollow circle",
       {Circle(6, 0, 0), Circle(4, 0, 0, true)},
       kPi / 4 * (36 - 16),
       kPi / 64 * (1296 - 256)},
      // A square polygon either way round, with a square hole drawn as a polygon.
      {"polygons either way round",
       {Polygon({{0, 0}, {0, 4}, {4, 4}, {4, 0}}), Polygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true)},
       12,
       (256 - 16) / 12.0},
  };
  for (const auto& c : cases) {
    const RegionFigures f = Figures(c.parts);
    EXPECT_NEAR(f.area, c.area, 1e-12 * c.area) << c.name;
    EXPECT_NEAR(f.ix, c.ix, 1e-7 * c.ix) << c.name;
  }
}

// A T of two plates: a flange 8 × 1 on a web 1 × 7, the web's foot at y = 0.
// ȳ = (8·7.5 + 7·3.5) / 15 = 5.6333; the plastic axis halves 15 in the
// flange: 7 + 8 (7 − yp)… below it 7.5, so yp = 7 − 0.5 / 8 = 7.0625 … the
// web (7) and 0.5 / 8 of the flange: yp = 7 + 0.0625.
TEST(SectionBuilder, ATOfTwoPlatesHasItsHandWorkedFigures) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  const RegionFigures f = Figures({Plate(8, 1, 0, 7.5), Plate(1, 7, 0, 3.5)});
  const double yc = (8 * 7.5 + 7 * 3.5) / 15;
  const double ix =
      8 / 12.0 + 8 * (7.5 - yc) * (7.5 - yc) + 343 / 12.0 + 7 * (3.5 - yc) * (3.5 - yc);
  ExpectNear("A", f.area, 15, 15);
  ExpectNear("cy", f.cy, yc, 8);
  ExpectNear("Ix", f.ix, ix, ix);
  ExpectNear("cTop", f.cTop, 8 - yc, 8);
  ExpectNear("cBottom", f.cBottom, yc, 8);
  ExpectNear("SxBottom", f.sxBottom, ix / yc, ix);
  const double yp = 7.0625;
  // Zx: the web below (7 × (yp − 3.5)), the flange's strip below, the flange above.
  const double zx = 7 * (yp - 3.5) + 8 * 0.0625 * 0.0625 / 2 + 8 * (8 - yp) * (8 - yp) / 2;
  ExpectNear("yp", f.yp, yp, 8);
  ExpectNear("Zx", f.zx, zx, zx);
  ExpectNear("Zy", f.zy, 1 * 64 / 4.0 + 7 * 1 / 4.0, 16);
  EXPECT_DOUBLE_EQ(f.alpha, 0);  // symmetric about x = 0: Ixy = 0
}

TEST(SectionBuilder, ACoverPlateMovesTheCentroidByTheHandWorkedAmount) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  // An I of plates (flanges 8 × 1, web 0.5 × 8: A = 20) and a cover plate
  // 10 × 0.5 on its top flange: ȳ = 5 · 0.25... (10·0.5·(5 + 0.25)) / 25 = 1.05.
  const std::vector<SectionPart> i = {Plate(8, 1, 0, 4.5), Plate(0.5, 8, 0, 0),
                                      Plate(8, 1, 0, -4.5)};
  std::vector<SectionPart> covered = i;
  covered.push_back(Plate(10, 0.5, 0, 5.25));
  const RegionFigures bare = Figures(i), with = Figures(covered);
  ExpectNear("bare", bare.cy, 0, 10);
  ExpectNear("A", with.area, 25, 25);
  ExpectNear("cy", with.cy, 5 * 5.25 / 25, 10);
  const double shift = 5 * 5.25 / 25;
  ExpectNear("Ix", with.ix,
             bare.ix + 20 * shift * shift + 10 * 0.125 / 12 + 5 * (5.25 - shift) * (5.25 - shift),
             bare.ix);
}

// Outlines apart and nested need no Boolean operation; the same section made
// of parts that touch goes through them. Both give the same figures.
TEST(SectionBuilder, NestedOutlinesAndTouchingPartsGiveTheSameFigures) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  const std::vector<SectionPart> nested = {Plate(8, 4, 0, 0), Circle(2, 1, 0.5, true),
                                           Plate(1, 1, 10, 3), Circle(0.5, -3, -1, true)};
  const std::vector<SectionPart> touching = {Plate(4, 4, -2, 0), Plate(4, 4, 2, 0),
                                             Circle(2, 1, 0.5, true), Plate(1, 1, 10, 3),
                                             Circle(0.5, -3, -1, true)};
  const RegionFigures a = Figures(nested), b = Figures(touching);
  for (const FigureFace& face : RegionFigureFaces()) {
    EXPECT_NEAR(a.*face.value, b.*face.value, 1e-9 * (std::fabs(a.*face.value) + 1)) << face.key;
  }
  EXPECT_EQ(BuildSection(nested, nullptr).region.size(), 2u);
  EXPECT_EQ(BuildSection(touching, nullptr).region.size(), 2u);
}

TEST(SectionBuilder, PiecesApartAddTheirFigures) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  // Two 2 × 2 squares 10 apart: Iy = 2 (4/3 + 4 · 5²).
  const RegionFigures f = Figures({Plate(2, 2, -5, 0), Plate(2, 2, 5, 0)});
  ExpectNear("A", f.area, 8, 8);
  ExpectNear("Iy", f.iy, 2 * (16 / 12.0 + 4 * 25), 200);
  ExpectNear("Zy", f.zy, 2 * 4 * 5, 40);
  ExpectNear("xp", f.xp, 0, 10);  // any axis in the gap halves the area: its middle is taken
}

TEST(SectionBuilder, RefusalsNameThePart) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  const struct {
    const char* name;
    std::vector<SectionPart> parts;
    const char* refusal;
    int part;
  } cases[] = {
      {"no parts", {}, "No parts yet: add a plate, a polygon, a circle or a shape.", -1},
      {"a plate of no width",
       {Plate(4, 4, 0, 0), Plate(0, 1, 0, 0)},
       "Part 2 (plate): its width must be greater than 0.",
       1},
      {"a negative thickness",
       {Plate(4, -1, 0, 0)},
       "Part 1 (plate): its thickness must be greater than 0.",
       0},
      {"a circle of no diameter",
       {Plate(4, 4, 0, 0), Circle(0, 0, 0, true)},
       "Part 2 (circle): its diameter must be greater than 0.",
       1},
      {"a polygon of two corners",
       {Polygon({{0, 0}, {1, 1}, {1, 1}})},
       "Part 1 (polygon): it needs at least 3 different corners.",
       0},
      {"a polygon on a line",
       {Polygon({{0, 0}, {1, 1}, {2, 2}})},
       "Part 1 (polygon): its corners enclose no area.",
       0},
      {"a crossing polygon",
       {Plate(1, 1, 0, 0), Polygon({{0, 0}, {4, 4}, {4, 0}, {0, 2}})},
       "Part 2 (polygon): its sides cross or touch one another.",
       1},
      {"a plate far beyond any section",
       {Plate(4, 4, 0, 0), Plate(1, 1, 0, 1e300)},
       "Part 2 (plate): it reaches beyond 1E+09 in from the origin.",
       1},
      {"a hole over all the material",
       {Plate(2, 2, 0, 0), Plate(4, 4, 0, 0, 0, true)},
       "The section has no area: its holes take away all of its material.",
       -1},
      {"holes alone",
       {Circle(2, 0, 0, true)},
       "The section has no area: its holes take away all of its material.",
       -1},
  };
  for (const auto& c : cases) {
    const BuiltSection built = BuildSection(c.parts, nullptr);
    EXPECT_FALSE(built.figures) << c.name;
    EXPECT_EQ(built.refusal, c.refusal) << c.name;
    EXPECT_EQ(built.refusedPart, c.part) << c.name;
    EXPECT_EQ(FigureLines(built), std::vector<std::string>{c.refusal}) << c.name;
  }
}

TEST(SectionBuilder, TheFacesNameEveryFigureWithItsUnit) {
  std::set<std::string> keys;
  for (const FigureFace& face : RegionFigureFaces()) keys.emplace(face.key);
  for (const char* key : {"A", "cx", "cy", "Ix", "Iy", "Ixy", "I1", "I2", "alpha", "Zx", "Zy"})
    EXPECT_TRUE(keys.contains(key)) << key;
  const BuiltSection built = BuildSection({Plate(6, 4, 0, 0)}, nullptr);
  const std::vector<std::string> lines = FigureLines(built);
  ASSERT_EQ(lines.size(), RegionFigureFaces().size());
  EXPECT_EQ(lines[0], "Area = 24.0000 in²");
  EXPECT_EQ(lines[3], "Ix, about the centroid = 32.0000 in⁴");
  EXPECT_EQ(lines[8], "Angle of the I1 axis = 90.0000 degrees");
}

TEST(SectionBuilder, EditsBuildTheSectionAgain) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  SectionBuilder builder;
  EXPECT_FALSE(builder.built().figures);
  builder.Insert(0, Plate(4, 4, 0, 0));
  builder.Insert(1, Circle(2, 0, 0, true));
  EXPECT_NEAR(builder.built().figures->area, 16 - kPi, 1e-12);
  builder.Move(1, 0);
  EXPECT_EQ(builder.parts()[0].kind, PartKind::Circle);
  builder.Replace(1, Plate(6, 4, 0, 0));
  EXPECT_NEAR(builder.built().figures->area, 24 - kPi, 1e-12);
  const unsigned before = builder.changes();
  builder.Remove(0);
  EXPECT_GT(builder.changes(), before);
  EXPECT_NEAR(builder.built().figures->area, 24, 1e-12);
  builder.Remove(5);  // no such part: nothing changes
  EXPECT_EQ(builder.parts().size(), 1u);
}

// --- The file ------------------------------------------------------------------

TEST(SectionBuilderFile, WhatIsWrittenReadsBackTheSame) {
  SectionPart shape;
  shape.kind = PartKind::Shape;
  shape.shape = "W14X90";
  shape.x = 1.5;
  shape.angle = 90;
  shape.mirror = true;
  const std::vector<SectionPart> parts = {Plate(12, 0.75, 0, 7.5, 15),
                                          Polygon({{0, 0}, {4, 0}, {0, 3}}, true),
                                          Circle(2.5, -1, 1e-7), shape};
  std::string error;
  const auto read = ReadSectionJson(WriteSectionJson(parts), "a.json", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, parts);
}

TEST(SectionBuilderFile, TheDocumentedFormReadsWithItsDefaults) {
  const std::string text = R"({"parts": [
      {"plate": {"width": 12, "thickness": 1, "x": 0, "y": 0.5}},
      {"polygon": [[0, 0], [4, 0], [0, 3]], "hole": true},
      {"circle": {"diameter": 2, "x": 1, "y": 1, "hole": true}},
      {"shape": {"name": "W14X90", "x": 0, "y": -7}}]})";
  std::string error;
  const auto parts = ReadSectionJson(text, "s.json", error);
  ASSERT_TRUE(parts) << error;
  ASSERT_EQ(parts->size(), 4u);
  EXPECT_EQ((*parts)[0].angle, 0);
  EXPECT_FALSE((*parts)[0].hole);
  EXPECT_TRUE((*parts)[1].hole);
  EXPECT_EQ((*parts)[1].corners.size(), 3u);
  EXPECT_TRUE((*parts)[2].hole);
  EXPECT_EQ((*parts)[3].shape, "W14X90");
  EXPECT_FALSE((*parts)[3].mirror);
}

TEST(SectionBuilderFile, BadFilesAreRefusedNamingThePartAndField) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"not json", "s.json: not a JSON file of a section."},
      {"[1, 2]", "s.json: no list \"parts\" in it."},
      {R"({"parts": {}})", "s.json: no list \"parts\" in it."},
      {R"({"parts": [3]})", "s.json: part 1: not an object such as {\"plate\": {...}}."},
      {R"({"parts": [{"beam": {}}]})",
       "s.json: part 1: names no kind of part (\"plate\", \"polygon\", \"circle\" or "
       "\"shape\")."},
      {R"({"parts": [{"plate": {"width": 1, "thickness": 1}, "circle": {"diameter": 1}}]})",
       "s.json: part 1: names more than one kind of part (\"plate\", \"polygon\", \"circle\" "
       "or \"shape\")."},
      {R"({"parts": [{"plate": {"width": 1, "thickness": 1}}, {"plate": {"width": 2}}]})",
       "s.json: part 2 (plate): \"thickness\" is missing."},
      {R"({"parts": [{"plate": {"width": "12", "thickness": 1}}]})",
       "s.json: part 1 (plate): \"width\" is not a number."},
      {R"({"parts": [{"circle": {"diameter": 1, "x": null}}]})",
       "s.json: part 1 (circle): \"x\" is not a number."},
      {R"({"parts": [{"polygon": [[0, 0], [1], [1, 1]]}]})",
       "s.json: part 1 (polygon): corner 2 is not a pair [x, y] of numbers."},
      {R"({"parts": [{"polygon": 5}]})",
       "s.json: part 1 (polygon): its corners are not a list of [x, y] pairs."},
      {R"({"parts": [{"shape": {"x": 0}}]})",
       "s.json: part 1 (shape): \"name\" is missing or not a designation such as \"W14X90\"."},
      {R"({"parts": [{"shape": {"name": "W14X90", "mirror": 1}}]})",
       "s.json: part 1 (shape): \"mirror\" is not true or false."},
      {R"({"parts": [{"circle": {"diameter": 1}, "hole": "yes"}]})",
       "s.json: part 1 (circle): \"hole\" is not true or false."},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadSectionJson(c.text, "s.json", error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace qrv
