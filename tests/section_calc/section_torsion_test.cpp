#include "section_calc/section_torsion.h"
#include "section_calc/section_builder.h"
#include "section_calc/section_torsion_view.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "support/published_database.h"
#include "support/torsion_closed_forms.h"

namespace qrv {
namespace {

using test::RectangleJ;

constexpr double kPi = 3.14159265358979323846;

Ring Rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Ring Polygon(int n, double rx, double ry, double cx = 0.0, double cy = 0.0,
             bool clockwise = false) {
  Ring ring;
  for (int i = 0; i < n; ++i) {
    const double t = 2.0 * kPi * (clockwise ? n - i : i) / n;
    ring.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return ring;
}

Region One(Ring outer, std::vector<Ring> holes = {}) {
  return {{std::move(outer), std::move(holes)}};
}

double Relative(double value, double expected) { return std::abs(value - expected) / expected; }

struct ClosedForm {
  const char* name;
  Region region;
  double j;
  double tolerance;
};

TEST(SectionTorsion, JMatchesClosedForms) {
  const double a = 2.0;
  const double h = a * std::sqrt(3.0) / 2.0;
  const ClosedForm cases[] = {
      {"square", One(Rectangle(0, 0, 1, 1)), RectangleJ(1, 1), 0.005},
      {"rectangle 2:1", One(Rectangle(-1, -0.5, 1, 0.5)), RectangleJ(2, 1), 0.005},
      {"rectangle 5:1 upright", One(Rectangle(3, 4, 4, 9)), RectangleJ(5, 1), 0.005},
      {"rectangle 10:1", One(Rectangle(0, 0, 10, 1)), RectangleJ(10, 1), 0.005},
      {"rectangle 40:1", One(Rectangle(0, 0, 8, 0.2)), RectangleJ(8, 0.2), 0.005},
      // Timoshenko & Goodier §107: J = √3 a⁴ / 80.
      {"equilateral triangle", One({{0, 0}, {a, 0}, {a / 2, h}}),
       std::sqrt(3.0) * std::pow(a, 4) / 80, 0.005},
      // §106 and §108: π r⁴ / 2, π (R⁴ − r⁴) / 2, π a³ b³ / (a² + b²).
      {"circle", One(Polygon(256, 3, 3)), kPi * std::pow(3.0, 4) / 2, 0.01},
      {"hollow circle", One(Polygon(256, 3, 3), {Polygon(256, 2, 2, 0, 0, true)}),
       kPi * (std::pow(3.0, 4) - std::pow(2.0, 4)) / 2, 0.01},
      {"ellipse", One(Polygon(256, 3, 1.5, 5, -2)),
       kPi * std::pow(3.0, 3) * std::pow(1.5, 3) / (9.0 + 2.25), 0.01},
      {"two separate rectangles",
       {{Rectangle(0, 0, 2, 1), {}}, {Rectangle(5, 0, 6, 3), {}}},
       RectangleJ(2, 1) + RectangleJ(3, 1),
       0.005},
  };
  for (const ClosedForm& c : cases) {
    const TorsionResult r = ComputeTorsion(c.region);
    ASSERT_EQ(r.status, TorsionStatus::Solved) << c.name << ": " << TorsionNote(r);
    EXPECT_LT(Relative(r.j, c.j), c.tolerance)
        << c.name << ": J " << r.j << ", closed form " << c.j;
    EXPECT_LT(r.change, 0.001) << c.name;
    EXPECT_GT(r.refinements, 0) << c.name;
  }
}

// A channel, its web's centreline on x = 0 and its flanges to the right:
// flanges b wide from the web's centreline, h apart between their centrelines.
Region Channel(double b, double h, double tf, double tw) {
  const double y = h / 2 + tf / 2;
  return One({{-tw / 2, -y},
              {b, -y},
              {b, -y + tf},
              {tw / 2, -y + tf},
              {tw / 2, y - tf},
              {b, y - tf},
              {b, y},
              {-tw / 2, y}});
}

// An I about (cx, cy): flanges bf wide, ho apart between their centrelines.
Region ISection(double bf, double ho, double tf, double tw, double cx = 0, double cy = 0) {
  const double y = ho / 2 + tf / 2, x = bf / 2;
  Ring ring = {{-x, -y},           {x, -y},      {x, -y + tf}, {tw / 2, -y + tf}, {tw / 2, y - tf},
               {x, y - tf},        {x, y},       {-x, y},      {-x, y - tf},      {-tw / 2, y - tf},
               {-tw / 2, -y + tf}, {-x, -y + tf}};
  for (Point2& p : ring) p = {p.x + cx, p.y + cy};
  return One(ring);
}

TEST(SectionTorsion, ShearCentreOfADoublySymmetricSectionIsItsCentroid) {
  const struct {
    const char* name;
    Region region;
    double xc, yc;
  } cases[] = {
      {"I", ISection(8, 12, 0.6, 0.4, 3, -7), 3, -7},
      {"hollow rectangle", One(Rectangle(1, 1, 7, 5), {{{2, 2}, {2, 4}, {6, 4}, {6, 2}}}), 4, 3},
      {"hollow circle off the origin",
       One(Polygon(64, 2, 2, 10, 20), {Polygon(64, 1, 1, 10, 20, true)}), 10, 20},
  };
  for (const auto& c : cases) {
    const TorsionResult r = ComputeTorsion(c.region);
    ASSERT_EQ(r.status, TorsionStatus::Solved) << c.name;
    EXPECT_NEAR(r.xc, c.xc, 1e-9) << c.name;
    EXPECT_NEAR(r.yc, c.yc, 1e-9) << c.name;
    EXPECT_NEAR(r.xs, c.xc, 1e-4) << c.name;
    EXPECT_NEAR(r.ys, c.yc, 1e-4) << c.name;
  }
}

// Thin-walled theory (Timoshenko & Gere, "Theory of Elastic Stability", §5.3;
// Pilkey ch. 6): a channel's shear centre lies e = 3 b² tf / (6 b tf + h tw)
// behind the web's centreline; an I's Cw = tf bf³ ho² / 24.
TEST(SectionTorsion, ThinChannelShearCentreAndThinICwMatchThinWalledTheory) {
  const struct {
    double b, h, tf, tw;
  } channels[] = {{5, 10, 0.2, 0.2}, {3, 12, 0.15, 0.1}, {4, 8, 0.25, 0.15}};
  for (const auto& c : channels) {
    const TorsionResult r = ComputeTorsion(Channel(c.b, c.h, c.tf, c.tw));
    ASSERT_EQ(r.status, TorsionStatus::Solved);
    const double e = 3 * c.b * c.b * c.tf / (6 * c.b * c.tf + c.h * c.tw);
    EXPECT_LT(Relative(-r.xs, e), 0.04) << "b " << c.b << " h " << c.h << ": xs " << r.xs;
    EXPECT_NEAR(r.ys, 0.0, 1e-6 * c.h);
  }
  const struct {
    double bf, ho, tf, tw;
  } is[] = {{10, 10, 0.2, 0.2}, {6, 14, 0.3, 0.2}, {8, 20, 0.25, 0.3}};
  for (const auto& c : is) {
    const TorsionResult r = ComputeTorsion(ISection(c.bf, c.ho, c.tf, c.tw));
    ASSERT_EQ(r.status, TorsionStatus::Solved);
    const double cw = c.tf * std::pow(c.bf, 3) * c.ho * c.ho / 24;
    EXPECT_LT(Relative(r.cw, cw), 0.03) << "bf " << c.bf << " ho " << c.ho << ": Cw " << r.cw;
  }
}

// An angle's shear centre is near where its legs' centrelines meet (thin-walled
// theory); drawn with y downward, the same angle gives the same J and Cw and
// its shear centre mirrored.
TEST(SectionTorsion, AnAngleDrawnEitherWayUpGivesItsShearCentreInItsOwnFrame) {
  const double t = 0.25;
  const Ring up = {{0, 0}, {6, 0}, {6, t}, {t, t}, {t, 4}, {0, 4}};
  const TorsionResult r = ComputeTorsion(One(up));
  ASSERT_EQ(r.status, TorsionStatus::Solved);
  EXPECT_NEAR(r.xs, t / 2, 0.02);
  EXPECT_NEAR(r.ys, t / 2, 0.02);
  EXPECT_LT(Relative(r.j, (6 + 4 - t) * t * t * t / 3), 0.05);

  std::vector<Segment2> down;
  for (std::size_t i = 0; i < up.size(); ++i) {
    const Point2 a = up[i], b = up[(i + 1) % up.size()];
    down.push_back({{a.x, 10 - a.y}, {b.x, 10 - b.y}});
  }
  const TorsionResult m = ComputeTorsionEvenOdd(down);
  ASSERT_EQ(m.status, TorsionStatus::Solved);
  EXPECT_LT(Relative(m.j, r.j), 1e-4);
  EXPECT_LT(Relative(m.cw, r.cw), 1e-3);
  EXPECT_NEAR(m.xs, r.xs, 1e-3);
  EXPECT_NEAR(m.ys, 10 - r.ys, 1e-3);
}

// The even-odd rule: a hole drawn as a second ring, or reached from the outer
// ring along a slit drawn there and back, or a ring drawn twice over a
// rectangle (which cancels), gives the same figures as the region itself.
TEST(SectionTorsion, EvenOddOutlinesGiveTheFiguresOfTheRegionTheyEnclose) {
  const Region tube = One(Rectangle(0, 0, 6, 4), {{{1, 1}, {1, 3}, {5, 3}, {5, 1}}});
  const TorsionResult expected = ComputeTorsion(tube);
  ASSERT_EQ(expected.status, TorsionStatus::Solved);

  auto chain = [](const std::vector<Point2>& points) {
    std::vector<Segment2> s;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) s.push_back({points[i], points[i + 1]});
    return s;
  };
  const std::vector<Segment2> keyhole = chain({{0, 0},
                                               {6, 0},
                                               {6, 4},
                                               {0, 4},
                                               {0, 2},
                                               {1, 2},
                                               {1, 1},
                                               {5, 1},
                                               {5, 3},
                                               {1, 3},
                                               {1, 2},
                                               {0, 2},
                                               {0, 0}});
  std::vector<Segment2> doubled = RegionSegments(tube);
  for (const Segment2& s : chain({{10, 0}, {11, 0}, {11, 1}, {10, 1}, {10, 0}})) {
    doubled.push_back(s);
    doubled.push_back({s.b, s.a});
  }
  for (const auto& [name, segments] :
       {std::pair{"keyhole", keyhole}, std::pair{"doubled ring", doubled}}) {
    const TorsionResult r = ComputeTorsionEvenOdd(segments);
    ASSERT_EQ(r.status, TorsionStatus::Solved) << name;
    EXPECT_NEAR(r.area, 24 - 8, 1e-9) << name;
    EXPECT_LT(Relative(r.j, expected.j), 1e-3) << name;
    EXPECT_LT(Relative(r.cw, expected.cw), 1e-2) << name;
    EXPECT_NEAR(r.xs, 3, 1e-4) << name;
    EXPECT_NEAR(r.ys, 2, 1e-4) << name;
  }

  // Two crossing bars: the even-odd rule leaves their overlap empty, and the
  // four arms left touch at corners only, so each twists on its own.
  const std::vector<Segment2> cross = {{{0, 1}, {4, 1}}, {{4, 1}, {4, 2}}, {{4, 2}, {0, 2}},
                                       {{0, 2}, {0, 1}}, {{1, 0}, {2, 0}}, {{2, 0}, {2, 4}},
                                       {{2, 4}, {1, 4}}, {{1, 4}, {1, 0}}};
  const TorsionResult x = ComputeTorsionEvenOdd(cross);
  ASSERT_EQ(x.status, TorsionStatus::Solved);
  EXPECT_NEAR(x.area, 4 + 4 - 2, 1e-9);
  EXPECT_EQ(x.pieces, 4);
  EXPECT_LT(Relative(x.j, 2 * RectangleJ(1, 1) + 2 * RectangleJ(2, 1)), 0.005);
}

TEST(SectionTorsion, RefinementSettlesFromAboveAndAFixedSizeIsNotRefined) {
  // A mesh's J is never below the true J and falls as the mesh is refined.
  const Region rect = One(Rectangle(0, 0, 3, 1));
  MeshResult m = MeshEvenOdd(RegionSegments(rect), 1.0);
  ASSERT_EQ(m.status, MeshStatus::Meshed);
  double before = HUGE_VAL;
  for (int level = 0; level < 4; ++level) {
    const TorsionResult r = SolveTorsionOnMesh(m.mesh);
    ASSERT_EQ(r.status, TorsionStatus::Solved);
    EXPECT_GE(r.j, RectangleJ(3, 1) * (1 - 1e-12)) << level;
    EXPECT_LT(r.j, before) << level;
    before = r.j;
    m.mesh = SubdivideMesh(m.mesh);
  }

  TorsionOptions coarse;
  coarse.elementSize = 0.5;
  TorsionOptions fine;
  fine.elementSize = 0.1;
  const TorsionResult a = ComputeTorsion(rect, coarse);
  const TorsionResult b = ComputeTorsion(rect, fine);
  ASSERT_EQ(a.status, TorsionStatus::Solved);
  ASSERT_EQ(b.status, TorsionStatus::Solved);
  EXPECT_EQ(a.refinements, 0);
  EXPECT_GT(b.triangles, 10 * a.triangles);
  EXPECT_GT(a.j, b.j);
  EXPECT_EQ(TorsionNote(a), "Finite elements: " + std::to_string(a.triangles) +
                                " six-node triangles, " + std::to_string(a.nodes) +
                                " nodes (the mesh size that was set, not refined).");

  // A tighter tolerance refines further; the progress reports each mesh.
  TorsionOptions tight;
  tight.tolerance = 1e-6;
  std::vector<TorsionProgress> steps;
  const TorsionResult t =
      ComputeTorsion(rect, tight, [&](const TorsionProgress& p) { steps.push_back(p); });
  ASSERT_EQ(t.status, TorsionStatus::Solved);
  EXPECT_LT(t.change, 1e-6);
  ASSERT_EQ(static_cast<int>(steps.size()), t.refinements + 1);
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].mesh, static_cast<int>(i));
  EXPECT_EQ(steps.back().nodes, t.nodes);
  EXPECT_EQ(steps.back().triangles, t.triangles);
  EXPECT_EQ(steps[1].triangles, 4 * steps[0].triangles);

  // A node limit stops the refinement and says the figures had not settled.
  TorsionOptions capped = tight;
  capped.maxNodes = 3 * steps[0].nodes;
  const TorsionResult c = ComputeTorsion(rect, capped);
  EXPECT_EQ(c.status, TorsionStatus::NotConverged);
  EXPECT_EQ(c.triangles, steps[0].triangles);
  EXPECT_NE(TorsionNote(c).find("still changed"), std::string::npos) << TorsionNote(c);
}

TEST(SectionTorsion, NothingToSolveCancellationAndBadInputAreSaidSo) {
  const struct {
    const char* name;
    std::vector<Segment2> segments;
    TorsionStatus status;
  } cases[] = {
      {"no segments", {}, TorsionStatus::NoArea},
      {"one segment", {{{0, 0}, {1, 1}}}, TorsionStatus::NoArea},
      {"collinear", {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {0, 0}}}, TorsionStatus::NoArea},
      {"a ring drawn twice",
       {{{0, 0}, {1, 0}},
        {{1, 0}, {0, 1}},
        {{0, 1}, {0, 0}},
        {{0, 0}, {1, 0}},
        {{1, 0}, {0, 1}},
        {{0, 1}, {0, 0}}},
       TorsionStatus::NoArea},
      {"not a number",
       {{{0, 0}, {1, 0}}, {{1, 0}, {NAN, 1}}, {{NAN, 1}, {0, 0}}},
       TorsionStatus::Failed},
      {"infinite",
       {{{0, 0}, {HUGE_VAL, 0}}, {{HUGE_VAL, 0}, {0, 1}}, {{0, 1}, {0, 0}}},
       TorsionStatus::Failed},
  };
  for (const auto& c : cases) {
    const TorsionResult r = ComputeTorsionEvenOdd(c.segments);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.j, 0.0) << c.name;
  }
  EXPECT_EQ(TorsionNote(ComputeTorsionEvenOdd({})),
            "No torsion figures: the outline encloses no area.");
  EXPECT_EQ(TorsionNote(ComputeTorsionEvenOdd(cases[4].segments)),
            "No torsion figures: a coordinate is not a finite number.");

  // A sliver a millionth as thick as it is long would need a billion
  // triangles: it fails quickly, saying why.
  const TorsionResult sliver = ComputeTorsion(One(Rectangle(0, 0, 10, 1e-5)));
  EXPECT_EQ(sliver.status, TorsionStatus::Failed);
  EXPECT_EQ(TorsionNote(sliver),
            "No torsion figures: the mesh would need more than 100000 nodes: part of the outline "
            "is far thinner than it is long, or the mesh size is too small.");

  std::atomic<bool> cancel{false};
  int calls = 0;
  const TorsionResult r = ComputeTorsion(
      One(Polygon(256, 3, 3)), {},
      [&](const TorsionProgress&) {
        ++calls;
        cancel = true;
      },
      &cancel);
  EXPECT_EQ(r.status, TorsionStatus::Cancelled);
  EXPECT_EQ(calls, 1) << "the flag is polled before the next mesh";
  EXPECT_EQ(TorsionNote(r), "The torsion figures were cancelled.");
}

// A rolled W shape as drawn from its dimensions: the fillets (radius
// kdes − tf) as arcs of 12 segments, its centroid at the origin.
Region RolledW(double d, double bf, double tw, double tf, double kdes) {
  return One(test::RolledIRing(d, bf, tw, tf, kdes - tf, 12));
}

// The published database's figures of one shape, by column name.
std::map<std::string, double> PublishedRow(const std::string& path, const std::string& label) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  auto split = [](const std::string& text) {
    std::vector<std::string> cells;
    std::stringstream in(text);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
  };
  const std::vector<std::string> names = split(line);
  std::map<std::string, double> row;
  while (std::getline(file, line)) {
    const std::vector<std::string> cells = split(line);
    if (cells.size() < 3 || cells[2] != label) continue;
    for (std::size_t i = 0; i < cells.size() && i < names.size(); ++i) {
      // Read as the program reads numbers, whatever the process's locale.
      const std::optional<double> value = WholeNumber(cells[i]);
      if (value && row.count(names[i]) == 0) row[names[i]] = *value;
    }
    break;
  }
  return row;
}

// The publisher's J and Cw come from approximate formulas; a correct solution
// is within about 1 % of J and 2.5 % of Cw on most W shapes, more on the
// heaviest W14s.
TEST(SectionTorsion, RolledWShapesMatchThePublishedJAndCw) {
  QRV_REQUIRE_PUBLISHED_DATABASE(path);
  for (const char* label : {"W8X31", "W14X90", "W14X730", "W24X55", "W36X150", "W44X335"}) {
    const std::map<std::string, double> row = PublishedRow(path, label);
    ASSERT_EQ(row.count("kdes"), 1u) << label;
    const TorsionResult r = ComputeTorsion(
        RolledW(row.at("d"), row.at("bf"), row.at("tw"), row.at("tf"), row.at("kdes")));
    ASSERT_EQ(r.status, TorsionStatus::Solved) << label << ": " << TorsionNote(r);
    EXPECT_LT(Relative(r.j, row.at("J")), 0.03)
        << label << ": J " << r.j << ", published " << row.at("J");
    EXPECT_LT(Relative(r.cw, row.at("Cw")), 0.07)
        << label << ": Cw " << r.cw << ", published " << row.at("Cw");
    EXPECT_NEAR(r.xs, 0.0, 1e-4 * row.at("d")) << label;
    EXPECT_NEAR(r.ys, 0.0, 1e-4 * row.at("d")) << label;
  }
}

// The same shapes as the section builder draws them (fillets of its own
// sides), placed by their centroid at (3, -2) and turned 90°.
TEST(SectionTorsion, RolledWShapesBuiltInTheBuilderMatchThePublishedJAndCw) {
  QRV_REQUIRE_PUBLISHED_DATABASE(path);
  for (const char* label : {"W8X31", "W14X90", "W14X730", "W36X150"}) {
    const std::map<std::string, double> row = PublishedRow(path, label);
    ShapeDimensions dims;
    dims.name = label;
    dims.type = "W";
    dims.d = row.at("d");
    dims.bf = row.at("bf");
    dims.tw = row.at("tw");
    dims.tf = row.at("tf");
    dims.kdes = row.at("kdes");
    dims.area = row.at("A");
    const ListedShapes shapes({dims});
    SectionPart part;
    part.kind = PartKind::Shape;
    part.shape = label;
    part.x = 3;
    part.y = -2;
    part.angle = 90;
    const BuiltSection built = BuildSection({part}, &shapes);
    ASSERT_TRUE(built.figures.has_value()) << label << ": " << built.refusal;
    const TorsionResult r = ComputeTorsion(built.region);
    ASSERT_EQ(r.status, TorsionStatus::Solved) << label << ": " << TorsionNote(r);
    EXPECT_LT(Relative(r.j, row.at("J")), 0.03) << label << ": J " << r.j;
    EXPECT_LT(Relative(r.cw, row.at("Cw")), 0.07) << label << ": Cw " << r.cw;
    EXPECT_NEAR(r.xs, 3, 1e-4 * dims.d) << label;
    EXPECT_NEAR(r.ys, -2, 1e-4 * dims.d) << label;
  }
}

// The window's view: a job for each new closed outline, reports of jobs no
// longer wanted ignored, the last figures kept until new ones are done.
TEST(SectionTorsionView, StartsAJobPerClosedOutlineAndKeepsTheLastFigures) {
  const std::vector<Line> square = {{0, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}};
  SectionTorsionView view;
  EXPECT_EQ(view.rows().size(), 4u);
  EXPECT_FALSE(view.Follow({square[0]}, false, 1).has_value());
  EXPECT_EQ(view.note(), "Torsion figures need a closed outline.");

  std::optional<TorsionJob> job = view.Follow(square, true, 2);
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->outline, 2u);
  ASSERT_EQ(job->segments.size(), 4u);
  EXPECT_EQ(job->segments[1].b.x, 2.0);
  EXPECT_FALSE(view.Follow(square, true, 2).has_value()) << "the same outline again";
  view.Started(2);
  EXPECT_TRUE(view.running());
  view.Progress(2, {1, 40, 90, 0.02});
  EXPECT_EQ(view.note(),
            "Working out the torsion figures by finite elements, mesh 2: 40 six-node triangles, "
            "90 nodes; J and Cw changed by 2 %. Esc cancels.");
  const TorsionResult solved = ComputeTorsionEvenOdd(job->segments);
  view.Finished(2, solved);
  EXPECT_FALSE(view.running());
  EXPECT_EQ(view.rows()[0].value, FormatSignificant(solved.j));
  EXPECT_EQ(view.rows()[2].value, "1.00000");
  EXPECT_EQ(view.note(), TorsionNote(solved));
  EXPECT_FALSE(view.canRestart());

  // A new outline: its job, then a late report of the old job, ignored; the
  // square's figures stay, said to be of an earlier outline.
  std::vector<Line> two = square;
  for (const Line& l : square) two.push_back({l.x1 + 5, l.y1, l.x2 + 5, l.y2});
  ASSERT_TRUE(view.Follow(two, true, 3).has_value());
  view.Started(3);
  view.Finished(2, solved);
  EXPECT_TRUE(view.running());
  EXPECT_EQ(view.rows()[0].value, FormatSignificant(solved.j));
  EXPECT_TRUE(view.note().ends_with("The figures shown are of an earlier outline."));
  view.Cancel();
  EXPECT_EQ(view.note(),
            "The torsion figures were cancelled: Work Out starts them again. The "
            "figures shown are of an earlier outline.");
  ASSERT_TRUE(view.canRestart());
  ASSERT_TRUE(view.Restart().has_value());
  view.Started(3);
  TorsionResult failed;
  failed.status = TorsionStatus::Failed;
  failed.message = "the mesher failed: test.";
  view.Finished(3, failed);
  EXPECT_EQ(view.rows()[0].value, "");
  EXPECT_EQ(view.note(), "No torsion figures: the mesher failed: test.");

  // Cleared: nothing earlier to show.
  EXPECT_FALSE(view.Follow({}, false, 4).has_value());
  EXPECT_EQ(view.rows()[0].value, "");
  EXPECT_EQ(view.note(), "Torsion figures need a closed outline.");
}

TEST(SectionTorsionView, TheFiguresAsPrintedWithTheirUnitsThenTheNote) {
  const TorsionResult r = ComputeTorsion(One(Rectangle(0, 0, 2, 1)));
  ASSERT_TRUE(HasTorsionFigures(r));
  const std::vector<std::string> lines = TorsionLines(r);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Torsion constant J = " + FormatSignificant(r.j) + " in⁴");
  EXPECT_EQ(lines[1], "Warping constant Cw = " + FormatSignificant(r.cw) + " in⁶");
  EXPECT_EQ(lines[2], "Shear centre x = 1.00000 in");
  EXPECT_EQ(lines[3], "Shear centre y = 0.500000 in");
  EXPECT_EQ(lines[4], TorsionNote(r));
  EXPECT_EQ(TorsionLines(ComputeTorsion({})),
            std::vector<std::string>{"No torsion figures: the outline encloses no area."});
}

// The view's face: its rows' labels and units, its values by key.
TEST(SectionTorsionView, TheFaceGivesEachRowsLabelUnitAndValueByKey) {
  const std::vector<Line> square = {{0, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}};
  SectionTorsionView view;
  std::optional<TorsionJob> job = view.Follow(square, true, 1);
  ASSERT_TRUE(job.has_value());
  view.Started(1);
  const TorsionResult solved = ComputeTorsionEvenOdd(job->segments);
  view.Finished(1, solved);
  const auto& face = SectionTorsionView::Face();
  ASSERT_EQ(face.size(), view.rows().size());
  const double TorsionResult::*values[] = {&TorsionResult::j, &TorsionResult::cw,
                                           &TorsionResult::xs, &TorsionResult::ys};
  for (std::size_t r = 0; r < face.size(); ++r) {
    EXPECT_EQ(view.rows()[r].label, face[r].caption);
    EXPECT_EQ(view.rows()[r].unit, face[r].unit);
    EXPECT_EQ(Shown(view, face[r].key), FormatSignificant(solved.*values[r])) << face[r].key;
  }
  // The keys are the command line's torsion keys.
  for (std::size_t r = 0; r < face.size(); ++r) EXPECT_EQ(face[r].key, TorsionFaces()[r].key);
  EXPECT_EQ(view.rows()[0].label, "J (torsion constant)");
  EXPECT_EQ(Shown(view, "xs"), "1.00000");
  EXPECT_THROW(Shown(view, "J (torsion constant)"), std::out_of_range);
}

// The runner works a job out on its own thread; a job started over another
// drops the other's reports.
TEST(SectionTorsionView, TheRunnerReportsProgressThenTheResult) {
  const Region square = One(Rectangle(0, 0, 1, 1));
  TorsionRunner runner;
  EXPECT_FALSE(runner.busy());
  TorsionOptions slow;
  slow.tolerance = 1e-14;
  slow.maxNodes = 2000000;
  runner.Start({7, RegionSegments(square)}, slow);
  runner.Start({8, RegionSegments(square)});
  std::vector<TorsionRunner::Report> reports;
  while (runner.busy()) {
    for (TorsionRunner::Report& r : runner.Take()) reports.push_back(r);
  }
  ASSERT_GE(reports.size(), 2u);
  for (const TorsionRunner::Report& r : reports) EXPECT_EQ(r.outline, 8u);
  EXPECT_FALSE(reports.front().finished);
  EXPECT_EQ(reports.front().progress.mesh, 0);
  ASSERT_TRUE(reports.back().finished);
  EXPECT_EQ(reports.back().result.status, TorsionStatus::Solved);
  EXPECT_LT(Relative(reports.back().result.j, RectangleJ(1, 1)), 0.005);

  runner.Start({9, RegionSegments(square)}, slow);
  runner.Cancel();
  EXPECT_FALSE(runner.busy());
  EXPECT_TRUE(runner.Take().empty());
}

}  // namespace
}  // namespace qrv
