#include "section_calc/section_scan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/platform/cpu_count.h"

namespace qrv {
namespace {

// A line as one scan direction sees it. A horizontal scan line at y meets a
// vertical line at its X1 when y lies within the line's Y range, and a sloped
// line at x = (c - b·y) ÷ a when x lies within its X range; horizontal lines
// never count. A vertical scan exchanges the roles of x and y.
struct Crosser {
  enum class Kind { Never, Fixed, Sloped };
  Kind kind = Kind::Never;
  float fixed = 0.0f;                           // Fixed: the crossing
  float c = 0.0f, along = 0.0f, across = 0.0f;  // Sloped: crossing = (c - along·s) ÷ across
  float low = 0.0f, high = 0.0f;  // inclusive range of s (Fixed) or of the crossing (Sloped)
};

Crosser CrosserFor(ScanDirection direction, const PreparedLine& p) {
  const OutlineLine& l = p.line;
  const bool horizontalScan = direction == ScanDirection::Horizontal;
  Crosser k;
  if (horizontalScan ? p.horizontal : p.vertical) return k;
  const bool fixed = horizontalScan ? p.vertical : p.horizontal;
  // Fixed lines are tested on the scan position, sloped ones on the crossing:
  // across the scan direction for the first, along it for the second.
  const bool rangeInX = horizontalScan != fixed;
  const float from = rangeInX ? l.X1 : l.Y1;
  const float to = rangeInX ? l.X2 : l.Y2;
  k.low = std::min(from, to);
  k.high = std::max(from, to);
  if (fixed) {
    k.kind = Crosser::Kind::Fixed;
    k.fixed = horizontalScan ? l.X1 : l.Y1;
  } else {
    k.kind = Crosser::Kind::Sloped;
    k.c = p.c;
    k.along = horizontalScan ? p.b : p.a;
    k.across = horizontalScan ? p.a : p.b;
  }
  return k;
}

std::vector<double>* Hatched(const ScanGrid& grid, long i, std::vector<double>& hatching) {
  return grid.hatchEvery <= 1 || i % grid.hatchEvery == 0 ? &hatching : nullptr;
}

void StopPoint(const ScanGrid& grid) {
  if (grid.stop.stop_requested()) throw ScanCancelled{};
}

std::vector<Crosser> CrossersFor(ScanDirection direction, const std::vector<PreparedLine>& lines) {
  std::vector<Crosser> crossers;
  crossers.reserve(lines.size());
  for (const PreparedLine& line : lines) crossers.push_back(CrosserFor(direction, line));
  return crossers;
}

// Scan line i lies at pitch × i, the pitch being L ÷ N.
double Pitch(const ScanGrid& grid) { return static_cast<double>(grid.limit) / grid.iterations; }

float Position(double pitch, long i) { return ToSingle(pitch * static_cast<double>(i)); }

float SlopedCrossing(const Crosser& k, float s) {
  return ToSingle((static_cast<double>(k.c) - static_cast<double>(k.along) * s) / k.across);
}

// The crossing of a line with the scan line at s; false when it does not cross.
bool Crossing(const Crosser& k, float s, float& value) {
  switch (k.kind) {
    case Crosser::Kind::Never:
      return false;
    case Crosser::Kind::Fixed:
      if (s < k.low || s > k.high) return false;
      value = k.fixed;
      return true;
    case Crosser::Kind::Sloped: {
      const float x = SlopedCrossing(k, s);
      if (x < k.low || x > k.high) return false;
      value = x;
      return true;
    }
  }
  return false;
}

// One material span from `from` to `to` on the scan line at s: drawn when it
// has a length and the scan line is hatched, and added to the row's material.
void AddSpan(ScanDirection direction, float s, float from, float to, Strip& row,
             std::vector<double>* hatching) {
  const float span = ToSingle(static_cast<double>(to) - from);
  if (span != 0.0f && hatching) {
    const bool across = direction == ScanDirection::Horizontal;
    hatching->push_back(across ? from : s);
    hatching->push_back(across ? s : from);
    hatching->push_back(across ? to : s);
    hatching->push_back(across ? s : to);
  }
  row.amount = ToSingle(static_cast<double>(row.amount) + span);
}

// The material on one scan line as the straightforward scan finds it: its n
// slots (the crossings, and -1 for each line that does not cross) sorted
// ascending; k = the number of slots equal to -1; slots 1 … n - k take the
// values of slots 1 + k … n, the rest keep theirs, and slot n + 1 holds 0;
// then spans between slots 1 and 2, 3 and 4 … while the first is ≤ n - k.
// `sorted` holds the crossings in ascending order.
void AddMaterial(ScanDirection direction, float s, const std::vector<float>& sorted, int n,
                 Strip& row, std::vector<double>* hatching) {
  const int missing = n - static_cast<int>(sorted.size());
  int atOrBelow = 0;  // crossings ≤ -1: they sort before or among the -1 slots
  int equal = 0;      // crossings = -1: they count as missing
  for (float v : sorted) {
    if (v > -1.0f) break;
    ++atOrBelow;
    if (v == -1.0f) ++equal;
  }
  const int k = missing + equal;
  const int m = n - k;
  if (m == 0) return;
  const auto sortedSlot = [&](int t) {
    if (t <= atOrBelow) return sorted[t - 1];
    if (t <= atOrBelow + missing) return -1.0f;
    return sorted[t - missing - 1];
  };
  const auto slot = [&](int j) {
    if (j > n) return 0.0f;
    return j <= m ? sortedSlot(j + k) : sortedSlot(j);
  };
  row.amount = 0.0f;
  for (int j = 1; j <= m; j += 2) AddSpan(direction, s, slot(j), slot(j + 1), row, hatching);
  row.position = s;
}

// The first and last scan line whose crossing test passes. The tested value
// (the scan position, or a sloped line's crossing) is monotone in i, since
// every step computing it rounds monotonically, so the passing scan lines
// form one run, found by bisection.
struct Run {
  long first = 0, last = -1;
  int line = 0;
};

Run PassingRun(const Crosser& k, const ScanGrid& grid) {
  const double pitch = Pitch(grid);
  const auto value = [&](long i) {
    const float s = Position(pitch, i);
    return k.kind == Crosser::Kind::Fixed ? s : SlopedCrossing(k, s);
  };
  // The first i in 1 … count + 1 for which `turned` holds, `turned` being false, then true.
  const auto firstTurned = [&](auto turned) {
    long lo = 1, hi = grid.count + 1;
    while (lo < hi) {
      const long mid = lo + (hi - lo) / 2;
      if (turned(value(mid))) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  Run run;
  if (value(1) <= value(grid.count)) {
    run.first = firstTurned([&](float v) { return v >= k.low; });
    run.last = firstTurned([&](float v) { return v > k.high; }) - 1;
  } else {
    run.first = firstTurned([&](float v) { return v <= k.high; });
    run.last = firstTurned([&](float v) { return v < k.low; }) - 1;
  }
  return run;
}

// Scan lines first … last of the active-lines scan: their rows of `strips` and
// their strokes, appended to `hatching`. `runs` are sorted by their first line.
void ScanBlock(ScanDirection direction, const std::vector<Crosser>& crossers,
               const std::vector<Run>& runs, const ScanGrid& grid, long first, long last,
               StripRows& strips, std::vector<double>& hatching) {
  // The lines crossing the current scan line, kept in the order of their
  // crossings: from one scan line to the next that order changes only where
  // lines meet, so an insertion sort has little to do. The crossings taken
  // from it come out sorted whatever order the block starts with.
  struct Active {
    float value = 0.0f;
    bool crosses = false;
    const Run* run = nullptr;
  };
  const int n = static_cast<int>(crossers.size());
  const double pitch = Pitch(grid);
  std::vector<Active> active;
  std::vector<float> crossings;
  std::size_t next = 0;
  for (; next < runs.size() && runs[next].first <= first; ++next) {
    if (runs[next].last >= first) active.push_back({.run = &runs[next]});
  }
  long i = first;
  while (i <= last) {
    StopPoint(grid);
    while (next < runs.size() && runs[next].first == i) active.push_back({.run = &runs[next++]});
    std::erase_if(active, [i](const Active& a) { return a.run->last < i; });
    if (active.empty()) {
      if (next == runs.size()) break;
      i = runs[next].first;  // no line crosses the scan lines before it
      continue;
    }
    const float s = Position(pitch, i);
    for (Active& a : active) a.crosses = Crossing(crossers[a.run->line], s, a.value);
    for (std::size_t j = 1; j < active.size(); ++j) {
      const Active moving = active[j];
      std::size_t k = j;
      for (; k > 0 && active[k - 1].value > moving.value; --k) active[k] = active[k - 1];
      active[k] = moving;
    }
    crossings.clear();
    for (const Active& a : active) {
      if (a.crosses) crossings.push_back(a.value);
    }
    AddMaterial(direction, s, crossings, n, strips[i], Hatched(grid, i, hatching));
    ++i;
  }
}

// Runs work() on `threads` threads, the calling one among them: on the
// team's when there is one, else on threads started for it, as many as can be
// had.
template <class Work>
void OnThreads(ScanTeam* team, unsigned threads, const Work& work) {
  if (team) {
    team->Run(work);
    return;
  }
  std::vector<std::jthread> helpers;
  for (unsigned t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the threads running take the rest
    }
  }
  work();
}

unsigned ThreadsOf(const ScanGrid& grid) {
  if (grid.team) return grid.team->threads();
  return grid.threads > 0 ? grid.threads : UsableCpuCount();
}

}  // namespace

void RowFrontier::Advance(const Strip* table, long rows) noexcept {
  table_.store(table, std::memory_order_relaxed);
  long long now = rows_.load(std::memory_order_relaxed);
  while ((now & ~kEnded) < rows &&
         !rows_.compare_exchange_weak(now, (now & kEnded) | rows, std::memory_order_release,
                                      std::memory_order_relaxed)) {
  }
  rows_.notify_all();
}

void RowFrontier::End() noexcept {
  rows_.fetch_or(kEnded, std::memory_order_release);
  rows_.notify_all();
}

long RowFrontier::WaitFor(long row) const noexcept {
  long long now = rows_.load(std::memory_order_acquire);
  while ((now & ~kEnded) <= row && (now & kEnded) == 0) {
    rows_.wait(now, std::memory_order_acquire);
    now = rows_.load(std::memory_order_acquire);
  }
  return static_cast<long>(now & ~kEnded);
}

struct ScanTeam::Helpers {
  unsigned wanted = 0;  // helpers to start; fewer when the system gives no more
  std::mutex mutex;
  std::condition_variable posted, finished;
  const std::function<void()>* work = nullptr;
  unsigned long round = 0;  // grows with every Run
  unsigned busy = 0;        // helpers still in the round's work
  bool ending = false;
  std::vector<std::thread> threads;

  // A helper's life: the work of every round from the one it was started in.
  void Help(unsigned long next) {
    std::unique_lock lock(mutex);
    for (;; ++next) {
      posted.wait(lock, [&] { return ending || round >= next; });
      if (ending) return;
      const std::function<void()>* current = work;
      lock.unlock();
      (*current)();
      lock.lock();
      if (--busy == 0) finished.notify_one();
    }
  }
};

ScanTeam::ScanTeam(unsigned threads) : helpers_(std::make_unique<Helpers>()) {
  helpers_->wanted = threads > 0 ? threads - 1 : 0;
}

ScanTeam::~ScanTeam() {
  {
    const std::lock_guard lock(helpers_->mutex);
    helpers_->ending = true;
  }
  helpers_->posted.notify_all();
  for (std::thread& thread : helpers_->threads) thread.join();
}

unsigned ScanTeam::threads() const { return helpers_->wanted + 1; }

void ScanTeam::Run(const std::function<void()>& work) {
  Helpers& h = *helpers_;
  h.threads.reserve(h.wanted);  // before any work is posted: none is left running if it fails
  {
    const std::lock_guard lock(h.mutex);
    h.work = &work;
    ++h.round;
    h.busy = static_cast<unsigned>(h.threads.size());
  }
  h.posted.notify_all();
  // Helpers not yet started start now, into this round.
  while (h.threads.size() < h.wanted) {
    {
      const std::lock_guard lock(h.mutex);
      ++h.busy;
    }
    try {
      h.threads.emplace_back([&h, round = h.round] { h.Help(round); });
    } catch (...) {  // no thread to be had (or no memory for one)
      const std::lock_guard lock(h.mutex);
      --h.busy;
      h.wanted = static_cast<unsigned>(h.threads.size());  // the threads running take the rest
    }
  }
  work();
  std::unique_lock lock(h.mutex);
  h.finished.wait(lock, [&] { return h.busy == 0; });
}

std::vector<PreparedLine> PrepareLines(const OutlineLine* lines, int count) {
  std::vector<PreparedLine> prepared(count > 0 ? count : 0);
  for (int j = 0; j < count; ++j) {
    PreparedLine& p = prepared[j];
    const OutlineLine& l = lines[j];
    p.line = l;
    p.vertical = l.X1 == l.X2;
    p.horizontal = l.Y1 == l.Y2;
    if (!p.vertical && !p.horizontal) {
      p.a = ToSingle(-(static_cast<double>(l.Y2) - l.Y1));
      p.b = ToSingle(static_cast<double>(l.X2) - l.X1);
      p.c = ToSingle(static_cast<double>(p.a) * l.X1 + static_cast<double>(p.b) * l.Y1);
    }
  }
  return prepared;
}

ScanOutput ScanByTestingEveryLine(ScanDirection direction, const std::vector<PreparedLine>& lines,
                                  const ScanGrid& grid) {
  const std::vector<Crosser> crossers = CrossersFor(direction, lines);
  const int n = static_cast<int>(lines.size());
  ScanOutput out;
  out.strips.assign(grid.count + 3, Strip{});
  // Slots 0, n + 1 and n + 2 are never written and hold 0.
  std::vector<float> slot(n + 3, 0.0f);
  std::fill(slot.begin() + 1, slot.begin() + 1 + n, -1.0f);
  const double pitch = Pitch(grid);
  for (long i = 1; i <= grid.count; ++i) {
    StopPoint(grid);
    const float s = Position(pitch, i);
    for (int j = 1; j <= n; ++j) {
      float value;
      if (Crossing(crossers[j - 1], s, value)) slot[j] = value;
    }
    for (int pass = 1; pass <= n - 1; ++pass) {
      for (int j = 1; j <= n - 1; ++j) {
        if (slot[j] > slot[j + 1]) std::swap(slot[j], slot[j + 1]);
      }
    }
    int k = 0;
    for (int j = 1; j <= n; ++j) k += slot[j] == -1.0f ? 1 : 0;
    for (int j = 1; j <= n - k; ++j) slot[j] = slot[j + k];
    const int m = n - k;
    if (m > 0) {
      Strip& row = out.strips[i];
      row.amount = 0.0f;
      for (int j = 1; j <= m; j += 2) {
        AddSpan(direction, s, slot[j], slot[j + 1], row, Hatched(grid, i, out.hatching));
      }
      row.position = s;
    }
    std::fill(slot.begin() + 1, slot.begin() + 1 + n, -1.0f);
  }
  return out;
}

ScanOutput ScanActiveLines(ScanDirection direction, const std::vector<PreparedLine>& lines,
                           const ScanGrid& grid) {
  // However the scan ends, no more rows become final after it.
  const std::unique_ptr<RowFrontier, void (*)(RowFrontier*)> frontierEnd(
      grid.frontier, [](RowFrontier* frontier) { frontier->End(); });
  const std::vector<Crosser> crossers = CrossersFor(direction, lines);
  const int n = static_cast<int>(lines.size());
  const unsigned threads = ThreadsOf(grid);
  ScanOutput out;
  const auto rows = static_cast<std::size_t>(std::max(0L, grid.count + 3));
  if (grid.rows && grid.rows->size() == rows) {
    out.strips = std::move(*grid.rows);
  } else {
    out.strips.assign(rows, Strip{});  // a large table on large pages: a fault per large page
  }
  if (grid.count < 1) return out;

  // The straightforward scan raises Overflow wherever a position or a sloped
  // crossing leaves single precision; both are monotone in i, so their
  // extremes lie on the first and the last scan line.
  const double pitch = Pitch(grid);
  const float firstPosition = Position(pitch, 1);
  const float lastPosition = Position(pitch, grid.count);
  for (const Crosser& k : crossers) {
    if (k.kind != Crosser::Kind::Sloped) continue;
    SlopedCrossing(k, firstPosition);
    SlopedCrossing(k, lastPosition);
  }

  std::vector<Run> runs;
  for (int j = 0; j < n; ++j) {
    if (crossers[j].kind == Crosser::Kind::Never) continue;
    Run run = PassingRun(crossers[j], grid);
    run.line = j;
    if (run.first > run.last) continue;
    runs.push_back(run);
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });

  // Blocks of scan lines, taken in turn by the threads; many per thread
  // even out blocks that cut much more material than others.
  constexpr long kMinBlockRows = 1024;
  constexpr long kBlocksPerThread = 64;
  const long blocks = std::min((grid.count + kMinBlockRows - 1) / kMinBlockRows,
                               kBlocksPerThread * static_cast<long>(threads));
  const long rowsPerBlock = (grid.count + blocks - 1) / blocks;
  std::vector<std::vector<double>> hatching(blocks);
  std::vector<std::exception_ptr> errors(blocks);
  // Blocks are handed out in increasing order; the frontier follows the
  // blocks done from the first on, whichever thread finishes them.
  std::atomic<long> nextBlock = 0;
  std::vector<std::atomic<bool>> done(grid.frontier ? blocks : 0);
  std::atomic<long> doneFromFirst = 0;
  const auto finished = [&](long b) {
    done[b].store(true);
    long from = doneFromFirst.load();
    bool advanced = false;
    while (from < blocks && done[from].load()) {
      if (doneFromFirst.compare_exchange_weak(from, from + 1)) {
        ++from;
        advanced = true;
      }
    }
    if (advanced) {
      grid.frontier->Advance(out.strips.data(),
                             from == blocks ? grid.count + 3 : 1 + from * rowsPerBlock);
    }
  };
  const auto work = [&] {
    for (long b = nextBlock++; b < blocks; b = nextBlock++) {
      try {
        const long first = 1 + b * rowsPerBlock;
        const long last = std::min(grid.count, first + rowsPerBlock - 1);
        ScanBlock(direction, crossers, runs, grid, first, last, out.strips, hatching[b]);
        if (grid.frontier) finished(b);
      } catch (...) {
        errors[b] = std::current_exception();
      }
    }
  };
  OnThreads(blocks > 1 ? grid.team : nullptr,
            static_cast<unsigned>(std::min<long>(threads, blocks)), work);
  StopPoint(grid);
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
  // The first block's strokes are taken as they are, the others appended.
  std::size_t values = 0;
  for (const std::vector<double>& part : hatching) values += part.size();
  out.hatching = std::move(hatching.front());
  out.hatching.reserve(values);
  for (auto part = hatching.begin() + 1; part != hatching.end(); ++part) {
    out.hatching.insert(out.hatching.end(), part->begin(), part->end());
  }
  return out;
}

}  // namespace qrv
