#include "common/platform/cpu_count.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <bit>
#else
#include <sched.h>
#endif

namespace qrv {
namespace {

// The count follows the affinity: a thread limited to one processor counts
// one, and back on all of them it counts those of its affinity.
#ifdef _WIN32
TEST(CpuCount, IsTheProcessorsOfTheAffinity) {
  const HANDLE self = GetCurrentProcess();
  DWORD_PTR all = 0;
  DWORD_PTR system = 0;
  ASSERT_TRUE(GetProcessAffinityMask(self, &all, &system));
  EXPECT_EQ(UsableCpuCount(), static_cast<unsigned>(std::popcount(all)));
  EXPECT_LE(UsableCpuCount(), std::max(1u, std::thread::hardware_concurrency()));
  const DWORD_PTR first = all & (~all + 1);  // the lowest processor of the affinity
  ASSERT_TRUE(SetProcessAffinityMask(self, first));
  const unsigned limited = UsableCpuCount();
  ASSERT_TRUE(SetProcessAffinityMask(self, all));
  EXPECT_EQ(limited, 1u);
}
#else
TEST(CpuCount, IsTheProcessorsOfTheAffinity) {
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  EXPECT_EQ(UsableCpuCount(), static_cast<unsigned>(CPU_COUNT(&all)));
  EXPECT_LE(UsableCpuCount(), std::max(1u, std::thread::hardware_concurrency()));
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const unsigned limited = UsableCpuCount();
  ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
  EXPECT_EQ(limited, 1u);
}
#endif

}  // namespace
}  // namespace qrv
