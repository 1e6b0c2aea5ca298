#include "common/platform/cpu_count.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace qrv {
namespace {

// The count follows the affinity: a thread limited to one processor counts
// one, and back on all of them it counts those of its affinity.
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

}  // namespace
}  // namespace qrv
