#pragma once
// Speedups over core counts in benchmarks: rows for 2, 4, 8 and 12 cores
// (and all of the affinity), each run on the first processors of this
// process's CPU affinity, and the arithmetic reference that tells what those
// cores give to perfectly parallel work in the same rounds.

#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace qrv::bench {

// The counts a speedup row is made for, up to the processors of the affinity.
inline std::vector<unsigned> CoreCounts() {
  cpu_set_t set;
  CPU_ZERO(&set);
  sched_getaffinity(0, sizeof(set), &set);
  const auto all = static_cast<unsigned>(CPU_COUNT(&set));
  std::vector<unsigned> counts;
  for (unsigned n : {2u, 4u, 8u, 12u}) {
    if (n < all) counts.push_back(n);
  }
  if (all > 1) counts.push_back(all);
  return counts;
}

// While it lives, this thread (and what it starts: threads, processes) runs
// on the first `count` processors of its affinity.
class FirstCpus {
 public:
  explicit FirstCpus(unsigned count) {
    CPU_ZERO(&all_);
    sched_getaffinity(0, sizeof(all_), &all_);
    cpu_set_t first;
    CPU_ZERO(&first);
    unsigned taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
      if (CPU_ISSET(cpu, &all_)) {
        CPU_SET(cpu, &first);
        ++taken;
      }
    }
    sched_setaffinity(0, sizeof(first), &first);
  }
  FirstCpus(const FirstCpus&) = delete;
  FirstCpus& operator=(const FirstCpus&) = delete;
  ~FirstCpus() { sched_setaffinity(0, sizeof(all_), &all_); }

 private:
  cpu_set_t all_;
};

// The reference: a loop of arithmetic alone, with no memory traffic and
// nothing done in order, split evenly over `threads` threads that each write
// their result once, at their end. Each thread's share is long enough (over
// 15 ms on 12 threads) that starting the threads does not count.
inline constexpr long kReferenceSteps = 100'000'000;

inline double ArithmeticLoop(long steps, double seed) {
  double x = seed, sum = 0.0;
  for (long i = 0; i < steps; ++i) {
    x = x * 1.0000001 + 1e-9;
    sum += (x - 0.5) / (x + 1.5);
  }
  return sum;
}

struct ReferenceRound {
  double seconds = 0.0;     // from the start of the first thread to the end of the last
  double cpuSeconds = 0.0;  // the processor time the threads were given, in all
  double sum = 0.0;
};

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline ReferenceRound ParallelArithmetic(unsigned threads, long steps = kReferenceSteps) {
  struct Share {
    double sum = 0.0, cpuSeconds = 0.0;
  };
  std::vector<Share> shares(threads);
  const auto start = std::chrono::steady_clock::now();
  {
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t) {
      workers.emplace_back([&shares, t, steps, threads] {
        const double cpu = ThreadCpuSeconds();
        const double sum = ArithmeticLoop(steps / threads, t);
        shares[t] = {sum, ThreadCpuSeconds() - cpu};
      });
    }
  }
  ReferenceRound round;
  round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const Share& share : shares) {
    round.sum += share.sum;
    round.cpuSeconds += share.cpuSeconds;
  }
  return round;
}

// The reference's rounds on one thread and on `cores`, in the rounds of a
// benchmark row, recorded one round at a time; the figures are medians.
class ReferenceRounds {
 public:
  explicit ReferenceRounds(unsigned cores) : cores_(cores) {}

  // One round: the reference on one thread, then on `cores`; returns the
  // seconds of the second.
  double Run() {
    const ReferenceRound one = ParallelArithmetic(1);
    const ReferenceRound all = ParallelArithmetic(cores_);
    sum_ += one.sum + all.sum;
    oneSeconds_.push_back(one.seconds);
    allSeconds_.push_back(all.seconds);
    shares_.push_back(all.cpuSeconds / (cores_ * all.seconds));
    oneStepNs_.push_back(one.cpuSeconds / kReferenceSteps * 1e9);
    allStepNs_.push_back(all.cpuSeconds / kReferenceSteps * 1e9);
    return all.seconds;
  }

  double OneSeconds() const { return Median(oneSeconds_); }
  double AllSeconds() const { return Median(allSeconds_); }
  double Speedup() const { return OneSeconds() / AllSeconds(); }
  // The processor time the threads on `cores` were given ÷ (cores × their
  // time): below 1, other work on the machine took the rest.
  double CpuShare() const { return Median(shares_); }
  // The processor time of one step on one thread and on `cores`: equal, the
  // cores run as fast together as alone (no clock lowered, no shared core).
  double StepNsOne() const { return Median(oneStepNs_); }
  double StepNsAll() const { return Median(allStepNs_); }
  // The loops' results, for the caller to keep from being optimized away.
  double sum() const { return sum_; }

 private:
  static double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  }

  unsigned cores_;
  double sum_ = 0.0;
  std::vector<double> oneSeconds_, allSeconds_, shares_, oneStepNs_, allStepNs_;
};

}  // namespace qrv::bench
