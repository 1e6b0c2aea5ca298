#include "section_calc/section_torsion_view.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "common/number_text.h"

namespace qrv {
namespace {

// Where each row of the view's face is kept, in the face's order.
constexpr double TorsionResult::*kRowValues[] = {&TorsionResult::j, &TorsionResult::cw,
                                                 &TorsionResult::xs, &TorsionResult::ys};

template <int Row>
std::string RowValue(const SectionTorsionView& view) {
  return view.rows()[Row].value;
}

}  // namespace

const std::vector<FaceValue<SectionTorsionView>>& SectionTorsionView::Face() {
  static const std::vector<FaceValue<SectionTorsionView>> rows = {
      {"J", "J (torsion constant)", "length⁴", RowValue<0>},
      {"Cw", "Cw (warping constant)", "length⁶", RowValue<1>},
      {"xs", "X loc. of shear centre", "length", RowValue<2>},
      {"ys", "Y loc. of shear centre", "length", RowValue<3>},
  };
  return rows;
}

const std::vector<TorsionFace>& TorsionFaces() {
  static const std::vector<TorsionFace> faces = {
      {"J", "Torsion constant J", "in⁴", &TorsionResult::j},
      {"Cw", "Warping constant Cw", "in⁶", &TorsionResult::cw},
      {"xs", "Shear centre x", "in", &TorsionResult::xs},
      {"ys", "Shear centre y", "in", &TorsionResult::ys},
  };
  return faces;
}

bool HasTorsionFigures(const TorsionResult& result) {
  return result.status == TorsionStatus::Solved || result.status == TorsionStatus::NotConverged;
}

std::vector<std::string> TorsionLines(const TorsionResult& result) {
  std::vector<std::string> lines;
  if (HasTorsionFigures(result)) {
    for (const TorsionFace& face : TorsionFaces()) {
      lines.push_back(std::string(face.caption) + " = " + FormatSignificant(result.*face.value) +
                      " " + std::string(face.unit));
    }
  }
  lines.push_back(TorsionNote(result));
  return lines;
}

SectionTorsionView::SectionTorsionView() { Update(); }

std::optional<TorsionJob> SectionTorsionView::Follow(const std::vector<Line>& lines, bool closed,
                                                     unsigned outline) {
  if (known_ && outline == wanted_) return std::nullopt;
  known_ = true;
  wanted_ = outline;
  closed_ = closed && !lines.empty();
  running_ = false;
  cancelled_ = false;
  progress_.reset();
  segments_.clear();
  for (const Line& l : lines) segments_.push_back({{l.x1, l.y1}, {l.x2, l.y2}});
  if (lines.empty()) figures_.reset();  // cleared: nothing earlier to show
  Update();
  if (!closed_) return std::nullopt;
  return TorsionJob{wanted_, segments_};
}

bool SectionTorsionView::canRestart() const {
  return closed_ && !running_ && !(figures_ && figuresOf_ == wanted_);
}

std::optional<TorsionJob> SectionTorsionView::Restart() {
  if (!canRestart()) return std::nullopt;
  cancelled_ = false;
  Update();
  return TorsionJob{wanted_, segments_};
}

void SectionTorsionView::Started(unsigned outline) {
  if (outline != wanted_) return;
  running_ = true;
  cancelled_ = false;
  progress_.reset();
  Update();
}

void SectionTorsionView::Progress(unsigned outline, const TorsionProgress& progress) {
  if (outline != wanted_ || !running_) return;
  progress_ = progress;
  Update();
}

void SectionTorsionView::Finished(unsigned outline, const TorsionResult& result) {
  if (outline != wanted_ || !running_) return;
  running_ = false;
  progress_.reset();
  if (result.status == TorsionStatus::Cancelled) {
    cancelled_ = true;
  } else {
    figures_ = result;
    figuresOf_ = outline;
  }
  Update();
}

void SectionTorsionView::Cancel() {
  if (!running_) return;
  running_ = false;
  cancelled_ = true;
  progress_.reset();
  Update();
}

void SectionTorsionView::Update() {
  const bool current = figures_ && figuresOf_ == wanted_;
  const bool solved = current && HasTorsionFigures(*figures_);
  // The last solution's figures stay until the next one is done.
  const bool earlier = !current && figures_ && HasTorsionFigures(*figures_);
  std::vector<TorsionRow> rows;
  const std::vector<FaceValue<SectionTorsionView>>& face = Face();
  for (std::size_t r = 0; r < face.size(); ++r) {
    rows.push_back({std::string(face[r].caption),
                    solved || earlier ? FormatSignificant(*figures_.*kRowValues[r]) : "",
                    std::string(face[r].unit)});
  }
  std::string note;
  if (!closed_) {
    note = "Torsion figures need a closed outline.";
  } else if (running_) {
    note = "Working out the torsion figures by finite elements";
    note += progress_ ? ", " + TorsionProgressNote(*progress_) + "." : "…";
    note += " Esc cancels.";
  } else if (cancelled_) {
    note = "The torsion figures were cancelled: Work Out starts them again.";
  } else if (current) {
    note = TorsionNote(*figures_);
  } else {
    note = "The torsion figures are not worked out yet.";
  }
  if (earlier) note += " The figures shown are of an earlier outline.";
  if (solved || earlier) {
    shown_ = figures_;
  } else {
    shown_.reset();
  }
  if (rows != rows_ || note != note_) {
    rows_ = std::move(rows);
    note_ = std::move(note);
    changes_.Note();
  }
}

std::string SectionTorsionView::ClipboardText() const {
  std::string text;
  for (const std::string_view heading : kTorsionHeadings) {
    text += std::string(heading) + (heading == kTorsionHeadings.back() ? "\n" : "\t");
  }
  for (const TorsionRow& row : rows_) text += row.label + "\t" + row.value + "\t" + row.unit + "\n";
  return text + note_ + "\n";
}

std::vector<std::string> SectionTorsionView::ReportLines() const {
  std::vector<std::string> lines;
  const std::vector<TorsionFace>& faces = TorsionFaces();
  for (std::size_t r = 0; r < rows_.size() && r < faces.size(); ++r) {
    if (rows_[r].value.empty()) continue;
    lines.push_back(std::string(faces[r].caption) + " = " + rows_[r].value + " " +
                    std::string(faces[r].unit));
  }
  if (!note_.empty()) lines.push_back(note_);
  return lines;
}

struct TorsionRunner::Job {
  std::atomic<bool> cancel{false};
  std::mutex mutex;
  std::vector<Report> reports;  // under mutex
  bool finished = false;        // under mutex: the last report is queued
  std::thread thread;
};

TorsionRunner::TorsionRunner() = default;

TorsionRunner::~TorsionRunner() {
  Retire();
  for (const auto& job : retired_) job->thread.join();
}

void TorsionRunner::Start(TorsionJob job, const TorsionOptions& options) {
  Retire();
  auto shared = std::make_shared<Job>();
  shared->thread = std::thread([shared = shared.get(), job = std::move(job), options] {
    const TorsionResult result = ComputeTorsionEvenOdd(
        job.segments, options,
        [&](const TorsionProgress& p) {
          const std::lock_guard lock(shared->mutex);
          shared->reports.push_back({job.outline, false, p, {}});
        },
        &shared->cancel);
    const std::lock_guard lock(shared->mutex);
    shared->reports.push_back({job.outline, true, {}, result});
    shared->finished = true;
  });
  current_ = std::move(shared);
}

void TorsionRunner::Cancel() { Retire(); }

void TorsionRunner::Retire() {
  // Jobs that have ended are joined; the current one is told to stop.
  std::erase_if(retired_, [](const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(job->mutex);
    if (!job->finished) return false;
    job->thread.join();  // its last act was to queue the final report
    return true;
  });
  if (current_) {
    current_->cancel = true;
    retired_.push_back(std::move(current_));
    current_.reset();
  }
}

std::vector<TorsionRunner::Report> TorsionRunner::Take() {
  std::vector<Report> reports;
  if (!current_) return reports;
  bool finished = false;
  {
    const std::lock_guard lock(current_->mutex);
    reports.swap(current_->reports);
    finished = current_->finished;
  }
  if (finished) {
    current_->thread.join();
    current_.reset();
  }
  return reports;
}

bool TorsionRunner::busy() const { return current_ != nullptr; }

void TakeReports(TorsionRunner& runner, SectionTorsionView& view) {
  for (const TorsionRunner::Report& report : runner.Take()) {
    if (report.finished) {
      view.Finished(report.outline, report.result);
    } else {
      view.Progress(report.outline, report.progress);
    }
  }
}

}  // namespace qrv
