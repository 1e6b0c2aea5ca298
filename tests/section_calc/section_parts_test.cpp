#include "section_calc/section_parts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "section_calc/section_builder.h"
#include "section_calc/section_geometry.h"
#include "shapes/published_properties.h"
#include "shapes/shape_import.h"
#include "support/published_database.h"

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The figures of one part alone.
RegionFigures Figures(const SectionPart& part, const ShapeLibrary* shapes) {
  const BuiltSection built = BuildSection({part}, shapes);
  EXPECT_TRUE(built.figures) << built.refusal;
  return built.figures.value_or(RegionFigures{});
}

SectionPart ShapePart(const std::string& name, double x = 0, double y = 0, double angle = 0,
                      bool mirror = false) {
  SectionPart part;
  part.kind = PartKind::Shape;
  part.shape = name;
  part.x = x;
  part.y = y;
  part.angle = angle;
  part.mirror = mirror;
  return part;
}

// Invented shapes: no fillet (kdes = tf, or t), so that the closed forms of
// rectangles hold exactly; and the same with fillets.
ShapeDimensions IShapeOf(const char* name, double d, double bf, double tw, double tf, double kdes) {
  ShapeDimensions s;
  s.name = name;
  s.d = d;
  s.bf = bf;
  s.tw = tw;
  s.tf = tf;
  s.kdes = kdes;
  return s;
}

ShapeDimensions AngleOf(const char* name, double d, double b, double t, double kdes) {
  ShapeDimensions s;
  s.name = name;
  s.d = d;
  s.b = b;
  s.t = t;
  s.kdes = kdes;
  return s;
}

ShapeDimensions TubeOf(const char* name, double h, double b, double od, double tdes) {
  ShapeDimensions s;
  s.name = name;
  s.H = h;
  s.B = b;
  s.OD = od;
  s.tdes = tdes;
  return s;
}

const ListedShapes& Invented() {
  static const ListedShapes shapes({
      IShapeOf("W10X1", 10, 8, 0.5, 1, 1),         // no fillet
      IShapeOf("W10X2", 10, 8, 0.5, 1, 1.5),       // fillets of 0.5
      IShapeOf("S10X1", 10, 5, 0.5, 0.75, 0.75),   // sloped flanges, no fillet
      IShapeOf("MC10X1", 10, 4, 0.5, 0.75, 0.75),  // a channel, parallel flanges
      IShapeOf("C10X1", 10, 4, 0.5, 0.75, 0.75),   // sloped flanges
      IShapeOf("WT5X1", 5, 8, 0.5, 1, 1),          // a tee
      IShapeOf("WT5X2", 5, 8, 0.5, 1, 1.5),        // with fillets
      AngleOf("L6X4X1/2", 6, 4, 0.5, 0.5),         // no fillet
      AngleOf("L6X4X1", 6, 4, 1, 1.5),             // a fillet of 0.5
      TubeOf("HSS8X4X1/2", 8, 4, 0, 0.5), TubeOf("HSS6.000X0.500", 0, 0, 6, 0.5),
      TubeOf("Pipe6STD", 0, 0, 6.625, 0.28), IShapeOf("W10X9", 10, 8, 0.5, 1, 0),  // kdes missing
  });
  return shapes;
}

TEST(RolledShape, OutlinesWithoutFilletsHaveTheAreasOfTheirRectangles) {
  const struct {
    const char* name;
    double area;
    double ix;  // 0: not checked
  } cases[] = {
      // 2 flanges 8 × 1 and a web 0.5 × 8: Ix = (8·10³ − 7.5·8³) / 12.
      {"W10X1", 2 * 8 + 0.5 * 8, (8 * 1000.0 - 7.5 * 512.0) / 12},
      // Sloped faces through tf halfway along the outstand keep the average thickness:
      // A = 2 (bf − tw) tf + d tw.
      {"S10X1", 2 * 4.5 * 0.75 + 10 * 0.5, 0},
      {"MC10X1", 2 * 3.5 * 0.75 + 10 * 0.5, (4 * 1000.0 - 3.5 * 8.5 * 8.5 * 8.5) / 12},
      {"C10X1", 2 * 3.5 * 0.75 + 10 * 0.5, 0},
      {"WT5X1", 8 + 0.5 * 4, 0},
      {"L6X4X1/2", 0.5 * (6 + 4 - 0.5), 0},
  };
  for (const auto& c : cases) {
    const RegionFigures f = Figures(ShapePart(c.name), &Invented());
    EXPECT_NEAR(f.area, c.area, 1e-12 * c.area) << c.name;
    if (c.ix != 0) {
      EXPECT_NEAR(f.ix, c.ix, 1e-10 * c.ix) << c.name;
    }
    // Placed by its centroid.
    EXPECT_NEAR(f.cx, 0, 1e-12) << c.name;
    EXPECT_NEAR(f.cy, 0, 1e-12) << c.name;
  }
}

TEST(RolledShape, FilletsAddTheirCornerAreas) {
  // Each fillet of radius r adds r² (1 − π/4); its arc of 32 chords of
  // π/64 adds the 32 segments between chord and curve, 16 r² (θ − sin θ)
  // = 3.2e-4 r², so each comes within 4e-4 r² of the curve.
  const double r = 0.5, fillet = r * r * (1 - kPi / 4);
  const struct {
    const char* name;
    double area;
    int fillets;
  } cases[] = {
      {"W10X2", 2 * 8 + 0.5 * 8 + 4 * fillet, 4},
      {"WT5X2", 8 + 0.5 * 4 + 2 * fillet, 2},
      {"L6X4X1", 1 * (6 + 4 - 1) + fillet, 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Figures(ShapePart(c.name), &Invented()).area, c.area, c.fillets * 4e-4 * r * r)
        << c.name;
  }
}

TEST(RolledShape, TubesAndPipesHaveTheirRoundedCornersAndBores) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  // Round: the 128-gons keep the circles' areas exactly, π/4 (OD² − ID²).
  const double od = 6.625, id = 6.625 - 2 * 0.28;
  const RegionFigures pipe = Figures(ShapePart("Pipe6STD"), &Invented());
  EXPECT_NEAR(pipe.area, kPi / 4 * (od * od - id * id), 1e-12 * pipe.area);
  EXPECT_NEAR(pipe.ix, kPi / 64 * (od * od * od * od - id * id * id * id), 1e-6 * pipe.ix);
  EXPECT_NEAR(pipe.ix, pipe.iy, 1e-9 * pipe.ix);
  // Rectangular: outside corners of 2 tdes, inside corners of tdes:
  // A = B H − (4 − π) (2t)² − [(B − 2t)(H − 2t) − (4 − π) t²].
  const double t = 0.5;
  const double area = 4 * 8 - (4 - kPi) * 4 * t * t - (3 * 7 - (4 - kPi) * t * t);
  EXPECT_NEAR(Figures(ShapePart("HSS8X4X1/2"), &Invented()).area, area,
              4e-4 * (4 * 4 * t * t + 4 * t * t));  // 4 corners of 2t and 4 of t
  EXPECT_NEAR(Figures(ShapePart("HSS6.000X0.500"), &Invented()).area, kPi / 4 * (36 - 25),
              1e-12 * 36);
}

TEST(RolledShape, PlacedByItsCentroidMirroredThenTurned) {
  // A 6 × 4 × 1/2 angle without fillet, as two rectangles: its centroid from
  // the heel, and Ixy < 0 … > 0 as the long leg stands on the left or right.
  const RegionFigures plain = Figures(ShapePart("L6X4X1/2", 10, -3), &Invented());
  EXPECT_NEAR(plain.cx, 10, 1e-12);
  EXPECT_NEAR(plain.cy, -3, 1e-12);
  // Heel at the lower left: more material left-and-below and right-and-below… the
  // product about the centroid of an angle in this position is negative.
  EXPECT_LT(plain.ixy, 0);
  const RegionFigures mirrored = Figures(ShapePart("L6X4X1/2", 10, -3, 0, true), &Invented());
  EXPECT_NEAR(mirrored.cx, 10, 1e-12);
  EXPECT_NEAR(mirrored.ixy, -plain.ixy, 1e-10 * plain.ix);
  EXPECT_NEAR(mirrored.ix, plain.ix, 1e-10 * plain.ix);
  // Turned a quarter: Ix and Iy change places.
  const RegionFigures w = Figures(ShapePart("W10X2"), &Invented());
  const RegionFigures turned = Figures(ShapePart("W10X2", 2, 5, 90), &Invented());
  EXPECT_NEAR(turned.ix, w.iy, 1e-9 * w.ix);
  EXPECT_NEAR(turned.iy, w.ix, 1e-9 * w.ix);
  EXPECT_NEAR(turned.cx, 2, 1e-12);
  EXPECT_NEAR(turned.cy, 5, 1e-12);
  EXPECT_NEAR(turned.zx, w.zy, 1e-9 * w.zx);
}

TEST(RolledShape, MissingDimensionsUnknownShapesAndNoTablesAreRefused) {
  const ListedShapes none({}, "/no/such/folder");
  const struct {
    const char* why;
    SectionPart part;
    const ShapeLibrary* shapes;
    const char* refusal;
  } cases[] = {
      {"no tables", ShapePart("W10X1"), &none,
       "Part 1 (shape): a shape part needs imported shape tables, and none were found in "
       "/no/such/folder."},
      {"no library", ShapePart("W10X1"), nullptr,
       "Part 1 (shape): a shape part needs imported shape tables, and none were found."},
      {"unknown", ShapePart("W10X99"), &Invented(),
       "Part 1 (shape): no shape \"W10X99\" in the shape tables."},
      {"no kdes", ShapePart("W10X9"), &Invented(),
       "Part 1 (shape): the shape W10X9: its kdes is missing from the shape tables or not "
       "positive."},
  };
  for (const auto& c : cases) {
    const BuiltSection built = BuildSection({c.part}, c.shapes);
    EXPECT_FALSE(built.figures) << c.why;
    EXPECT_EQ(built.refusal, c.refusal) << c.why;
    EXPECT_EQ(built.refusedPart, 0) << c.why;
  }
}

TEST(RolledShape, TypesAreTakenFromTheDesignation) {
  const std::map<std::string, std::string> cases = {
      {"W14X90", "W"},   {"HP14X73", "HP"},   {"M12X11.8", "M"},     {"S24X121", "S"},
      {"C15X50", "C"},   {"MC18X58", "MC"},   {"L8X8X1-1/8", "L"},   {"WT7X45", "WT"},
      {"MT6X5.9", "MT"}, {"ST12X60.5", "ST"}, {"HSS6X4X1/2", "HSS"}, {"Pipe4STD", "PIPE"},
      {"w14x90", "W"},   {"Wall", ""},        {"X12", ""},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(ShapeType(name), type) << name;
}

// Invented rows written as the import writes them: the loader reads their
// dimensions by the published names.
TEST(RolledShape, ShapesAreReadFromThePublishedPropertiesOfAFolder) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  PublishedTable table;
  table.usNames = {"A", "d", "bf", "tw", "tf", "kdes", "OD", "tdes"};
  table.metricNames = table.usNames;
  // Metric texts are not read by the builder; the file holds them all the same.
  const std::vector<std::string> w = {"20", "10", "8", "0.5", "1", "1", "", ""};
  const std::vector<std::string> pipe = {"5.58", "", "", "", "", "", "6.625", "0.28"};
  table.shapes.push_back({"W", "W10X1", "W250X1", w, w, {}, {}});
  table.shapes.push_back({"PIPE", "Pipe6STD", "Pipe150STD", pipe, pipe, {}, {}});
  const std::string folder =
      ::testing::TempDir() + "builder-properties-" + std::to_string(::getpid()) + "/";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + std::string(kPropertiesFile)) << PublishedTableText(table);
  const std::unique_ptr<ShapeLibrary> shapes = OpenShapeTables({"/no/such/folder", folder});
  ASSERT_TRUE(shapes->HasTables()) << ReadPublishedTable(folder).error;
  EXPECT_EQ(shapes->Where(), folder);
  EXPECT_EQ(shapes->Names(), (std::vector<std::string>{"W10X1", "Pipe6STD"}));
  ASSERT_EQ(ReadPublishedTable(folder).error, "");
  const std::optional<ShapeDimensions> found = shapes->Find("w10x1");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->type, "W");
  EXPECT_EQ(found->kdes, 1);
  EXPECT_EQ(found->area, 20);
  // 2 flanges 8 × 1 and a web 0.5 × 8, no fillet (kdes = tf).
  EXPECT_NEAR(Figures(ShapePart("W10X1"), shapes.get()).area, 20, 1e-12);
  const double od = 6.625, id = od - 2 * 0.28;
  EXPECT_NEAR(Figures(ShapePart("Pipe6STD"), shapes.get()).area, kPi / 4 * (od * od - id * id),
              1e-12);
  std::filesystem::remove_all(folder);

  const std::unique_ptr<ShapeLibrary> none = OpenShapeTables({"/no/such/folder"});
  EXPECT_FALSE(none->HasTables());
  EXPECT_EQ(none->Where(), "/no/such/folder/");
}

// --- Against the published database ------------------------------------------

// The published database imported as a user imports it, and the builder's
// shapes read from the published properties the import writes.
TEST(RolledShape, AreasAndMomentsComeWithinTheirToleranceOfThePublishedOnes) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  QRV_REQUIRE_PUBLISHED_DATABASE(path);
  const std::string folder =
      ::testing::TempDir() + "builder-tables-" + std::to_string(::getpid()) + "/";
  const ImportResult imported = ImportShapeDatabase(path, folder, true);
  ASSERT_TRUE(imported.ok()) << imported.error;
  const std::unique_ptr<ShapeLibrary> shapes = OpenShapeTables({folder});
  ASSERT_TRUE(shapes->HasTables()) << shapes->Where();
  // Each type's outline comes within this fraction of the published areas.
  // W, WT and HSS within 1 %; the others' published areas hold details the
  // outline leaves out (toe roundings of angles, the HP's and M's own
  // fillets, S and C flanges not exactly 2 in 12), and pipes' areas do not
  // follow from OD and tdes alone.
  const std::map<std::string, double> tolerance = {
      {"W", 0.01},  {"WT", 0.01},  {"HSS", 0.01}, {"HP", 0.025}, {"L", 0.031}, {"PIPE", 0.035},
      {"S", 0.035}, {"ST", 0.035}, {"C", 0.035},  {"MC", 0.037}, {"M", 0.048}, {"MT", 0.049},
  };
  std::map<std::string, int> checked;
  for (const std::string& name : shapes->Names()) {
    const std::optional<ShapeDimensions> s = shapes->Find(name);
    ASSERT_TRUE(s) << name;
    if (!tolerance.contains(s->type)) continue;  // 2L: two angles, not one part
    const RegionFigures f = Figures(ShapePart(name), shapes.get());
    EXPECT_NEAR(f.area, s->area, tolerance.at(s->type) * s->area) << name;
    ++checked[s->type];
  }
  for (const auto& [type, limit] : tolerance) EXPECT_GT(checked[type], 0) << type;
  // W14X90 (A 26.5, Ix 999, Iy 362, Zx 157, Zy 75.6 published): within 1 %.
  const RegionFigures w = Figures(ShapePart("W14X90"), shapes.get());
  EXPECT_NEAR(w.ix, 999, 10);
  EXPECT_NEAR(w.iy, 362, 3.6);
  EXPECT_NEAR(w.zx, 157, 1.6);
  EXPECT_NEAR(w.zy, 75.6, 0.76);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qrv
