#include "common/change_count.h"

#include <gtest/gtest.h>

#include <vector>

namespace qrv {
namespace {

TEST(ChangeCount, CountsEachNote) {
  ChangeCount count;
  EXPECT_EQ(count.value(), 0u);
  count.Note();
  count.Note();
  EXPECT_EQ(count.value(), 2u);
}

// A view takes the count at every render: what each Take answers, for a view
// that has shown nothing and for one that starts as having shown count 0.
TEST(ShownChanges, TakeIsTrueOnlyWhenTheCountMoved) {
  struct Case {
    const char* name;
    ShownChanges shown;
    std::vector<unsigned> counts;
    std::vector<bool> taken;
  };
  const Case cases[] = {
      {"new, count 0", ShownChanges(), {0, 0, 1, 1, 2}, {true, false, true, false, true}},
      {"new, count 5", ShownChanges(), {5, 5, 6}, {true, false, true}},
      {"started at 0", ShownChanges(0), {0, 0, 1, 1}, {false, false, true, false}},
      {"started at 0, count 3", ShownChanges(0), {3, 3}, {true, false}},
  };
  for (Case c : cases) {
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      EXPECT_EQ(c.shown.Take(c.counts[i]), c.taken[i]) << c.name << ", take " << i;
      EXPECT_TRUE(c.shown.Saw(c.counts[i])) << c.name << ", take " << i;
    }
  }
  EXPECT_FALSE(ShownChanges().Saw(0));
  EXPECT_TRUE(ShownChanges(0).Saw(0));
}

}  // namespace
}  // namespace qrv
