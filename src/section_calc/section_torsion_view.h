#pragma once
// What the exact figures window shows of torsion: J, Cw and the shear centre
// of the calculator's outline by finite elements (section_torsion.h), worked
// out away from the window's thread. The view says when a solution is wanted
// and takes its progress and its end; the figures of the last complete
// solution stay while a new one is worked out.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_count.h"
#include "common/face.h"
#include "section_calc/section_exact.h"
#include "section_calc/section_torsion.h"

namespace qrv {

// What the section builder and the command line show of each torsion figure:
// key in JSON output ("J", "Cw", "xs", "ys"), caption ("Torsion constant J"
// …), unit (inches), where it is kept.
using TorsionFace = FaceFigure<TorsionResult>;
const std::vector<TorsionFace>& TorsionFaces();

// Whether the result has figures to show (solved, or the finest mesh allowed).
bool HasTorsionFigures(const TorsionResult& result);

// The figures as printed, "Torsion constant J = 4.06400 in⁴" and so on, then
// the note; only the note when there are no figures.
std::vector<std::string> TorsionLines(const TorsionResult& result);

// The rows' columns, as the exact figures window heads them and the copied
// text's first line.
inline constexpr std::array<std::string_view, 3> kTorsionHeadings = {"Torsion figure",
                                                                     "Finite elements", "Unit"};

struct TorsionRow {
  std::string label;
  std::string value;  // six significant digits, or empty
  std::string unit;
  bool operator==(const TorsionRow&) const = default;
};

// A solution to work out: the outline (the calculator's outlineChanges()) and
// its lines, in the calculator's frame (y downward).
struct TorsionJob {
  unsigned outline = 0;
  std::vector<Segment2> segments;
};

class SectionTorsionView {
 public:
  SectionTorsionView();

  // What the exact figures window shows of each torsion figure, in the rows'
  // order: "J", "Cw", "xs", "ys" (the command line's keys), the row's label
  // and unit, and its value (empty when there is none to show).
  static const std::vector<FaceValue<SectionTorsionView>>& Face();

  // The outline as it stands. Returns the job to start when the outline has
  // changed and is closed; the job running before, if any, is no longer
  // wanted.
  std::optional<TorsionJob> Follow(const std::vector<Line>& lines, bool closed, unsigned outline);
  // A job again for the outline as it stands (after a cancel), if it is
  // closed and not being worked out.
  std::optional<TorsionJob> Restart();
  // The job of `outline` has started, moved on, ended (solved, failed or
  // cancelled). Reports of jobs no longer wanted are ignored.
  void Started(unsigned outline);
  void Progress(unsigned outline, const TorsionProgress& progress);
  void Finished(unsigned outline, const TorsionResult& result);
  // The user cancelled the job running.
  void Cancel();

  bool running() const { return running_; }
  // Whether Restart would give a job.
  bool canRestart() const;
  const std::vector<TorsionRow>& rows() const { return rows_; }
  // The result whose figures the rows show, if any.
  const std::optional<TorsionResult>& shown() const { return shown_; }
  const std::string& note() const { return note_; }
  unsigned changes() const { return changes_.value(); }
  // The rows tab-separated with a heading line, then the note.
  std::string ClipboardText() const;
  // The figures shown, as the builder's report prints them with the captions
  // of TorsionFaces ("Torsion constant J = 4.06400 in⁴"; rows without a value
  // left out), then the note (which says when they are of an earlier section).
  std::vector<std::string> ReportLines() const;

 private:
  void Update();

  std::vector<Segment2> segments_;
  unsigned wanted_ = 0;  // the outline as it stands
  bool known_ = false;   // Follow has been called
  bool closed_ = false;
  bool running_ = false;
  bool cancelled_ = false;
  std::optional<TorsionProgress> progress_;
  std::optional<TorsionResult> figures_;  // the last complete solution
  unsigned figuresOf_ = 0;
  std::vector<TorsionRow> rows_;
  std::optional<TorsionResult> shown_;
  std::string note_;
  ChangeCount changes_;
};

// Works out jobs on threads of their own, one wanted at a time; its owner
// takes their reports on its own thread (Take). Destroying it cancels the jobs
// and waits for them (each stops at its next stage).
class TorsionRunner {
 public:
  struct Report {
    unsigned outline = 0;
    bool finished = false;
    TorsionProgress progress;  // when not finished
    TorsionResult result;      // when finished
  };

  TorsionRunner();
  ~TorsionRunner();
  TorsionRunner(const TorsionRunner&) = delete;
  TorsionRunner& operator=(const TorsionRunner&) = delete;

  // Starts the job, cancelling the one before (whose reports are dropped).
  void Start(TorsionJob job, const TorsionOptions& options = {});
  // Cancels the job; its reports are dropped.
  void Cancel();
  // The reports of the job since the last call, in order.
  std::vector<Report> Take();
  // A job has been started and has not been reported finished or cancelled.
  bool busy() const;

 private:
  struct Job;
  void Retire();
  std::shared_ptr<Job> current_;
  std::vector<std::shared_ptr<Job>> retired_;
};

// Hands the runner's reports, in order, to the view: progress as it comes,
// then each job's end.
void TakeReports(TorsionRunner& runner, SectionTorsionView& view);

}  // namespace qrv
