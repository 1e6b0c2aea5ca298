// The concrete mix's face: its boxes, options and report by key.

#include <gtest/gtest.h>

#include <string>

#include "common/face.h"
#include "concrete_mix/concrete_mix.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

TEST(ConcreteMixFace, ChoicesOptionsAndReportAnswerByKey) {
  test::RecordingServices services;
  ProgramState state;
  ConcreteMix mix(services, state);
  mix.Load();
  mix.ClickSizeList(2);
  mix.SelectExposure(Exposure::Moderate);
  mix.ClickStrengthList(2);
  mix.ClickAggregateGradationList(1);
  mix.ClickFinesGradationList(2);
  EXPECT_FALSE(mix.BuildMixReport());
  EXPECT_TRUE(services.messages.empty());

  EXPECT_EQ(Shown(mix, "size"), "3/4");
  EXPECT_EQ(Shown(mix, "strength"), mix.strengthList().entries[2]);
  EXPECT_EQ(Shown(mix, "aggregateGradation"), mix.aggregateGradationList().entries[1]);
  EXPECT_EQ(Shown(mix, "finesGradation"), mix.finesGradationList().entries[2]);
  EXPECT_FALSE(Shown(mix, "aggregateGradation").empty());
  const auto& options = ConcreteMix::OptionFace();
  EXPECT_TRUE(FaceRow(options, "moderate").chosen(mix));
  EXPECT_FALSE(FaceRow(options, "severe").chosen(mix));
  EXPECT_FALSE(FaceRow(options, "none").chosen(mix));
  const ListState& report = FaceRow(ConcreteMix::ListFace(), "report").list(mix);
  EXPECT_EQ(&report, &mix.reportList());
  ASSERT_FALSE(report.entries.empty());
  EXPECT_EQ(report.entries.front(), "CONCRETE MIX DESIGN SPECIFICATION");
  EXPECT_THROW(Shown(mix, "exposure"), std::out_of_range);
}

}  // namespace
}  // namespace qrv
