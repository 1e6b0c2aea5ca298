#include "section_calc/section_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ostream>
#include <random>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "common/run_time_error.h"

namespace qrv {

// Readable strips in failure messages.
void PrintTo(const Strip& strip, std::ostream* os) {
  *os << "{" << strip.amount << " at " << strip.position << "}";
}

namespace {

struct Point {
  float x, y;
};

// A closed chain through the points, back to the first.
std::vector<OutlineLine> Chain(const std::vector<Point>& points) {
  std::vector<OutlineLine> lines;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    lines.push_back({a.x, a.y, b.x, b.y, 0.0f});
  }
  return lines;
}

std::vector<PreparedLine> Prepared(const std::vector<OutlineLine>& lines) {
  return PrepareLines(lines.data(), static_cast<int>(lines.size()));
}

TEST(PrepareLines, ClassifiesLinesAndWritesTheLineEquation) {
  const std::vector<OutlineLine> lines = {
      {1, 1, 1, 5},
      {1, 5, 6, 5},
      {2, 1, 6, 3},
      {4, 4, 4, 4},
  };
  const std::vector<PreparedLine> p = Prepared(lines);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(p[0].vertical);
  EXPECT_FALSE(p[0].horizontal);
  EXPECT_FALSE(p[1].vertical);
  EXPECT_TRUE(p[1].horizontal);
  // a = -(Y2 - Y1), b = X2 - X1, c = a·X1 + b·Y1
  EXPECT_FALSE(p[2].vertical || p[2].horizontal);
  EXPECT_EQ(p[2].a, -2.0f);
  EXPECT_EQ(p[2].b, 4.0f);
  EXPECT_EQ(p[2].c, 0.0f);
  EXPECT_TRUE(p[3].vertical && p[3].horizontal) << "a point is both";
}

TEST(PrepareLines, ACoefficientBeyondSinglePrecisionOverflows) {
  const std::vector<OutlineLine> lines = {{0, -3e38f, 1, 3e38f}};
  try {
    Prepared(lines);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::Overflow);
  }
}

struct ScanCase {
  const char* name;
  std::vector<OutlineLine> lines;
  ScanDirection direction;
  std::vector<Strip> rows;  // rows 1 … 5 of a scan with L = 10, N = 5 (scan lines at 2, 4 … 10)
  std::vector<double> hatching;
};

TEST(Scan, PairsTheSortedCrossingSlotsAsTheStraightforwardScanDoes) {
  using D = ScanDirection;
  const ScanCase cases[] = {
      {"rectangle across",
       Chain({{1, 1}, {7, 1}, {7, 5}, {1, 5}}),
       D::Horizontal,
       {{6, 2}, {6, 4}, {}, {}, {}},
       {1, 2, 7, 2, 1, 4, 7, 4}},
      {"rectangle down",
       Chain({{1, 1}, {7, 1}, {7, 5}, {1, 5}}),
       D::Vertical,
       {{4, 2}, {4, 4}, {4, 6}, {}, {}},
       {2, 1, 2, 5, 4, 1, 4, 5, 6, 1, 6, 5}},
      {"scan lines through the top and bottom edges",
       Chain({{1, 2}, {5, 2}, {5, 6}, {1, 6}}),
       D::Horizontal,
       {{4, 2}, {4, 4}, {4, 6}, {}, {}},
       {1, 2, 5, 2, 1, 4, 5, 4, 1, 6, 5, 6}},
      {"triangle apex: two equal crossings, no stroke",
       Chain({{0, 0}, {8, 0}, {4, 4}}),
       D::Horizontal,
       {{4, 2}, {0, 4}, {}, {}, {}},
       {2, 2, 6, 2}},
      // At y = 2 the two lines meeting at (0, 2) both cross there: three crossings
      // 0, 0, 4; the last pair reads slot 4, which still holds the sorted 0.
      {"odd count reads the slot after the last crossing",
       Chain({{1, 0}, {4, 0}, {4, 4}, {1, 4}, {0, 2}}),
       D::Horizontal,
       {{-4, 2}, {3, 4}, {}, {}, {}},
       {4, 2, 0, 2, 1, 4, 4, 4}},
      {"odd count with no line missing reads the zero after the slots",
       {{4, 1, 4, 3}},
       D::Horizontal,
       {{-4, 2}, {}, {}, {}, {}},
       {4, 2, 0, 2}},
      // Crossings below -1 sort before the -1 slots, so moving the others
      // forward by the count of -1 slots pairs -1 with 2.
      {"crossing left of x = -1",
       Chain({{-3, 1}, {2, 1}, {2, 3}, {-3, 3}}),
       D::Horizontal,
       {{3, 2}, {}, {}, {}, {}},
       {-1, 2, 2, 2}},
      {"crossing at x = -1 counts as none",
       Chain({{-1, 1}, {2, 1}, {2, 3}, {-1, 3}}),
       D::Horizontal,
       {{-3, 2}, {}, {}, {}, {}},
       {2, 2, -1, 2}},
      {"outline beyond the work space",
       Chain({{12, 1}, {14, 1}, {14, 3}, {12, 3}}),
       D::Vertical,
       {{}, {}, {}, {}, {}},
       {}},
      {"a point never crosses", {{4, 4, 4, 4}}, D::Vertical, {{}, {}, {}, {}, {}}, {}},
  };
  const ScanGrid grid{10.0f, 5.0f, 5};
  for (const ScanCase& c : cases) {
    for (Scanner scan : {ScanByTestingEveryLine, ScanActiveLines}) {
      const char* which = scan == ScanActiveLines ? "active lines" : "every line";
      const ScanOutput out = scan(c.direction, Prepared(c.lines), grid);
      ASSERT_EQ(out.strips.size(), 8u) << c.name;
      EXPECT_EQ(out.strips[0], Strip{}) << c.name;
      EXPECT_EQ(std::vector<Strip>(out.strips.begin() + 1, out.strips.begin() + 6), c.rows)
          << c.name << ", " << which;
      EXPECT_EQ(out.strips[6], Strip{}) << c.name;
      EXPECT_EQ(out.strips[7], Strip{}) << c.name;
      EXPECT_EQ(out.hatching, c.hatching) << c.name << ", " << which;
    }
  }
}

// Outlines whose scans both scanners must agree on, crossing for crossing.
struct Outline {
  std::string name;
  std::vector<OutlineLine> lines;
};

std::vector<Outline> FixedOutlines() {
  std::vector<Outline> outlines = {
      {"rectangle", Chain({{0, 0}, {4, 0}, {4, 2}, {0, 2}})},
      {"moved rectangle", Chain({{2, 2}, {6, 2}, {6, 4}, {2, 4}})},
      {"triangle", Chain({{0.5f, 0.5f}, {9, 1}, {3, 8.5f}})},
      {"I shape", Chain({{1, 1},
                         {9, 1},
                         {9, 2},
                         {5.5f, 2},
                         {5.5f, 8},
                         {9, 8},
                         {9, 9},
                         {1, 9},
                         {1, 8},
                         {4.5f, 8},
                         {4.5f, 2},
                         {1, 2}})},
      {"comb", Chain({{1, 1},
                      {9, 1},
                      {9, 9},
                      {8, 9},
                      {8, 3},
                      {7, 3},
                      {7, 9},
                      {6, 9},
                      {6, 3},
                      {5, 3},
                      {5, 9},
                      {4, 9},
                      {4, 3},
                      {3, 3},
                      {3, 9},
                      {2, 9},
                      {2, 3},
                      {1, 3}})},
      {"partly outside", Chain({{-2, -1}, {11, 3}, {6, 12}, {-0.5f, 6}})},
      {"straddling minus one", Chain({{-1, -1}, {3, -1}, {3, 4}, {-1, 4}})},
  };
  Outline nested{"square with a hole", Chain({{1, 1}, {7, 1}, {7, 7}, {1, 7}})};
  for (const OutlineLine& l : Chain({{3, 3}, {5, 3}, {5, 5}, {3, 5}})) nested.lines.push_back(l);
  outlines.push_back(nested);
  Outline polygon{"100-sided polygon", {}};
  std::vector<Point> points;
  for (int i = 0; i < 100; ++i) {
    const double t = 2 * 3.141592653589793 * i / 100;
    points.push_back(
        {static_cast<float>(5 + 4 * std::cos(t)), static_cast<float>(5 + 4 * std::sin(t))});
  }
  polygon.lines = Chain(points);
  outlines.push_back(polygon);
  return outlines;
}

// Random chains: on a half-unit grid (so that scan lines hit vertices and
// run along edges), or anywhere, with repeated points and negative values.
std::vector<Outline> RandomOutlines(int count) {
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> grid(-4, 24), sides(1, 24), chains(1, 3);
  std::uniform_real_distribution<float> anywhere(-2.0f, 12.0f);
  std::vector<Outline> outlines;
  for (int k = 0; k < count; ++k) {
    Outline outline{"random outline " + std::to_string(k), {}};
    const bool onGrid = k % 2 == 0;
    for (int c = chains(random); c > 0; --c) {
      std::vector<Point> points;
      for (int n = sides(random); n > 0; --n) {
        points.push_back(onGrid ? Point{grid(random) * 0.5f, grid(random) * 0.5f}
                                : Point{anywhere(random), anywhere(random)});
      }
      for (const OutlineLine& l : Chain(points)) outline.lines.push_back(l);
    }
    outlines.push_back(outline);
  }
  return outlines;
}

TEST(Scan, VisitingOnlyCrossingLinesGivesTheSameStripsAndStrokes) {
  std::vector<Outline> outlines = FixedOutlines();
  for (Outline& o : RandomOutlines(120)) outlines.push_back(std::move(o));
  const ScanGrid grids[] = {{10, 20, 20}, {10, 500, 500}, {10, 97.3f, 97}, {7.5f, 333, 333, 7}};
  int compared = 0;
  for (const Outline& outline : outlines) {
    const std::vector<PreparedLine> prepared = Prepared(outline.lines);
    for (const ScanGrid& grid : grids) {
      for (ScanDirection direction : {ScanDirection::Horizontal, ScanDirection::Vertical}) {
        const ScanOutput expected = ScanByTestingEveryLine(direction, prepared, grid);
        const ScanOutput actual = ScanActiveLines(direction, prepared, grid);
        ASSERT_EQ(actual.strips, expected.strips)
            << outline.name << ", N = " << grid.iterations << ", L = " << grid.limit
            << (direction == ScanDirection::Horizontal ? ", across" : ", down");
        ASSERT_EQ(actual.hatching, expected.hatching)
            << outline.name << ", N = " << grid.iterations;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, static_cast<int>(outlines.size()) * 8);
}

// Enough scan lines for several blocks of the parallel scan, an odd count so
// that the blocks differ in size, on 1, 2, 3 and all cores.
TEST(Scan, SharingTheScanLinesAmongThreadsGivesTheSameStripsAndStrokes) {
  std::vector<Outline> outlines = FixedOutlines();
  outlines.resize(3);
  for (Outline& o : RandomOutlines(12)) outlines.push_back(std::move(o));
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (const ScanGrid& base : {ScanGrid{10, 20011, 20011}, ScanGrid{10, 30000, 30000, 15}}) {
    for (const Outline& outline : outlines) {
      const std::vector<PreparedLine> prepared = Prepared(outline.lines);
      for (ScanDirection direction : {ScanDirection::Horizontal, ScanDirection::Vertical}) {
        const ScanOutput expected = ScanByTestingEveryLine(direction, prepared, base);
        for (unsigned threads : {1u, 2u, 3u, cores}) {
          ScanGrid grid = base;
          grid.threads = threads;
          const ScanOutput actual = ScanActiveLines(direction, prepared, grid);
          ASSERT_EQ(actual.strips, expected.strips)
              << outline.name << ", " << threads << " threads";
          ASSERT_EQ(actual.hatching, expected.hatching)
              << outline.name << ", " << threads << " threads";
        }
      }
    }
  }
}

// A table larger than a large page (2 MiB, 262,144 rows), so that it lies on
// large pages: the same zero rows and material as the straightforward scan's.
TEST(Scan, ALargeFreshTableHoldsTheSameStripsOnEveryThreadCount) {
  std::vector<Outline> outlines = FixedOutlines();
  outlines.resize(3);
  const ScanGrid base{10, 300003, 300003, 100};
  for (const Outline& outline : outlines) {
    const std::vector<PreparedLine> prepared = Prepared(outline.lines);
    const ScanOutput expected = ScanByTestingEveryLine(ScanDirection::Vertical, prepared, base);
    for (unsigned threads : {1u, 2u, 7u, 0u}) {
      ScanGrid grid = base;
      grid.threads = threads;
      const ScanOutput actual = ScanActiveLines(ScanDirection::Vertical, prepared, grid);
      ASSERT_EQ(actual.strips.size(), 300006u) << outline.name;
      ASSERT_EQ(actual.strips, expected.strips) << outline.name << ", " << threads << " threads";
      ASSERT_EQ(actual.hatching, expected.hatching) << outline.name;
    }
  }
}

// One team for several scans, as a RUN keeps it: its helpers start with the
// first scan and take their share of each later one.
TEST(Scan, ATeamKeptForSeveralScansGivesTheSameStripsAndStrokes) {
  std::vector<Outline> outlines = FixedOutlines();
  outlines.resize(3);
  for (Outline& o : RandomOutlines(2)) outlines.push_back(std::move(o));
  const ScanGrid base{10, 10007, 10007, 7};
  for (unsigned threads : {1u, 2u, 7u}) {
    ScanTeam team(threads);
    ScanGrid grid = base;
    grid.team = &team;
    for (const Outline& outline : outlines) {
      const std::vector<PreparedLine> prepared = Prepared(outline.lines);
      for (ScanDirection direction : {ScanDirection::Horizontal, ScanDirection::Vertical}) {
        const ScanOutput expected = ScanByTestingEveryLine(direction, prepared, base);
        const ScanOutput actual = ScanActiveLines(direction, prepared, grid);
        ASSERT_EQ(actual.strips, expected.strips) << outline.name << ", " << threads << " threads";
        ASSERT_EQ(actual.hatching, expected.hatching) << outline.name;
      }
    }
  }
}

// Zero rows made beforehand are filled; rows of another count are left alone.
TEST(Scan, FillsTheZeroRowsItIsGivenWhenTheyAreAsMany) {
  const std::vector<PreparedLine> prepared = Prepared(FixedOutlines().front().lines);
  const ScanGrid base{10, 3001, 3001, 3};
  const ScanOutput expected = ScanByTestingEveryLine(ScanDirection::Horizontal, prepared, base);
  for (std::size_t given : {3004u, 3003u}) {
    StripRows rows(given, Strip{});
    const Strip* storage = rows.data();
    ScanGrid grid = base;
    grid.rows = &rows;
    const ScanOutput actual = ScanActiveLines(ScanDirection::Horizontal, prepared, grid);
    ASSERT_EQ(actual.strips, expected.strips) << given;
    EXPECT_EQ(actual.hatching, expected.hatching) << given;
    EXPECT_EQ(actual.strips.data() == storage, given == 3004u) << given;
  }
}

// A reader on its own thread copies the rows as the frontier makes them
// final, while the scan still runs: what it copied is the scan's table, and
// the frontier ends with every row final.
TEST(Scan, TheRowsTheFrontierMakesFinalAreTheTablesRows) {
  const std::vector<PreparedLine> prepared = Prepared(FixedOutlines()[2].lines);  // the triangle
  const ScanGrid base{10, 600001, 600001, 300};
  const ScanOutput expected = ScanByTestingEveryLine(ScanDirection::Vertical, prepared, base);
  for (unsigned threads : {1u, 3u, 7u}) {
    RowFrontier frontier;
    ScanGrid grid = base;
    grid.threads = threads;
    grid.frontier = &frontier;
    std::vector<Strip> copied;
    int waits = 0;
    std::jthread reader([&] {
      for (long row = 0;; ++waits) {
        const long final = frontier.WaitFor(row);
        if (final <= row) break;
        copied.insert(copied.end(), frontier.table() + row, frontier.table() + final);
        row = final;
      }
    });
    const ScanOutput actual = ScanActiveLines(ScanDirection::Vertical, prepared, grid);
    reader.join();
    ASSERT_EQ(actual.strips, expected.strips) << threads << " threads";
    EXPECT_TRUE(
        std::equal(copied.begin(), copied.end(), actual.strips.begin(), actual.strips.end()))
        << threads << " threads, " << copied.size() << " rows copied in " << waits << " waits";
    EXPECT_EQ(frontier.WaitFor(600003), 600004) << "every row is final";
  }
}

// A stop asked for while the scan runs (by the reader, once 20,000 of two
// million rows are final) ends the scan with ScanCancelled and the frontier short of
// the last row, so that the reader waiting for it is let go.
TEST(Scan, AStopInTheMiddleOfTheScanEndsItsFrontierShortOfTheEnd) {
  const std::vector<PreparedLine> prepared = Prepared(FixedOutlines()[2].lines);  // the triangle
  for (unsigned threads : {1u, 4u}) {
    std::stop_source stop;
    RowFrontier frontier;
    ScanGrid grid{10, 2000001, 2000001, 1000};
    grid.threads = threads;
    grid.stop = stop.get_token();
    grid.frontier = &frontier;
    long atEnd = -1;
    std::jthread reader([&] {
      if (frontier.WaitFor(20000) > 20000) stop.request_stop();
      atEnd = frontier.WaitFor(2000001);
    });
    EXPECT_THROW(ScanActiveLines(ScanDirection::Vertical, prepared, grid), ScanCancelled)
        << threads;
    reader.join();
    EXPECT_GT(atEnd, 20000) << threads;
    EXPECT_LE(atEnd, 2000001) << threads;
  }
}

TEST(ScanTeam, RunsTheWorkOnEveryThreadOfTheTeamInEachRound) {
  for (unsigned threads : {1u, 3u, 8u}) {
    ScanTeam team(threads);
    EXPECT_EQ(team.threads(), threads);
    for (int round = 1; round <= 5; ++round) {
      std::atomic<unsigned> calls = 0;
      team.Run([&] { ++calls; });
      EXPECT_EQ(calls, threads) << threads << " threads, round " << round;
    }
  }
}

#if defined(__linux__)
// A table of more than a large page starts on a large page boundary, so that
// all of it can lie on large pages; a small one comes from the heap.
TEST(StripRows, ALargeTableStartsOnALargePageBoundary) {
  constexpr std::uintptr_t kLargePage = 2 << 20;
  for (std::size_t rows : {262144u, 300003u, 1000003u}) {
    StripRows table(rows, Strip{});
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % kLargePage, 0u) << rows;
    table[rows - 1] = {1.0f, 2.0f};
    EXPECT_EQ(table[rows - 1], (Strip{1.0f, 2.0f}));
    EXPECT_EQ(table[rows / 2], Strip{}) << rows;
  }
  StripRows small(1000, Strip{3.0f, 4.0f});
  EXPECT_EQ(small[999], (Strip{3.0f, 4.0f}));
}
#endif

TEST(Scan, AStopRequestedEndsEitherScanWithCancelled) {
  const std::vector<PreparedLine> square = Prepared(Chain({{1, 1}, {7, 1}, {7, 7}, {1, 7}}));
  std::stop_source stop;
  stop.request_stop();
  for (unsigned threads : {1u, 0u}) {
    ScanGrid grid{10, 100000, 100000};
    grid.threads = threads;
    grid.stop = stop.get_token();
    EXPECT_THROW(ScanActiveLines(ScanDirection::Horizontal, square, grid), ScanCancelled)
        << threads;
    EXPECT_THROW(ScanByTestingEveryLine(ScanDirection::Vertical, square, grid), ScanCancelled);
  }
}

TEST(Scan, KeepsTheStrokesOfEveryKthScanLineButTheMaterialOfAll) {
  const std::vector<OutlineLine> rectangle = Chain({{1, 1}, {7, 1}, {7, 5}, {1, 5}});
  for (Scanner scan : {ScanByTestingEveryLine, ScanActiveLines}) {
    const ScanOutput out = scan(ScanDirection::Horizontal, Prepared(rectangle), {10, 10, 10, 3});
    EXPECT_EQ(std::vector<Strip>(out.strips.begin() + 1, out.strips.begin() + 7),
              (std::vector<Strip>{{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {}}));
    EXPECT_EQ(out.hatching, (std::vector<double>{1, 3, 7, 3}));
  }
}

TEST(Scan, BothScannersOverflowWhereAValueLeavesSinglePrecision) {
  struct Case {
    const char* name;
    std::vector<OutlineLine> lines;
    ScanGrid grid;
    ScanDirection direction;
  };
  const Case cases[] = {
      {"crossing of an almost horizontal line",
       {{0, 0, 5, 1e-40f}},
       {10, 5, 5},
       ScanDirection::Horizontal},
      {"crossing of an almost vertical line",
       {{0, 0, 1e-40f, 5}},
       {10, 5, 5},
       ScanDirection::Vertical},
      {"position of the last scan lines", {{1, 1, 1, 5}}, {3e38f, 2, 3}, ScanDirection::Horizontal},
      {"width of a span",
       {{-3e38f, 0, -3e38f, 20}, {3e38f, 0, 3e38f, 20}},
       {10, 5, 5},
       ScanDirection::Horizontal},
      {"width of a span on the last quarter of many scan lines",
       {{-3e38f, 15, -3e38f, 20}, {3e38f, 15, 3e38f, 20}, {1, 1, 1, 20}, {2, 1, 2, 20}},
       {20, 100000, 100000},
       ScanDirection::Horizontal},
  };
  for (const Case& c : cases) {
    for (Scanner scan : {ScanByTestingEveryLine, ScanActiveLines}) {
      try {
        scan(c.direction, Prepared(c.lines), c.grid);
        ADD_FAILURE() << c.name << ": no error";
      } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow) << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace qrv
