#include "section_calc/section_parts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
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
      IShapeOf("W10X1", 10, 8, 0.5, 1, 1),    // no fillet
      IShapeOf("W10X2", 10, 8, 0.5, 1, 1.5),  // fillets of 0.5
      // Sloped 2 in 12, no fillet: kdes is the flange's thickness at the web,
      // tf + (bf − tw) / 4 / 6 for an I shape, tf + (bf − tw) / 2 / 6 for a channel.
      IShapeOf("S10X1", 10, 5, 0.5, 0.75, 0.75 + 4.5 / 24),
      IShapeOf("MC10X1", 10, 4, 0.5, 0.75, 0.75),  // a channel, parallel flanges
      IShapeOf("C10X1", 10, 4, 0.5, 0.75, 0.75 + 3.5 / 12),
      IShapeOf("WT5X1", 5, 8, 0.5, 1, 1),    // a tee
      IShapeOf("WT5X2", 5, 8, 0.5, 1, 1.5),  // with fillets
      AngleOf("L6X4X1/2", 6, 4, 0.5, 0.5),   // no fillet
      AngleOf("L6X4X1", 6, 4, 1, 1.5),       // a fillet of 0.5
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
  // Each fillet of radius r adds r² (1 − π/4), and each toe rounding of an
  // angle (r / 2) takes (r/2)² (1 − π/4) away; an arc of 32 chords of π/64
  // leaves out the 32 segments between chord and curve, 16 r² (θ − sin θ)
  // = 3.2e-4 r², so each comes within 4e-4 r² of the curve.
  const double r = 0.5, fillet = r * r * (1 - kPi / 4);
  const struct {
    const char* name;
    double area;
    int fillets;
  } cases[] = {
      {"W10X2", 2 * 8 + 0.5 * 8 + 4 * fillet, 4},
      {"WT5X2", 8 + 0.5 * 4 + 2 * fillet, 2},
      {"L6X4X1", 1 * (6 + 4 - 1) + fillet - 2 * fillet / 4, 3},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Figures(ShapePart(c.name), &Invented()).area, c.area, c.fillets * 4e-4 * r * r)
        << c.name;
  }
}

// Area and the centroid's x of a shape's outline as drawn (its rings'
// Green's sums), the outline in its usual position.
std::pair<double, double> AreaAndCentroidX(const ShapeDimensions& s) {
  const PartOutline o = RolledShapeOutline(s);
  EXPECT_EQ(o.refusal, "") << s.name;
  double a2 = 0, sx6 = 0;
  for (const Ring& ring : o.outer) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point2& p = ring[i];
      const Point2& q = ring[(i + 1) % ring.size()];
      const double cross = p.x * q.y - q.x * p.y;
      a2 += cross;
      sx6 += (p.x + q.x) * cross;
    }
  }
  return {a2 / 2, sx6 / (3 * a2)};
}

TEST(RolledShape, SlopedFlangesMeetTheirFilletsAndWebsAtKdes) {
  // An S shape 10 deep, flanges 5 × 0.75 sloped 2 in 12, kdes 1.25: the
  // fillet ends on the web face (x = tw / 2) 1.25 from the outer face.
  ShapeDimensions s = IShapeOf("S10X2", 10, 5, 0.5, 0.75, 1.25);
  const PartOutline o = RolledShapeOutline(s);
  ASSERT_EQ(o.refusal, "");
  bool meets = false;
  for (const Point2& p : o.outer.front()) {
    meets = meets || (std::fabs(p.x - 0.25) < 1e-12 && std::fabs(p.y - (-5 + 1.25)) < 1e-12);
    // Nowhere is the web thinner than tw.
    if (std::fabs(p.y) < 5 - 1.25 - 1e-9) {
      EXPECT_GE(std::fabs(p.x), 0.25 - 1e-12);
    }
  }
  EXPECT_TRUE(meets);
  // kdes less than the flange's thickness at the web, tf + (bf − tw) / 24: refused.
  s.kdes = 0.9;
  EXPECT_EQ(RolledShapeOutline(s).refusal, "its kdes is less than its flange is thick at the web");
}

TEST(RolledShape, MiscellaneousChannelsTakeTheSlopeOfTheirPublishedCentroid) {
  // A channel 10 × 4, web 0.5, flanges 0.75 thick halfway along their
  // outstand, sloped 1 in 12 and kdes their thickness at the web (no
  // fillet): each outstand 3.5 long is a trapezoid 0.75 ± 1.75 / 12 high,
  // its centroid L (h1 + 2 h2) / 3 (h1 + h2) from the web face.
  const double h1 = 0.75 + 1.75 / 12, h2 = 0.75 - 1.75 / 12, outstand = 3.5;
  const double flange = outstand * 0.75;
  const double fromWeb = outstand * (h1 + 2 * h2) / (3 * (h1 + h2));
  const double area = 10 * 0.5 + 2 * flange;
  const double x = (10 * 0.5 * 0.25 + 2 * flange * (0.5 + fromWeb)) / area;
  ShapeDimensions mc = IShapeOf("MC10X2", 10, 4, 0.5, 0.75, h1);
  mc.x = x;
  const auto [a, cx] = AreaAndCentroidX(mc);
  EXPECT_NEAR(cx, x, 1e-12);
  EXPECT_NEAR(a, area, 1e-12);
  // Without a published x the faces are parallel and meet the web in a
  // fillet of kdes − tf.
  mc.x = 0;
  const double r = h1 - 0.75;
  EXPECT_NEAR(AreaAndCentroidX(mc).first, area + 2 * r * r * (1 - kPi / 4), 8e-4 * r * r);
  // A published x beyond that of parallel faces: parallel faces.
  mc.x = 2;
  EXPECT_NEAR(AreaAndCentroidX(mc).first, area + 2 * r * r * (1 - kPi / 4), 8e-4 * r * r);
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
  table.usNames = {"A", "d", "bf", "tw", "tf", "kdes", "OD", "tdes", "b", "t", "x"};
  table.metricNames = table.usNames;
  // Metric texts are not read by the builder; the file holds them all the same.
  const std::vector<std::string> w = {"20", "10", "8", "0.5", "1", "1", "", "", "", "", ""};
  const std::vector<std::string> pipe = {"5.58", "", "", "", "", "", "6.625", "0.28", "", "", ""};
  // The database gives an angle's longer leg as b.
  const std::vector<std::string> angle = {"4.75", "4", "", "", "", "0.5", "", "", "6", "0.5", "1"};
  const std::vector<std::string> channel = {"10", "10", "4", "0.5", "0.75", "1",
                                            "",   "",   "",  "",    "1.2"};
  table.shapes.push_back({"W", "W10X1", "W250X1", w, w, {}, {}});
  table.shapes.push_back({"PIPE", "Pipe6STD", "Pipe150STD", pipe, pipe, {}, {}});
  table.shapes.push_back({"L", "L6X4X1/2", "L152X102X12.7", angle, angle, {}, {}});
  table.shapes.push_back({"MC", "MC10X1", "MC250X1", channel, channel, {}, {}});
  const std::string folder =
      ::testing::TempDir() + "builder-properties-" + std::to_string(::getpid()) + "/";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + std::string(kPropertiesFile)) << PublishedTableText(table);
  const std::unique_ptr<ShapeLibrary> shapes = OpenShapeTables({"/no/such/folder", folder});
  ASSERT_TRUE(shapes->HasTables()) << ReadPublishedTable(folder).error;
  EXPECT_EQ(shapes->Where(), folder);
  EXPECT_EQ(shapes->Names(), (std::vector<std::string>{"W10X1", "Pipe6STD", "L6X4X1/2", "MC10X1"}));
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
  // The angle stands on its longer leg: 6 in vertical, 4 in horizontal.
  const std::optional<ShapeDimensions> l = shapes->Find("L6X4X1/2");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->d, 6);
  EXPECT_EQ(l->b, 4);
  const RegionFigures lf = Figures(ShapePart("L6X4X1/2"), shapes.get());
  EXPECT_GT(lf.ix, 2 * lf.iy);
  const std::optional<ShapeDimensions> mc = shapes->Find("MC10X1");
  ASSERT_TRUE(mc);
  EXPECT_EQ(mc->x, 1.2);
  std::filesystem::remove_all(folder);

  const std::unique_ptr<ShapeLibrary> none = OpenShapeTables({"/no/such/folder"});
  EXPECT_FALSE(none->HasTables());
  EXPECT_EQ(none->Where(), "/no/such/folder/");
}

// --- Against the published database ------------------------------------------

// The published database imported as a user imports it, and the builder's
// shapes read from the published properties the import writes: every
// shape's A, Ix and Iy within its type's bound of the published ones.
TEST(RolledShape, AreasAndMomentsComeWithinTheirToleranceOfThePublishedOnes) {
  if (!HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  QRV_REQUIRE_PUBLISHED_DATABASE(path);
  const std::string folder =
      ::testing::TempDir() + "builder-tables-" + std::to_string(::getpid()) + "/";
  const ImportResult imported = ImportShapeDatabase(path, folder, true);
  ASSERT_TRUE(imported.ok()) << imported.error;
  const std::unique_ptr<ShapeLibrary> shapes = OpenShapeTables({folder});
  ASSERT_TRUE(shapes->HasTables()) << shapes->Where();
  const PublishedTableRead published = ReadPublishedTable(folder);
  ASSERT_TRUE(published.ok()) << published.error;
  // The worst relative differences each type reaches, as the builder's help
  // gives them.
  struct Bound {
    double area, ix, iy;
  };
  const std::map<std::string, Bound> bounds = {
      {"W", {0.0074, 0.0098, 0.0145}},   {"M", {0.0475, 0.0704, 0.0098}},
      {"S", {0.0261, 0.0277, 0.0415}},   {"HP", {0.0226, 0.0290, 0.0125}},
      {"C", {0.0238, 0.0178, 0.0492}},   {"MC", {0.0181, 0.0263, 0.0570}},
      {"L", {0.0164, 0.0258, 0.0299}},   {"WT", {0.0074, 0.0134, 0.0167}},
      {"MT", {0.0486, 0.0250, 0.0078}},  {"ST", {0.0261, 0.0375, 0.0403}},
      {"HSS", {0.0068, 0.0191, 0.0191}}, {"PIPE", {0.0341, 0.0320, 0.0320}},
  };
  // The areas of these types within 1 %, but for the shapes whose published
  // A their dimensions do not give: HP8 and HP10 shapes' fillets are smaller
  // than kdes − tf; the thinnest small angles' fillets are larger than their
  // published A allows; the A (and for the XS ones Ix) of these pipes does
  // not follow from OD and tdes.
  const std::set<std::string> withinOnePercent = {"W", "HP", "WT", "L", "HSS", "PIPE"};
  const std::set<std::string> beyondOnePercent = {
      "HP10X57",           "HP10X42",   "HP8X36",   "L4X4X1/4", "L3X3X3/16", "L3X2-1/2X3/16",
      "L2-1/2X2-1/2X3/16", "Pipe10STD", "Pipe2STD", "Pipe1STD", "Pipe26XS",  "Pipe24XS",
      "Pipe20XS",          "Pipe18XS",  "Pipe16XS", "Pipe14XS", "Pipe12XS",  "Pipe12XXS",
  };
  std::set<std::string> beyond;
  std::map<std::string, int> checked;
  for (const PublishedShape& row : published.table.shapes) {
    const std::string type = ShapeType(row.usName);
    if (!bounds.contains(type)) continue;  // 2L: two angles, not one part
    const RegionFigures f = Figures(ShapePart(row.usName), shapes.get());
    const auto relative = [&](double drawn, const char* property) {
      const double value = published.table.Number(row, UnitSystem::US, property).value_or(0.0);
      EXPECT_GT(value, 0.0) << row.usName << " " << property;
      return std::fabs(drawn / value - 1.0);
    };
    const Bound off = {relative(f.area, "A"), relative(f.ix, "Ix"), relative(f.iy, "Iy")};
    const Bound& bound = bounds.at(type);
    EXPECT_LE(off.area, bound.area) << row.usName << ": A " << f.area;
    EXPECT_LE(off.ix, bound.ix) << row.usName << ": Ix " << f.ix;
    EXPECT_LE(off.iy, bound.iy) << row.usName << ": Iy " << f.iy;
    if (withinOnePercent.contains(type) && off.area > 0.01) beyond.insert(row.usName);
    ++checked[type];
  }
  EXPECT_EQ(beyond, beyondOnePercent);
  for (const auto& [type, bound] : bounds) EXPECT_GT(checked[type], 0) << type;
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
