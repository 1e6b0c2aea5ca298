#pragma once
// Section property calculator: a closed outline of straight lines, typed as
// end points or drawn with the mouse, and its area properties found by
// scan-line integration. Coordinates carry no unit; results come out in the
// matching units (area unit², moments of inertia unit⁴, moduli unit³).

#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "common/change_count.h"
#include "common/drawing.h"
#include "common/face.h"
#include "common/list_state.h"
#include "common/program_state.h"
#include "common/refused_step.h"
#include "common/report_output.h"
#include "common/services.h"
#include "section_calc/section_scan.h"

namespace qrv {

inline constexpr int kMaxLines = 100;
inline constexpr float kMaxIterations = 1000000.0f;
// Scan lines per direction whose strokes are drawn; beyond, every k-th one's
// strokes are, so the strokes stay about a tenth of a pixel apart on the
// drawing area and the picture is the same solid fill.
inline constexpr long kHatchedScanLines = 2000;

enum class MouseButton { Left, Right, Other };

struct PointF {
  float x = 0.0f, y = 0.0f;
  bool operator==(const PointF&) const = default;
};

// Stored results; a run overwrites those it reaches, the others keep their values.
struct SectionResults {
  float area = 0.0f;   // A, from the horizontal strips
  float areaY = 0.0f;  // A', from the vertical strips
  float perimeter = 0.0f;
  float xcg = 0.0f, ycg = 0.0f;
  float ix = 0.0f, iy = 0.0f;
  float cTop = 0.0f, cBottom = 0.0f, cLeft = 0.0f, cRight = 0.0f;  // extreme-fibre distances
  float sxTop = 0.0f, sxBottom = 0.0f, syLeft = 0.0f, syRight = 0.0f;
  float rx = 0.0f, ry = 0.0f;
};

class SectionCalc {
 public:
  SectionCalc(Services& services, ProgramState& state, Scanner scanner = ScanActiveLines);

  // What the window and the command line show (section_calc_face.cpp): the
  // text boxes "limit", "x1" … "y2" and "iterations", the pointer read-outs
  // "x" and "y"; the lists "lines" and "results".
  static const std::vector<FaceValue<SectionCalc>>& Face();
  static const std::vector<FaceList<SectionCalc>>& ListFace();

  // The window's load step: L = 10, N = 500, an empty outline.
  void Load();

  // The boxes' texts as typed; read when their button is pressed.
  void ChangeLimitText(const std::string& text) { limitText_ = text; }
  void ChangeX1Text(const std::string& text) { x1Text_ = text; }
  void ChangeY1Text(const std::string& text) { y1Text_ = text; }
  void ChangeX2Text(const std::string& text) { x2Text_ = text; }
  void ChangeY2Text(const std::string& text) { y2Text_ = text; }
  void ChangeIterationsText(const std::string& text);

  // The events that may refuse what was typed return the refusal, which they
  // have shown (every message a line, as the message boxes came).
  void Activate();   // window activation
  Refusal Change();  // "Change": the work space limit typed
  Refusal Enter();
  void CloseLine();
  void Undo();
  void ClearAll();
  void Close();  // "Done" and closing the window
  void WhatAreIterations();
  Refusal Run();
  // The report: the outline, the results and the lines, then (for an outline
  // of one line or more) its exact figures.
  void PrintSectionReport(ReportOutput how = ReportOutput::Printer);

  // Runs the scans of a RUN: a window runs `work` off its own thread and keeps
  // painting until it ends; by default it runs in place. `work` never throws.
  using Worker = std::function<void(const std::function<void()>& work)>;
  void SetWorker(Worker worker) { worker_ = std::move(worker); }
  // The threads a RUN may use: 0 (the default) one per processor the process
  // may run on; 1 runs every step in turn on the worker's thread.
  void SetRunThreads(unsigned threads) { runThreads_ = threads; }
  // The scan lines of a RUN over 0 … limit with `iterations` of them each way,
  // on every core and with the hatching it draws.
  static ScanGrid RunGrid(float limit, float iterations);
  // Stops a running RUN (from the thread that waits in the worker): it ends
  // with a message that the run was cancelled and leaves the earlier results,
  // tables and drawing as they were.
  void CancelRun() { stop_.request_stop(); }

  // The mouse and the Shift key on the drawing area, in user coordinates.
  // `shift` tells a press that Shift is held, which counts as pressing it.
  void MouseDown(MouseButton button, double x, double y, bool shift = false);
  void MouseMove(double x, double y);
  void MouseUp(MouseButton button, double x, double y);
  void ShiftKey(bool down);  // Shift pressed (down) or released

  const std::string& limitText() const { return limitText_; }
  const std::string& x1Text() const { return x1Text_; }
  const std::string& y1Text() const { return y1Text_; }
  const std::string& x2Text() const { return x2Text_; }
  const std::string& y2Text() const { return y2Text_; }

  const ListState& lineList() const { return lineList_; }
  const ListState& resultsList() const { return resultsList_; }
  const Drawing& drawing() const { return drawing_; }
  // Grows whenever the drawing changes, so a window repaints only then.
  unsigned drawingChanges() const { return drawingChanges_.value(); }
  const std::string& xReadout() const { return xReadout_; }
  const std::string& yReadout() const { return yReadout_; }
  const std::string& iterationsText() const { return iterationsText_; }

  int lineCount() const { return lineCount_; }
  const OutlineLine& line(int i) const { return lines_[i]; }  // slots 0 … kMaxLines
  float workSpaceLimit() const { return workSpaceLimit_; }
  float iterationCount() const { return iterationCount_; }
  const StripRows& horizontalStrips() const { return horizontalStrips_.rows(); }
  const StripRows& verticalStrips() const { return verticalStrips_.rows(); }
  const SectionResults& results() const { return results_; }
  bool runHalted() const { return runHalted_; }
  // Grows whenever a line is added or undone or the outline is cleared.
  unsigned outlineChanges() const { return outlineChanges_.value(); }
  // Whether the results list is of the outline as it stands (no line added
  // or undone since the run that filled it), and that run's N.
  bool ResultsOfTheOutline() const {
    return !resultsList_.entries.empty() && ranOutline_.Saw(outlineChanges_.value());
  }
  float ranIterations() const { return ranIterations_; }
  bool orthoMode() const { return orthoMode_; }
  bool rubberBandActive() const { return rubberBandActive_; }
  PointF anchorPoint() const { return anchorPoint_; }
  PointF bandEndPoint() const { return bandEndPoint_; }

 private:
  std::string LineText(int i) const;  // line i's entry in the line list
  void RedrawOutline();
  // Whether the drawing holds just the outline's lines, as RedrawOutline drew them.
  bool OutlineOnlyDrawn() const;
  void RecreateStripTables();
  bool IterationsAccepted() const;
  bool AppendLine(float x1, float y1, float x2, float y2);
  bool ClosureTest() const;
  PointF Snap(double x, double y) const;
  void DrawBand(PointF end);
  void AddResult(const char* label, float value);
  template <class StepBody>
  bool Step(StepBody&& body);
  // Shows `message` and keeps it among the refusals of the event.
  void Tell(const std::string& message);
  // Runs `step` under the common error handler (ErrorReport), keeping what it
  // showed among the refusals; false when it raised.
  template <class StepBody>
  bool Checked(StepBody&& step);
  Refusals refusals_;  // of the event being handled
  // Runs one of the events below with a fresh list of refusals; what it refused.
  Refusal Refused(void (SectionCalc::*event)());
  void ChangeLimit();
  void EnterTyped();
  void RunOutline();
  void RunSteps();
  ScanGrid Grid() const;
  // What a scan gave: its output, or what it raised.
  struct ScanOutcome {
    ScanOutput output;
    std::exception_ptr error;
    static ScanOutcome Of(Scanner scanner, ScanDirection direction,
                          const std::vector<PreparedLine>& prepared, const ScanGrid& grid);
  };
  // A strip table of zero rows is made when it is first read: a RUN replaces
  // it with its scan's table, and a process that only runs never fills it.
  class StripTable {
   public:
    StripTable() noexcept : unmade_(0) {}  // (a member initializer would hide it from Earlier)
    const StripRows& rows() const;
    void Recreate(long rows);  // `rows` zero rows; 0: none
    void Take(StripRows&& rows);

   private:
    mutable StripRows rows_;
    mutable long unmade_;  // zero rows due but not yet made
  };
  void TakeScan(ScanOutcome& scan, StripTable& table, std::optional<StripTable>& replaced);
  // The sums of one axis's properties over a strip table: the area, then the
  // centroid, then the moment of inertia, as far as they got; `error` is what
  // the next one raised. Need() raises it when a step needs a sum not reached.
  // A zero area ends the sums without an error, as it ends the steps.
  struct AxisSums {
    enum Stage { None, Area, Centroid, Inertia };
    Stage reached = None;
    float area = 0.0f, centroid = 0.0f, inertia = 0.0f;
    std::exception_ptr error;
    void Need(Stage stage) const;
  };
  static AxisSums SumAxis(const StripRows& rows, const ScanGrid& grid);
  // The first pass of the sums, which may take the rows in several runs, in
  // row order: the area's sum (single precision) and the first moment (double).
  struct FirstMoments {
    float h = 0.0f;  // the strips' height
    float area = 0.0f;
    double moment = 0.0;
    void Add(const Strip* rows, long first, long last);  // rows first … last
  };
  static float StripHeight(const ScanGrid& grid);
  // The first pass over rows 1 … count as `frontier` makes them final;
  // nothing when it ends before the last.
  static std::optional<FirstMoments> FollowRows(const RowFrontier& frontier, const ScanGrid& grid);
  // The sums from the first pass over every row of `rows`: the area, the
  // centroid, then the moment of inertia's pass.
  static AxisSums Finish(const FirstMoments& moments, const StripRows& rows, const ScanGrid& grid);
  void Properties(bool aboutX, const AxisSums& sums);

  Services& services_;
  ProgramState& state_;
  Scanner scanner_;
  Worker worker_ = [](const std::function<void()>& work) { work(); };
  unsigned runThreads_ = 0;
  std::stop_source stop_;
  // What a RUN replaces, kept until it ends so that a cancelled run can put it back.
  struct Earlier {
    ListState resultsList;
    SectionResults results;
    Drawing drawing;
    int bandItem = -1;
    bool runHalted = false;
    std::optional<StripTable> horizontalStrips, verticalStrips;
  };
  Earlier earlier_;

  std::string limitText_, x1Text_, y1Text_, x2Text_, y2Text_;
  OutlineLine lines_[kMaxLines + 1];  // slot 0 is never part of the outline
  int lineCount_ = 0;
  float workSpaceLimit_ = 10.0f;
  float iterationCount_ = 500.0f;
  std::string iterationsText_;
  StripTable horizontalStrips_, verticalStrips_;
  SectionResults results_;
  bool runHalted_ = false;
  ChangeCount outlineChanges_;  // every line added or undone, and Clear All
  ShownChanges ranOutline_{0};  // outlineChanges_ at the last run
  float ranIterations_ = 0.0f;

  ListState lineList_, resultsList_;
  Drawing drawing_;
  ChangeCount drawingChanges_;
  ShownChanges outlineDrawnAt_;  // drawingChanges_ when the drawing was the outline alone
  int bandItem_ = -1;            // index of the rubber band in the drawing, -1 when none
  std::string xReadout_, yReadout_;

  PointF anchorPoint_, bandEndPoint_;
  bool rubberBandActive_ = false;
  bool orthoMode_ = false;
};

}  // namespace qrv
