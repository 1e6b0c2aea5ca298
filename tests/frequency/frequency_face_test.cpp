// The natural frequency tool's face, and its events' refusals: each refused
// input comes back with the messages it showed, as the command line tells them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/face.h"
#include "frequency/natural_frequency.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using Strings = std::vector<std::string>;

class FrequencyFaceTest : public ::testing::Test {
 protected:
  void SetUp() override { model.Load(); }

  test::RecordingServices services;
  ProgramState state;
  NaturalFrequency model{services, state};
};

TEST_F(FrequencyFaceTest, EveryBoxAndListAnswersByItsKey) {
  EXPECT_FALSE(model.ChangeUniformWeight("50"));
  model.ChangeYoungsModulus("29000000");
  model.ChangeInertia("100");
  EXPECT_FALSE(model.ChangeLength("20"));
  model.ChangeDistance("5");
  model.ChangeWeight("1000");
  const struct {
    const char* key;
    std::string shown;
  } cases[] = {
      {"uniformWeight", "50"}, {"youngsModulus", "29000000"}, {"momentOfInertia", "100"},
      {"totalLength", "20"},   {"massNumber", "1"},           {"distanceFromLeft", "5"},
      {"massWeight", "1000"},
  };
  ASSERT_EQ(NaturalFrequency::Face().size(), std::size(cases));
  for (const auto& c : cases) EXPECT_EQ(Shown(model, c.key), c.shown) << c.key;

  std::set<std::string_view> keys;
  for (const auto& row : NaturalFrequency::ListFace()) EXPECT_TRUE(keys.insert(row.key).second);
  EXPECT_EQ(&FaceRow(NaturalFrequency::ListFace(), "materials").list(model), &model.materials());
  EXPECT_EQ(&FaceRow(NaturalFrequency::ListFace(), "combinationList").list(model),
            &model.combinationList());
  EXPECT_EQ(&FaceRow(NaturalFrequency::ListFace(), "results").list(model), &model.results());
}

TEST_F(FrequencyFaceTest, ATakenRunAndATakenMassReturnNoRefusal) {
  static_cast<void>(model.ChangeUniformWeight("50"));
  model.ChangeInertia("100");
  static_cast<void>(model.ChangeLength("20"));
  model.ChangeDistance("10");
  model.ChangeWeight("1000");
  EXPECT_FALSE(model.EnterMass());
  EXPECT_FALSE(model.RunSpecificFrequency());
  EXPECT_FALSE(model.AddToCombinationList());
  EXPECT_FALSE(model.RunSystemFrequency());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FrequencyFaceTest, EachRefusalHoldsWhatItShowed) {
  // A mass before the length, on the left support, and off the beam.
  model.ChangeDistance("5");
  model.ChangeWeight("100");
  EXPECT_EQ(model.EnterMass(), Refusal::Because("ENTER A VALUE FOR L"));
  static_cast<void>(model.ChangeLength("20"));
  model.ChangeDistance("0");
  EXPECT_EQ(model.EnterMass(), Refusal::Because("Your mass is on a support !"));
  model.ChangeDistance("25");
  EXPECT_EQ(model.EnterMass(), Refusal::Because("Your mass is off the beam !"));
  EXPECT_EQ(model.DeleteCombinationEntry(-1),
            Refusal::Because("DOUBLE CLICK THE ENTRY YOU WANT TO DELETE"));
  EXPECT_EQ(services.messages,
            (Strings{"ENTER A VALUE FOR L", "Your mass is on a support !",
                     "Your mass is off the beam !", "DOUBLE CLICK THE ENTRY YOU WANT TO DELETE"}));
}

TEST_F(FrequencyFaceTest, ARunShowingSeveralMessagesIsRefusedWithThemAll) {
  // I and E beyond a double: each shows "Overflow" and reads as 0, then the
  // run asks for I. The refusal says "Overflow" once, as a repeat is.
  static_cast<void>(model.ChangeUniformWeight("50"));
  static_cast<void>(model.ChangeLength("20"));
  model.ChangeInertia("1e400");
  model.ChangeYoungsModulus("1e400");
  EXPECT_EQ(model.RunSpecificFrequency(),
            Refusal::Because("Overflow\nYOU NEED A VALUE FOR MOMENT OF INERTIA"));
  EXPECT_EQ(services.messages,
            (Strings{"Overflow", "Overflow", "YOU NEED A VALUE FOR MOMENT OF INERTIA"}));
  EXPECT_TRUE(model.results().entries.empty());
}

TEST_F(FrequencyFaceTest, TheHundredAndFirstMassAndEntryAreRefused) {
  static_cast<void>(model.ChangeLength("20"));
  for (int k = 1; k <= kMaxMasses; ++k) {
    model.ChangeDistance("10");
    model.ChangeWeight("10");
    ASSERT_FALSE(model.EnterMass()) << k;
    if (k < kMaxMasses) {
      ASSERT_FALSE(model.NextMass()) << k;
    }
  }
  EXPECT_EQ(model.NextMass(), Refusal::Because("NO MORE THAN 100 MASSES CAN BE ENTERED"));
  for (int k = 1; k <= kMaxCombinationEntries; ++k) {
    ASSERT_FALSE(model.AddCombinationEntry(10.0 + k)) << k;
  }
  EXPECT_EQ(model.AddCombinationEntry(5.0),
            Refusal::Because("NO MORE THAN 100 ENTRIES FIT IN THE COMBINATION LIST"));
  EXPECT_EQ(model.combinationList().count(), kMaxCombinationEntries);
}

}  // namespace
}  // namespace qrv
