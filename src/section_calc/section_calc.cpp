#include "section_calc/section_calc.h"

#include <cmath>
#include <exception>
#include <future>
#include <limits>
#include <new>
#include <system_error>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/platform/cpu_count.h"
#include "common/report.h"
#include "common/run_time_error.h"
#include "section_calc/section_exact.h"

namespace qrv {
namespace {

constexpr const char* kLimitNotPositive = "Limits must be greater than 0!";
constexpr const char* kNotClosed = "YOUR MEMBER IS NOT A CLOSED SHAPE,  !";
constexpr const char* kTooManyLines = "The outline can have at most 100 lines!";
constexpr const char* kNoLinesToUndo = "There are no lines to undo!";
constexpr const char* kNoLinesToClose = "There are no lines to close!";
constexpr const char* kNoLinesToRun =
    "There are no lines to run! Enter or draw a closed shape first.";
constexpr const char* kIterationsRange =
    "Iterations must be a number from 1 to 1000000! Larger counts would take too long.";
constexpr const char* kIterationsText =
    "The iterations, shown below are the number of cycles that the program will use to "
    "calculate the section properties. The larger the iterations the more accurate the answer. "
    "Be careful, the larger this value the longer the run will take. If you put to large a value "
    "it could crash your system.";
constexpr const char* kRunCancelled = "The run was cancelled. The earlier results are kept.";

// The printed outline has the size of the on-screen drawing area, offset
// from the top left of the printable area; the text starts below it (twips).
constexpr double kPrintedSize = 3255.0;
constexpr double kPrintLeft = 2880.0;
constexpr double kPrintTop = 1440.0;
constexpr double kPrintTextTop = 5760.0;
// Lines further out than this (twips) cannot be drawn and are left out.
constexpr double kPrintReach = 1e7;

std::string Fixed2(float value) { return FormatFixed(value, 2); }

float ReadSingle(const std::string& text) { return ToSingle(LeadingNumber(text)); }

// A value kept in single precision, infinite beyond its range.
float Saturated(double value) {
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    return static_cast<float>(std::copysign(HUGE_VAL, value));
  }
  return static_cast<float>(value);
}

float Length(float x1, float y1, float x2, float y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return ToSingle(std::sqrt(dx * dx + dy * dy));
}

// The results about one centroidal axis, and how the results list names them.
// "Near" is the side at coordinate 0, "far" the side at L.
struct AxisNames {
  const char* area;  // nullptr: not shown
  const char* zeroArea;
  const char* centroid;
  const char* inertia;
  const char* cFar;
  const char* cNear;
  const char* sNear;
  const char* sFar;
  const char* radius;
};

constexpr AxisNames kAboutX{
    "AREA = ",         "YOUR AREA IS 0",      "Y loc. of CG = ",      "IX = ", "C, right side = ",
    "C, left side = ", "SX, to left side = ", "SX, to right side = ", "Rx = "};
constexpr AxisNames kAboutY{
    nullptr,          "YOUR AREA IS 0!",    "X loc. of CG = ",       "IY = ", "C, bottom side = ",
    "C, top side = ", "SY, to top side = ", "SY, to bottom side = ", "Ry = "};

struct AxisValues {
  float& area;
  float& centroid;
  float& inertia;
  float& cNear;
  float& cFar;
  float& sNear;
  float& sFar;
  float& radius;
};

}  // namespace

SectionCalc::SectionCalc(Services& services, ProgramState& state, Scanner scanner)
    : services_(services), state_(state), scanner_(scanner) {}

void SectionCalc::Load() {
  limitText_ = "10";
  drawing_.SetScale({0.0, 0.0, 10.0, 10.0});
  workSpaceLimit_ = 10.0f;
  RedrawOutline();
  iterationsText_ = "500";
  iterationCount_ = 500.0f;
  RecreateStripTables();
}

// ---- Outline input ----

void SectionCalc::Tell(const std::string& message) {
  services_.ShowMessage(message);
  refusals_.Add(Refusal::Because(message));
}

template <class StepBody>
bool SectionCalc::Checked(StepBody&& step) {
  ErrorReport report(services_);
  if (report.Run(std::forward<StepBody>(step))) return true;
  refusals_.Add(Refusal::Because(report.shown()));
  return false;
}

void SectionCalc::Activate() { RedrawOutline(); }

Refusal SectionCalc::Change() { return Refused(&SectionCalc::ChangeLimit); }
Refusal SectionCalc::Enter() { return Refused(&SectionCalc::EnterTyped); }
Refusal SectionCalc::Run() { return Refused(&SectionCalc::RunOutline); }

Refusal SectionCalc::Refused(void (SectionCalc::*event)()) {
  refusals_ = {};
  (this->*event)();
  return refusals_.result();
}

void SectionCalc::ChangeLimit() {
  ClearAll();
  Checked([&] {
    const double value = LeadingNumber(limitText_);
    const float limit = value > 0.0 ? ToSingle(value) : 0.0f;
    if (limit <= 0.0f) {  // also a positive value too small for single precision
      Tell(kLimitNotPositive);
      return;
    }
    workSpaceLimit_ = limit;
    drawing_.SetScale({0.0, 0.0, limit, limit});
    drawingChanges_.Note();
  });
}

void SectionCalc::EnterTyped() {
  OutlineLine typed;
  const bool read = Checked([&] {
    typed.X1 = ReadSingle(x1Text_);
    typed.Y1 = ReadSingle(y1Text_);
    typed.X2 = ReadSingle(x2Text_);
    typed.Y2 = ReadSingle(y2Text_);
  });
  if (!read || !AppendLine(typed.X1, typed.Y1, typed.X2, typed.Y2)) return;
  x1Text_ = x2Text_;
  y1Text_ = y2Text_;
  x2Text_.clear();
  y2Text_.clear();
}

void SectionCalc::CloseLine() {
  if (lineCount_ == 0) {
    Tell(kNoLinesToClose);
    return;
  }
  const OutlineLine& last = lines_[lineCount_];
  const OutlineLine& first = lines_[1];
  if (!AppendLine(last.X2, last.Y2, first.X1, first.Y1)) return;
  x1Text_.clear();
  y1Text_.clear();
  x2Text_.clear();
  y2Text_.clear();
}

void SectionCalc::Undo() {
  if (lineCount_ == 0) {
    Tell(kNoLinesToUndo);
    return;
  }
  --lineCount_;
  outlineChanges_.Note();
  lineList_.entries.pop_back();
  lineList_.selected = -1;
  if (OutlineOnlyDrawn()) {
    drawing_.items().pop_back();
    drawingChanges_.Note();
    outlineDrawnAt_.Take(drawingChanges_.value());
  } else {
    RedrawOutline();
  }
}

void SectionCalc::ClearAll() {
  for (OutlineLine& line : lines_) line.X1 = line.Y1 = line.X2 = line.Y2 = 0.0f;
  lineCount_ = 0;
  outlineChanges_.Note();
  lineList_.Clear();
  resultsList_.Clear();
  RedrawOutline();
  RecreateStripTables();
}

void SectionCalc::Close() { ClearAll(); }

void SectionCalc::ChangeIterationsText(const std::string& text) {
  iterationsText_ = text;
  double value;
  try {
    value = LeadingNumber(text);
  } catch (const RunTimeError&) {
    value = std::numeric_limits<double>::infinity();  // refused when the run starts
  }
  iterationCount_ = Saturated(value);
  RecreateStripTables();
}

void SectionCalc::WhatAreIterations() { services_.ShowMessage(kIterationsText); }

bool SectionCalc::IterationsAccepted() const {
  return iterationCount_ >= 1.0f && iterationCount_ <= kMaxIterations;
}

void SectionCalc::RecreateStripTables() {
  // No rows for a count a run refuses.
  const long rows = IterationsAccepted() ? ToLong(iterationCount_) + 3 : 0;
  horizontalStrips_.Recreate(rows);
  verticalStrips_.Recreate(rows);
}

const StripRows& SectionCalc::StripTable::rows() const {
  if (unmade_ > 0) {
    rows_.assign(unmade_, Strip{});
    unmade_ = 0;
  }
  return rows_;
}

void SectionCalc::StripTable::Recreate(long rows) {
  StripRows().swap(rows_);  // the old rows' memory goes now
  unmade_ = rows;
}

void SectionCalc::StripTable::Take(StripRows&& rows) {
  rows_ = std::move(rows);
  unmade_ = 0;
}

bool SectionCalc::AppendLine(float x1, float y1, float x2, float y2) {
  if (lineCount_ >= kMaxLines) {
    Tell(kTooManyLines);
    return false;
  }
  OutlineLine line{x1, y1, x2, y2, 0.0f};
  if (!Checked([&] { line.LEN = Length(x1, y1, x2, y2); })) return false;
  const bool onlyOutline = OutlineOnlyDrawn();
  lines_[++lineCount_] = line;
  outlineChanges_.Note();
  // The other lines' texts and strokes stay as they are.
  lineList_.Add(LineText(lineCount_));
  lineList_.selected = -1;
  if (onlyOutline) {
    drawing_.Line(line.X1, line.Y1, line.X2, line.Y2, kBlack, 1);
    drawingChanges_.Note();
    outlineDrawnAt_.Take(drawingChanges_.value());
  } else {
    RedrawOutline();
  }
  return true;
}

std::string SectionCalc::LineText(int i) const {
  const OutlineLine& l = lines_[i];
  return "Line " + FormatGeneral(static_cast<double>(i)) + " ,(" + Fixed2(l.X1) + "," +
         Fixed2(l.Y1) + ")-(" + Fixed2(l.X2) + "," + Fixed2(l.Y2) + ") LEN = " + Fixed2(l.LEN);
}

void SectionCalc::RedrawOutline() {
  drawing_.Clear();
  bandItem_ = -1;
  for (int i = 1; i <= lineCount_; ++i) {
    const OutlineLine& l = lines_[i];
    drawing_.Line(l.X1, l.Y1, l.X2, l.Y2, kBlack, 1);
  }
  drawingChanges_.Note();
  outlineDrawnAt_.Take(drawingChanges_.value());
}

bool SectionCalc::OutlineOnlyDrawn() const {
  return outlineDrawnAt_.Saw(drawingChanges_.value()) && bandItem_ < 0 &&
         drawing_.items().size() == static_cast<std::size_t>(lineCount_);
}

// ---- Mouse drawing ----

void SectionCalc::MouseDown(MouseButton button, double x, double y, bool shift) {
  if (shift) orthoMode_ = true;
  PointF point{Saturated(x), Saturated(y)};
  if (lineCount_ > 0) point = {lines_[lineCount_].X2, lines_[lineCount_].Y2};
  if (button == MouseButton::Left) {
    rubberBandActive_ = true;
    anchorPoint_ = point;
    bandEndPoint_ = point;
  } else {
    rubberBandActive_ = false;
  }
}

void SectionCalc::MouseMove(double x, double y) {
  const PointF point = Snap(x, y);
  if (rubberBandActive_) {
    const UserScale& scale = drawing_.scale();
    if (std::fabs(static_cast<double>(bandEndPoint_.x) - point.x) > 0.01 * scale.width ||
        std::fabs(static_cast<double>(bandEndPoint_.y) - point.y) > 0.01 * scale.height) {
      DrawBand(point);
      bandEndPoint_ = point;
    }
  }
  if (std::isfinite(point.x) && std::isfinite(point.y)) {  // else the last position stays shown
    xReadout_ = Fixed2(point.x);
    yReadout_ = Fixed2(point.y);
  }
}

void SectionCalc::MouseUp(MouseButton button, double x, double y) {
  const PointF point = Snap(x, y);
  orthoMode_ = false;
  if (button == MouseButton::Left) {
    AppendLine(anchorPoint_.x, anchorPoint_.y, point.x, point.y);
  } else if (button == MouseButton::Right) {
    if (lineCount_ == 0) {
      Tell(kNoLinesToClose);
    } else {
      AppendLine(lines_[1].X1, lines_[1].Y1, lines_[lineCount_].X2, lines_[lineCount_].Y2);
    }
  }
  rubberBandActive_ = false;
  if (bandItem_ >= 0) {  // no line was added: take the band away
    drawing_.items().erase(drawing_.items().begin() + bandItem_);
    bandItem_ = -1;
    drawingChanges_.Note();
  }
}

void SectionCalc::ShiftKey(bool down) { orthoMode_ = down; }

PointF SectionCalc::Snap(double x, double y) const {
  PointF point{Saturated(x), Saturated(y)};
  if (orthoMode_ && point.x != anchorPoint_.x && point.y != anchorPoint_.y) {
    const double slope = (static_cast<double>(point.y) - anchorPoint_.y) /
                         (static_cast<double>(point.x) - anchorPoint_.x);
    if ((slope > -1.0 && slope < 0.0) || (slope > 0.0 && slope < 1.0)) {
      point.y = anchorPoint_.y;
    } else if (slope < -1.0 || slope > 1.0) {
      point.x = anchorPoint_.x;
    }
  }
  return point;
}

// The band on screen is the line from the anchor to the band's end, drawn
// inverted: drawing the new band and drawing the old one again leaves only
// the new one, so the display list holds just that.
void SectionCalc::DrawBand(PointF end) {
  DrawItem band{.kind = DrawItem::Kind::Line,
                .x1 = anchorPoint_.x,
                .y1 = anchorPoint_.y,
                .x2 = end.x,
                .y2 = end.y,
                .colour = kBlack,
                .width = 1,
                .invert = true};
  if (bandItem_ >= 0) {
    drawing_.items()[bandItem_] = band;
  } else {
    bandItem_ = static_cast<int>(drawing_.items().size());
    drawing_.Add(band);
  }
  drawingChanges_.Note();
}

// ---- The run ----

template <class StepBody>
bool SectionCalc::Step(StepBody&& body) {
  bool done = false;
  try {
    done = Checked(body);
  } catch (const std::bad_alloc&) {
    Tell(Describe(ErrorCode::OutOfMemory));
  }
  if (!done) runHalted_ = true;
  return done;
}

bool SectionCalc::ClosureTest() const {
  const OutlineLine& first = lines_[1];
  const OutlineLine& last = lines_[lineCount_];
  return (last.X1 == first.X1 || last.X2 == first.X1) &&
         (last.Y1 == first.Y1 || last.Y2 == first.Y1);
}

void SectionCalc::AddResult(const char* label, float value) {
  resultsList_.Add(label + Fixed2(value));
}

void SectionCalc::RunOutline() {
  if (lineCount_ == 0) {
    Tell(kNoLinesToRun);
    return;
  }
  if (!IterationsAccepted()) {
    Tell(kIterationsRange);
    return;
  }
  const BusyPointer busy(services_);
  if (!ClosureTest()) {
    Tell(kNotClosed);
    return;
  }
  stop_ = std::stop_source();
  earlier_ = {.resultsList = std::move(resultsList_),
              .results = results_,
              .drawing = std::move(drawing_),
              .bandItem = bandItem_,
              .runHalted = runHalted_};
  drawing_.SetScale(earlier_.drawing.scale());
  try {
    RunSteps();
  } catch (const ScanCancelled&) {
    resultsList_ = std::move(earlier_.resultsList);
    results_ = earlier_.results;
    drawing_ = std::move(earlier_.drawing);
    bandItem_ = earlier_.bandItem;
    runHalted_ = earlier_.runHalted;
    if (earlier_.horizontalStrips) std::swap(horizontalStrips_, *earlier_.horizontalStrips);
    if (earlier_.verticalStrips) std::swap(verticalStrips_, *earlier_.verticalStrips);
    drawingChanges_.Note();
    Tell(kRunCancelled);
  }
  earlier_ = {};
}

void SectionCalc::RunSteps() {
  runHalted_ = false;
  resultsList_.Clear();
  ranOutline_.Take(outlineChanges_.value());
  ranIterations_ = iterationCount_;
  RedrawOutline();
  std::vector<PreparedLine> prepared;
  if (!Step([&] { prepared = PrepareLines(&lines_[1], lineCount_); })) return;
  ScanGrid grid = Grid();
  // One team of threads for both scans, started by the first.
  std::optional<ScanTeam> team;
  if (grid.threads > 1) {
    try {
      grid.team = &team.emplace(grid.threads);
    } catch (const std::bad_alloc&) {  // each scan starts its own threads
    }
  }
  // The zero rows of the scan down are made beside the scan across, so that
  // the first writes of their pages are not waited for.
  std::future<StripRows> downRows;
  if (grid.threads > 1) {
    try {
      downRows = std::async(std::launch::async,
                            [rows = grid.count + 3] { return StripRows(rows, Strip{}); });
    } catch (const std::system_error&) {  // the scan down makes them
    } catch (const std::bad_alloc&) {
    }
  }
  ScanOutcome horizontal;
  worker_(
      [&] { horizontal = ScanOutcome::Of(scanner_, ScanDirection::Horizontal, prepared, grid); });
  TakeScan(horizontal, horizontalStrips_, earlier_.horizontalStrips);
  if (runHalted_) return;
  // The sums about X run beside the vertical scan, and the first pass of
  // those about Y follows its rows as they become final; only the moment of
  // inertia's pass about Y is left after it. The steps below show them in
  // the order of a run done one step after the other.
  ScanOutcome vertical;
  AxisSums aboutX, aboutY;
  worker_([&] {
    const auto launch = grid.threads == 1 ? std::launch::deferred : std::launch::async;
    const auto beside = [launch](auto task) {
      try {
        return std::async(launch, task);
      } catch (const std::system_error&) {  // no thread to spare: it runs when waited for
        return std::async(std::launch::deferred, task);
      }
    };
    std::future<AxisSums> sums = beside([&] { return SumAxis(horizontalStrips_.rows(), grid); });
    StripRows rows;
    ScanGrid down = grid;
    if (downRows.valid()) {
      try {
        rows = downRows.get();
        down.rows = &rows;
      } catch (const std::bad_alloc&) {  // the scan down makes them, or finds no memory
      }
    }
    RowFrontier frontier;
    down.frontier = &frontier;
    std::future<std::optional<FirstMoments>> followed =
        beside([&] { return FollowRows(frontier, grid); });
    vertical = ScanOutcome::Of(scanner_, ScanDirection::Vertical, prepared, down);
    // Whatever the scanner told the frontier, every row is final now.
    if (!vertical.error) {
      frontier.Advance(vertical.output.strips.data(),
                       static_cast<long>(vertical.output.strips.size()));
    }
    frontier.End();
    const std::optional<FirstMoments> moments = followed.get();
    if (!vertical.error) {
      const StripRows& strips = vertical.output.strips;
      aboutY = moments && strips.size() == static_cast<std::size_t>(grid.count) + 3
                   ? Finish(*moments, strips, grid)
                   : SumAxis(strips, grid);
    }
    aboutX = sums.get();
  });
  Properties(true, aboutX);
  if (runHalted_) return;
  TakeScan(vertical, verticalStrips_, earlier_.verticalStrips);
  if (runHalted_) return;
  Properties(false, aboutY);
  if (runHalted_) return;
  const double limit = workSpaceLimit_;
  drawing_.Line(0.0, results_.ycg, limit, results_.ycg, kBlue);
  drawing_.Line(results_.xcg, 0.0, results_.xcg, limit, kBlue);
  drawingChanges_.Note();
  Step([&] {
    float perimeter = 0.0f;
    for (int i = 1; i <= lineCount_; ++i)
      perimeter = ToSingle(static_cast<double>(perimeter) + lines_[i].LEN);
    results_.perimeter = perimeter;
    AddResult("Perimeter = ", perimeter);
  });
}

ScanGrid SectionCalc::RunGrid(float limit, float iterations) {
  const long count = ToLong(iterations);
  return {.limit = limit,
          .iterations = iterations,
          .count = count,
          .hatchEvery = (count + kHatchedScanLines - 1) / kHatchedScanLines};
}

ScanGrid SectionCalc::Grid() const {
  ScanGrid grid = RunGrid(workSpaceLimit_, iterationCount_);
  grid.threads = runThreads_ > 0 ? runThreads_ : UsableCpuCount();
  grid.stop = stop_.get_token();
  return grid;
}

SectionCalc::ScanOutcome SectionCalc::ScanOutcome::Of(Scanner scanner, ScanDirection direction,
                                                      const std::vector<PreparedLine>& prepared,
                                                      const ScanGrid& grid) {
  ScanOutcome outcome;
  try {
    outcome.output = scanner(direction, prepared, grid);
  } catch (...) {
    outcome.error = std::current_exception();
  }
  return outcome;
}

// Re-creates the strip table from the scan (keeping the one it replaces in
// `replaced`) and draws its hatching in red.
void SectionCalc::TakeScan(ScanOutcome& scan, StripTable& table,
                           std::optional<StripTable>& replaced) {
  Step([&] {
    if (scan.error) std::rethrow_exception(scan.error);
    replaced.emplace();
    std::swap(*replaced, table);
    table.Take(std::move(scan.output.strips));
    if (!scan.output.hatching.empty()) {
      drawing_.Add({.kind = DrawItem::Kind::Segments,
                    .colour = kRed,
                    .points = std::move(scan.output.hatching)});
    }
    drawingChanges_.Note();
  });
}

namespace {

// Σ [aᵢ × h³ ÷ 12 + (aᵢ × h) × (centroid - pᵢ)²] over rows first … last, summed in single
// precision. Each term is finite, so a sum that leaves single precision stays
// infinite to the end: one test there raises what a test of every step would.
float MomentOfInertia(const StripRows& rows, long first, long last, float h, float centroid) {
  const double h3 = static_cast<double>(h) * h * h;
  float inertia = 0.0f;
  for (long i = first; i <= last; ++i) {
    const double a = rows[i].amount;
    const double offset = static_cast<double>(centroid) - rows[i].position;
    inertia = static_cast<float>(inertia + (a * h3 / 12.0 + (a * h) * (offset * offset)));
  }
  return ToSingle(inertia);
}

}  // namespace

// The area in single precision and the first moment in double, both in row
// order. Amounts are finite, so an area sum that leaves single precision
// stays infinite (or becomes NaN) to the end, where Finish tests it once.
void SectionCalc::FirstMoments::Add(const Strip* rows, long first, long last) {
  float a = area;
  double m = moment;
  const float strip = h;
  for (long i = first; i <= last; ++i) {
    a += rows[i].amount;
    m += static_cast<double>(rows[i].amount) * strip * rows[i].position;
  }
  area = a;
  moment = m;
}

std::optional<SectionCalc::FirstMoments> SectionCalc::FollowRows(const RowFrontier& frontier,
                                                                 const ScanGrid& grid) {
  FirstMoments moments{.h = StripHeight(grid)};
  for (long next = 1; next <= grid.count;) {
    const long final = frontier.WaitFor(next);
    if (final <= next) return std::nullopt;  // the scan ended short of it
    const long last = std::min(final - 1, grid.count);
    moments.Add(frontier.table(), next, last);
    next = last + 1;
  }
  return moments;
}

SectionCalc::AxisSums SectionCalc::SumAxis(const StripRows& rows, const ScanGrid& grid) {
  FirstMoments first{.h = StripHeight(grid)};
  // A row without material adds exactly zero to every sum (its position is
  // finite), so the sums may take in or leave out any such rows.
  if (rows.size() > 3) first.Add(rows.data(), 1, static_cast<long>(rows.size()) - 3);
  return Finish(first, rows, grid);
}

float SectionCalc::StripHeight(const ScanGrid& grid) {
  return static_cast<float>(static_cast<double>(grid.limit) / grid.iterations);
}

SectionCalc::AxisSums SectionCalc::Finish(const FirstMoments& moments, const StripRows& rows,
                                          const ScanGrid& grid) {
  AxisSums sums;
  const double limit = grid.limit;
  const double n = grid.iterations;
  // The moment of inertia leaves out the rows without material before the
  // first and after the last that have some.
  long first = 1;
  long last = static_cast<long>(rows.size()) - 3;
  while (first <= last && rows[first].amount == 0.0f) ++first;
  while (last >= first && rows[last].amount == 0.0f) --last;
  try {
    const float h = ToSingle(limit / n);
    const float sum = ToSingle(moments.area);
    sums.area = ToSingle(sum * limit / n);
    sums.reached = AxisSums::Area;
    if (sums.area == 0.0f) return sums;
    sums.centroid = ToSingle(Divide(moments.moment, sums.area));
    sums.reached = AxisSums::Centroid;
    sums.inertia = MomentOfInertia(rows, first, last, h, sums.centroid);
    sums.reached = AxisSums::Inertia;
  } catch (...) {
    sums.error = std::current_exception();
  }
  return sums;
}

void SectionCalc::AxisSums::Need(Stage stage) const {
  if (reached < stage) std::rethrow_exception(error);
}

void SectionCalc::Properties(bool aboutX, const AxisSums& sums) {
  const AxisNames& names = aboutX ? kAboutX : kAboutY;
  SectionResults& r = results_;
  const AxisValues v =
      aboutX ? AxisValues{r.area, r.ycg, r.ix, r.cTop, r.cBottom, r.sxTop, r.sxBottom, r.rx}
             : AxisValues{r.areaY, r.xcg, r.iy, r.cLeft, r.cRight, r.syLeft, r.syRight, r.ry};
  const StripRows& rows = (aboutX ? horizontalStrips_ : verticalStrips_).rows();
  const long count = static_cast<long>(rows.size()) - 3;
  const double limit = workSpaceLimit_;

  if (!Step([&] {
        sums.Need(AxisSums::Area);
        v.area = sums.area;
        if (names.area) AddResult(names.area, v.area);
      })) {
    return;
  }
  if (v.area == 0.0f) {
    Tell(names.zeroArea);
    runHalted_ = true;
    return;
  }
  if (!Step([&] {
        sums.Need(AxisSums::Centroid);
        v.centroid = sums.centroid;
        AddResult(names.centroid, v.centroid);
        if (aboutX) {
          drawing_.Line(0.0, v.centroid, limit, v.centroid, kBlue);
        } else {
          drawing_.Line(v.centroid, 0.0, v.centroid, limit, kBlue);
        }
        drawingChanges_.Note();
      })) {
    return;
  }
  if (!Step([&] {
        sums.Need(AxisSums::Inertia);
        v.inertia = sums.inertia;
        AddResult(names.inertia, v.inertia);
      })) {
    return;
  }
  // Extreme fibres: the first and the last scan line that meet material.
  bool bothSides = false;
  if (!Step([&] {
        long nearRow = 1;
        while (nearRow <= count && !(rows[nearRow].amount > 0.0f)) ++nearRow;
        long farRow = count;
        while (farRow >= 1 && !(rows[farRow].amount > 0.0f)) --farRow;
        if (nearRow > count) throw RunTimeError(ErrorCode::SubscriptOutOfRange);
        v.cNear = ToSingle(std::fabs(static_cast<double>(v.centroid) - rows[nearRow].position));
        v.cFar = ToSingle(std::fabs(static_cast<double>(rows[farRow].position) - v.centroid));
        AddResult(names.cFar, v.cFar);
        AddResult(names.cNear, v.cNear);
        bothSides = v.cNear != 0.0f && v.cFar != 0.0f;
      })) {
    return;
  }
  if (!bothSides) return;  // a zero distance: no section moduli and no radius of gyration
  if (!Step([&] {
        const float sNear = ToSingle(Divide(v.inertia, v.cNear));
        const float sFar = ToSingle(Divide(v.inertia, v.cFar));
        v.sNear = sNear;
        v.sFar = sFar;
        AddResult(names.sNear, sNear);
        AddResult(names.sFar, sFar);
      })) {
    return;
  }
  Step([&] {
    const double ratio = Divide(v.inertia, v.area);
    if (ratio < 0.0) throw RunTimeError(ErrorCode::IllegalFunctionCall);
    v.radius = ToSingle(std::sqrt(ratio));
    AddResult(names.radius, v.radius);
  });
}

// ---- Printing ----

void SectionCalc::PrintSectionReport(ReportOutput how) {
  state_.printerFont.size = 10.0;
  Report report(state_.printerFont);
  report.FontSize(10.0);
  const double scale = kPrintedSize / workSpaceLimit_;
  const auto drawLine = [&](double x1, double y1, double x2, double y2) {
    const double px1 = x1 * scale + kPrintLeft, py1 = y1 * scale + kPrintTop;
    const double px2 = x2 * scale + kPrintLeft, py2 = y2 * scale + kPrintTop;
    for (double v : {px1, py1, px2, py2}) {
      if (!(std::fabs(v) <= kPrintReach)) return;
    }
    report.DrawLine(px1, py1, px2, py2);
  };
  for (int i = 1; i <= lineCount_; ++i) {
    const OutlineLine& l = lines_[i];
    drawLine(l.X1, l.Y1, l.X2, l.Y2);
  }
  const SectionResults& r = results_;
  const double limit = workSpaceLimit_;
  drawLine(0.0, r.ycg, limit, r.ycg);
  drawLine(r.xcg, 0.0, r.xcg, limit);
  report.MoveDownTo(kPrintTextTop);
  report.EmptyLine();
  report.AtZone("AREA = " + Fixed2(r.area));
  report.AtZone("PERIMETER = " + Fixed2(r.perimeter));
  report.AtZone("IX = " + Fixed2(r.ix));
  report.AtZone("IY = " + Fixed2(r.iy));
  report.AtZone("SX left  = " + Fixed2(r.sxTop));
  report.AtZone("SX right = " + Fixed2(r.sxBottom));
  report.AtZone("SY top  = " + Fixed2(r.syLeft));
  report.AtZone("SY bottom = " + Fixed2(r.syRight));
  report.AtZone("Rx = " + Fixed2(r.rx));
  report.AtZone("Ry = " + Fixed2(r.ry));
  report.EmptyLine();
  report.AtZone("COORD OF CG   X = " + Fixed2(r.xcg) + "  Y = " + Fixed2(r.ycg));
  report.EmptyLine();
  report.AtZone("COORD OF LINES, (X1,Y1)-(X2,Y2)");
  report.EmptyLine();
  for (const std::string& entry : lineList_.entries) report.AtZone(entry);
  if (lineCount_ > 0) {
    report.EmptyLine();
    report.AtZone(std::string(kExactFiguresHeading));
    report.EmptyLine();
    for (const std::string& line :
         ExactLines(ComputeExactSection(ToLines(&lines_[1], lineCount_)))) {
      report.AtZone(line);
    }
  }
  report.SetJob(ReportTitle(ToolId::SectionCalc, "section report"), "section-report.pdf");
  SendReport(services_, report, how);
}

}  // namespace qrv
