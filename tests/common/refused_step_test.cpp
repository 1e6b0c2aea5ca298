// A model event's refusals: shown as they happen, handed back as one.

#include "common/refused_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_services.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

TEST(RefusedStep, AStepThatRaisesShowsItsDescriptionAndIsRefused) {
  test::RecordingServices services;
  int steps = 0;
  EXPECT_FALSE(RefusedStep(services, [&] { ++steps; }));
  EXPECT_EQ(RefusedStep(services, [] { throw RunTimeError(ErrorCode::DivisionByZero); }),
            Refusal::Because("Division by zero"));
  EXPECT_EQ(RefusedStep(services, [] { throw RunTimeError(ErrorCode::Overflow, "row 3"); }),
            Refusal::Because("Overflow\nrow 3"));
  EXPECT_EQ(Refuse(services, "ENTER A VALUE FOR L"), Refusal::Because("ENTER A VALUE FOR L"));
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(services.messages,
            (Lines{"Division by zero", "Overflow\nrow 3", "ENTER A VALUE FOR L"}));
}

TEST(RefusedStep, RefusalsAreToldOneALineARepeatOnce) {
  Refusals none;
  EXPECT_FALSE(none.Add({}));
  EXPECT_FALSE(none.result());

  Refusals several;
  EXPECT_TRUE(several.Add(Refusal::Because("Overflow")));
  EXPECT_TRUE(several.Add(Refusal::Because("Overflow")));
  EXPECT_FALSE(several.Add({}));
  EXPECT_TRUE(several.Add(Refusal::Because("YOU NEED A VALUE FOR LENGTH")));
  EXPECT_TRUE(several.Add(Refusal::Because("Overflow")));
  EXPECT_EQ(several.result(), Refusal::Because("Overflow\nYOU NEED A VALUE FOR LENGTH\nOverflow"));
}

}  // namespace
}  // namespace qrv
