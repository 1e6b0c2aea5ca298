/*
 * Checks that DXF drawings turn into section parts with the right area and units, that a written
 * section reads back unchanged, and that unsuitable drawings are refused with a clear message. The
 * Dxf class assembles drawing text in memory, and FiguresOf takes it through reading, scaling to
 * inches and building to the final figures. The tests skip themselves in a build without DXF
 * support. The round trip is the one test that writes files, in a folder of its own that it
 * removes at the end.
 */
#include "section_calc/section_dxf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "section_calc/section_builder.h"

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;
namespace fs = std::filesystem;

// DXF text from group code and value pairs.
class Dxf {
 public:
  // A DXF pair is two lines, the group code and then its value: (8, "0") appends "8\n0\n".
  // Returning the object lets pairs follow one another in a single expression.
  Dxf& operator()(int code, const std::string& value) {
    text_ += std::to_string(code) + "\n" + value + "\n";
    return *this;
  }
  Dxf& operator()(int code, double value) {
    std::ostringstream s;
    // Seventeen significant digits are enough to read back the same double, so the text adds no
    // rounding of its own to the figures.
    s.precision(17);
    s << value;
    return (*this)(code, s.str());
  }
  // Writes a complete section with its own ENDSEC, so it has to be called before Entities, which
  // leaves its section open.
  Dxf& Header(int insunits) {
    (*this)(0, "SECTION")(2, "HEADER")(9, "$INSUNITS")(70, std::to_string(insunits))(0, "ENDSEC");
    return *this;
  }
  Dxf& Entities() { return (*this)(0, "SECTION")(2, "ENTITIES"); }
  // A closed LWPOLYLINE through (x, y, bulge) corners.
  Dxf& LwPolyline(const std::vector<std::array<double, 3>>& corners) {
    (*this)(0, "LWPOLYLINE")(8, "0")(90, std::to_string(corners.size()))(70, "1");
    for (const auto& c : corners) {
      (*this)(10, c[0])(20, c[1]);
      // A corner without a group 42 starts a straight side, so a bulge of 0 is left out.
      if (c[2] != 0) (*this)(42, c[2]);
    }
    return *this;
  }
  Dxf& Line(double x1, double y1, double x2, double y2) {
    return (*this)(0, "LINE")(8, "0")(10, x1)(20, y1)(11, x2)(21, y2);
  }
  Dxf& Circle(double x, double y, double r) {
    return (*this)(0, "CIRCLE")(8, "0")(10, x)(20, y)(40, r);
  }
  // Closes the section opened by Entities and ends the file. The result is a new string; the text
  // held here is not changed, so End comes last in a chain.
  std::string End() { return text_ + "0\nENDSEC\n0\nEOF\n"; }

 private:
  std::string text_;
};

// Reads, scales and builds in that order, since the figures must come from parts already in
// inches. A drawing without a unit is scaled by 1 but reported to the caller as 0, which tells the
// two cases apart. A failed step is recorded as a test failure and returns default figures.
RegionFigures FiguresOf(const std::string& text, double* inchesPerUnit = nullptr) {
  std::string error;
  std::optional<DxfSection> dxf = ReadSectionDxf(text, "t.dxf", error);
  EXPECT_TRUE(dxf) << error;
  if (!dxf) return {};
  if (inchesPerUnit) *inchesPerUnit = dxf->inchesPerUnit.value_or(0);
  ScaleParts(dxf->parts, dxf->inchesPerUnit.value_or(1.0));
  const BuiltSection built = BuildSection(dxf->parts, nullptr);
  EXPECT_TRUE(built.figures) << built.refusal;
  return built.figures.value_or(RegionFigures{});
}

TEST(SectionDxf, LoopsOfEveryKindAndTheirHoles) {
  if (!HasDxf()) GTEST_SKIP() << "this build reads and writes no DXF files";
  // 8 × 4 rectangle; bulge 1 turns a side into a half circle (tan 45°).
  const struct {
    const char* name;
    std::string text;
    double area, tolerance;
  } cases[] = {
      {"a closed LWPOLYLINE",
       Dxf().Entities().LwPolyline({{{0, 0, 0}}, {{8, 0, 0}}, {{8, 4, 0}}, {{0, 4, 0}}}).End(), 32,
       1e-12},
      // A slot: two half circles of radius 2 on a 4 × 4 square. Arcs are drawn
      // with chords of at most 2.8125°: within θ²/6 = 4.1e-4 of a circle's area.
      {"an LWPOLYLINE with bulges",
       Dxf().Entities().LwPolyline({{{0, 0, 0}}, {{4, 0, 1}}, {{4, 4, 0}}, {{0, 4, 1}}}).End(),
       16 + kPi * 4, 4.2e-4 * kPi * 4},
      {"LINEs in any order and direction with a LINE hole",
       Dxf()
           .Entities()
           .Line(8, 4, 8, 0)
           .Line(0, 0, 8, 0)
           .Line(0, 4, 8, 4)
           .Line(0, 0, 0, 4)
           .Line(1, 1, 2, 1)
           .Line(2, 2, 2, 1)
           .Line(2, 2, 1, 2)
           .Line(1, 1, 1, 2)
           .End(),
       31, 1e-12},
      {"a CIRCLE hole in a polyline",
       Dxf()
           .Entities()
           .LwPolyline({{{0, 0, 0}}, {{8, 0, 0}}, {{8, 4, 0}}, {{0, 4, 0}}})
           .Circle(4, 2, 1)
           .End(),
       32 - kPi, 1e-12},
      // The count in group 90 is not trusted: the vertices given are read.
      {"an LWPOLYLINE claiming a billion vertices",
       Dxf()
           .Entities()(0, "LWPOLYLINE")(8, "0")(90, "1000000000")(70, "1")(10, 0.0)(20, 0.0)(
               10, 2.0)(20, 0.0)(10, 2.0)(20, 2.0)
           .End(),
       2, 1e-12},
      {"an old POLYLINE with VERTEX and SEQEND",
       Dxf()
           .Entities()(0, "POLYLINE")(8, "0")(66, "1")(70, "1")(10, 0.0)(20, 0.0)(0, "VERTEX")(
               8, "0")(10, 0.0)(20, 0.0)(0, "VERTEX")(8, "0")(10, 3.0)(20, 0.0)(0, "VERTEX")(
               8, "0")(10, 3.0)(20, 2.0)(0, "SEQEND")(8, "0")
           .End(),
       3, 1e-12},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FiguresOf(c.text).area, c.area, c.tolerance) << c.name;
  }
}

TEST(SectionDxf, InsunitsAreConvertedToInches) {
  if (!HasDxf()) GTEST_SKIP() << "this build reads and writes no DXF files";
  // Each code is paired with the inches in one of its units. Code 4 is millimetres, so the 10 by 5
  // rectangle below has 50 / 25.4² = 0.0775 square inches.
  const struct {
    int code;
    double inches;  // per unit
  } cases[] = {{1, 1}, {2, 12}, {4, 1 / 25.4}, {5, 1 / 2.54}, {6, 1 / 0.0254}};
  for (const auto& c : cases) {
    double per = 0;
    const RegionFigures f =
        FiguresOf(Dxf()
                      .Header(c.code)
                      .Entities()
                      .LwPolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}, {{0, 5, 0}}})
                      .End(),
                  &per);
    EXPECT_DOUBLE_EQ(per, c.inches) << c.code;
    // An area scales with the square of the factor, and the tolerance scales with it, so small and
    // large units are held to the same relative accuracy.
    EXPECT_NEAR(f.area, 50 * c.inches * c.inches, 1e-12 * 50 * c.inches * c.inches) << c.code;
  }
  // Absent or 0: the caller chooses.
  std::string error;
  const auto unitless =
      ReadSectionDxf(Dxf().Header(0).Entities().Circle(0, 0, 1).End(), "t.dxf", error);
  ASSERT_TRUE(unitless) << error;
  // Having no unit is reported as an empty value and not as 1, so a caller can tell it from a
  // drawing in inches.
  EXPECT_FALSE(unitless->inchesPerUnit);
  const auto absent = ReadSectionDxf(Dxf().Entities().Circle(0, 0, 1).End(), "t.dxf", error);
  ASSERT_TRUE(absent) << error;
  EXPECT_FALSE(absent->inchesPerUnit);
}

TEST(SectionDxf, WhatIsWrittenReadsBackWithTheSameFigures) {
  if (!HasDxf()) GTEST_SKIP() << "this build reads and writes no DXF files";
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("qrv-dxf-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  SectionPart plate;
  plate.kind = PartKind::Plate;
  plate.width = 12;
  plate.thickness = 6;
  // The 20° turn gives corners that are not round numbers, so precision lost in writing would show
  // in the figures.
  plate.angle = 20;
  plate.x = 3;
  SectionPart hole;
  hole.kind = PartKind::Circle;
  hole.diameter = 2;
  hole.x = 3;
  hole.hole = true;
  // A second plate 37 further along does not touch the first, so the region has two separate
  // pieces, one of them with a hole.
  SectionPart apart = plate;
  apart.x = 40;
  apart.angle = 0;
  const BuiltSection built = BuildSection({plate, hole, apart}, nullptr);
  ASSERT_TRUE(built.figures) << built.refusal;
  const std::string path = (folder / "out.dxf").string();
  std::string error;
  ASSERT_TRUE(WriteSectionDxf(path, built.region, error)) << error;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("MATERIAL"), std::string::npos);
  EXPECT_NE(text.str().find("HOLES"), std::string::npos);
  EXPECT_NE(text.str().find("$INSUNITS"), std::string::npos);
  double per = 0;
  const RegionFigures back = FiguresOf(text.str(), &per);
  // The file states its unit as inches, so reading it back applies no scaling.
  EXPECT_EQ(per, 1.0);
  // Goes through the program's own table of figures by member pointer, so a figure added there is
  // compared here as well. The tolerance is relative for large values and about 1e-9 for those
  // near zero, such as a coordinate on an axis.
  for (const FigureFace& face : RegionFigureFaces()) {
    const double a = built.figures.value().*face.value, b = back.*face.value;
    EXPECT_NEAR(b, a, 1e-9 * (std::fabs(a) + 1)) << face.key;
  }
  // A folder that does not exist: refused, nothing left behind.
  EXPECT_FALSE(WriteSectionDxf((folder / "none" / "x.dxf").string(), built.region, error));
  EXPECT_EQ(error, (folder / "none" / "x.dxf").string() + ": cannot be written.");
  fs::remove_all(folder);
}

TEST(SectionDxf, BadDrawingsAreRefused) {
  if (!HasDxf()) GTEST_SKIP() << "this build reads and writes no DXF files";
  // Each case breaks one rule and expects the full message. The open chain has loose ends at (0,
  // 0) and (4, 3) and the message names the first. In the last case the circles of radius 10, 5
  // and 2 are material, a hole and material again inside that hole.
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"an open chain of lines", Dxf().Entities().Line(0, 0, 4, 0).Line(4, 0, 4, 3).End(),
       "t.dxf: the lines do not close: an end at (0, 0) meets no other."},
      {"nothing closed", Dxf().Entities().End(),
       "t.dxf: no closed loop in it (closed polylines, circles, or lines that close)."},
      {"not DXF", "hello\n", "t.dxf: not a DXF file that can be read."},
      {"a group code that is not a number", "0\nSECTION\n2\nENTITIES\nten\n0\n",
       "t.dxf: not a DXF file that can be read."},
      {"a unit it does not know", Dxf().Header(19).Entities().Circle(0, 0, 1).End(),
       "t.dxf: its unit ($INSUNITS 19) is not one the builder converts to inches."},
      {"material inside a hole",
       Dxf().Entities().Circle(0, 0, 10).Circle(0, 0, 5).Circle(0, 0, 2).End(),
       "t.dxf: a loop lies inside a hole; the builder takes holes from all of the material, "
       "so it cannot keep material inside a hole."},
  };
  for (const auto& c : cases) {
    // A new string for each case, so a message left by the one before cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(ReadSectionDxf(c.text, "t.dxf", error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace qrv
