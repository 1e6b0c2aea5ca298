#pragma once
// Scan-line integration of a section outline: the material that each of N
// horizontal (or vertical) scan lines cuts from a chain of straight lines.
// On a scan line, material lies between the first and second crossing, the
// third and fourth, and so on. All stored values are single precision.

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "common/platform/large_pages.h"
#include "common/run_time_error.h"

namespace qrv {

// One line of the outline, from (X1, Y1) to (X2, Y2), with its length.
struct OutlineLine {
  float X1 = 0.0f, Y1 = 0.0f, X2 = 0.0f, Y2 = 0.0f, LEN = 0.0f;
};

// A line classified for scanning: vertical (X1 = X2), horizontal (Y1 = Y2), or
// sloped, with the coefficients of its equation a·x + b·y = c.
struct PreparedLine {
  OutlineLine line;
  bool vertical = false;
  bool horizontal = false;
  float a = 0.0f, b = 0.0f, c = 0.0f;
};

// Classifies lines[0 .. count-1]. Raises Overflow when a coefficient leaves
// the single-precision range.
std::vector<PreparedLine> PrepareLines(const OutlineLine* lines, int count);

// One row of a strip table: the material on a scan line (a width for a
// horizontal scan line, a height for a vertical one) and the line's position.
struct Strip {
  float amount = 0.0f;
  float position = 0.0f;
  bool operator==(const Strip&) const = default;
};

// A strip table; a large one lies on large pages.
using StripRows = std::vector<Strip, TableAllocator<Strip>>;

enum class ScanDirection { Horizontal, Vertical };

// Threads kept for the scans of a RUN, so that each scan does not start its
// own: Run(work) calls work() on the calling thread and on each helper, and
// returns when every call has returned. The helpers are started by the first
// Run (each joins that work as soon as it runs) and end with the team. Run is
// called from one thread at a time and never from within `work`, which must
// not throw.
class ScanTeam {
 public:
  explicit ScanTeam(unsigned threads);
  ScanTeam(const ScanTeam&) = delete;
  ScanTeam& operator=(const ScanTeam&) = delete;
  ~ScanTeam();
  unsigned threads() const;
  void Run(const std::function<void()>& work);

 private:
  struct Helpers;
  std::unique_ptr<Helpers> helpers_;
};

// The rows of a table that hold their final values while a scan still fills
// it, for a reader that follows the scan: rows 0 … k - 1, k never lowered,
// until the scan ends (done or not) and no more rows become final.
class RowFrontier {
 public:
  // Rows 0 … rows - 1 of `table` are final.
  void Advance(const Strip* table, long rows) noexcept;
  // No more rows will become final.
  void End() noexcept;
  // Waits until row `row` is final or no more rows will become final, and
  // returns how many rows are final then (row or fewer in the second case).
  long WaitFor(long row) const noexcept;
  // The table the rows are in, once a row is final.
  const Strip* table() const noexcept { return table_.load(std::memory_order_acquire); }

 private:
  static constexpr long long kEnded = 1LL << 62;  // set in rows_ by End
  std::atomic<const Strip*> table_{nullptr};
  std::atomic<long long> rows_{0};
};

// Scan line i (1 … count) lies at (limit ÷ iterations) × i. The strokes of
// every hatchEvery-th scan line are kept for drawing. The active-lines scan
// shares the scan lines among `threads` threads (0: one per processor the
// process may run on), those of `team` when given, and fills `rows` when
// given count + 3 zero rows (made beforehand, when other threads are busy);
// a stop requested on `stop` ends either scan with ScanCancelled. It finishes
// its rows in increasing order as far as `frontier` (when given) is
// concerned, advancing it as they become final and ending it when it ends.
struct ScanGrid {
  float limit = 10.0f;
  float iterations = 500.0f;
  long count = 500;
  long hatchEvery = 1;
  unsigned threads = 0;
  std::stop_token stop;
  ScanTeam* team = nullptr;
  StripRows* rows = nullptr;
  RowFrontier* frontier = nullptr;
};

// Thrown by a scan whose stop was requested.
struct ScanCancelled {};

struct ScanOutput {
  StripRows strips;              // rows 0 … count + 2, zero where a scan line meets no material
  std::vector<double> hatching;  // x1, y1, x2, y2 of the material spans drawn, in drawing order
  bool operator==(const ScanOutput&) const = default;
};

// A scan of every scan line. Both raise Overflow where a position, crossing or
// width leaves the single-precision range, and give identical outputs.
using Scanner = ScanOutput (*)(ScanDirection, const std::vector<PreparedLine>&, const ScanGrid&);

// The straightforward scan: on every scan line, a crossing test of every line,
// an exchange sort of the crossing slots (-1 marking "no crossing") and the
// pairing of crossings. Cost: count x lines².
ScanOutput ScanByTestingEveryLine(ScanDirection direction, const std::vector<PreparedLine>& lines,
                                  const ScanGrid& grid);

// The same results, visiting on each scan line only the lines that cross it:
// each line crosses a contiguous run of scan lines, found by bisection. Each
// scan line is computed on its own, so blocks of them run in parallel; the
// strokes are joined in scan line order and an error is the one of the first
// scan line that raises, as in a scan in one thread.
ScanOutput ScanActiveLines(ScanDirection direction, const std::vector<PreparedLine>& lines,
                           const ScanGrid& grid);

}  // namespace qrv
