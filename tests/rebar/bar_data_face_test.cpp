// The bar data model's face: every row's key finds it and shows what the
// model's own getter shows; the option face follows BarOption; a recompute
// says what refused it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/face.h"
#include "rebar/bar_data.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using O = BarOption;

class BarDataFaceTest : public ::testing::Test {
 protected:
  BarDataFaceTest() { model.Load(); }

  void Choose(const std::string& bar, const std::string& fy, const std::string& fc) {
    model.SetFcText(fc);
    model.SetFyText(fy);
    const auto& bars = model.barList().entries;
    for (int p = 0; p < static_cast<int>(bars.size()); ++p) {
      if (bars[p] == bar) model.ClickBar(p);
    }
  }

  test::RecordingServices services;
  ProgramState state;
  BarData model{services, state};
};

// #8, Fy 60000, Fc' 4000, top bars, more than 3/4 lapped (the window's
// start): ld = 1.4 x 0.04 x 0.79 x 60000 / sqrt(4000) = 41.97 in, lap 1.3 ld.
TEST_F(BarDataFaceTest, EveryRowShowsWhatTheModelShows) {
  Choose("#8", "60000", "4000");
  const struct {
    const char* key;
    std::string text;
  } expected[] = {
      {"title", " FOR BAR SIZE #8"},
      {"fy", "60000"},
      {"fc", "4000"},
      {"weight", "2.670"},
      {"diameter", "1.000"},
      {"area", "0.790"},
      {"perimeter", "3.142"},
      {"developmentInches", "41.97"},
      {"developmentFeet", "3.50"},
      {"lapInches", "54.56"},
      {"lapFeet", "4.55"},
  };
  const auto& face = BarData::Face();
  ASSERT_EQ(face.size(), std::size(expected));
  std::set<std::string_view> keys;
  for (std::size_t i = 0; i < face.size(); ++i) {
    EXPECT_EQ(face[i].key, expected[i].key) << "row " << i;
    EXPECT_FALSE(face[i].caption.empty()) << expected[i].key;
    EXPECT_EQ(Shown(model, expected[i].key), expected[i].text) << expected[i].key;
    keys.insert(face[i].key);
  }
  EXPECT_EQ(keys.size(), face.size()) << "a key used twice";
  EXPECT_THROW(Shown(model, "noSuchKey"), std::out_of_range);
}

TEST_F(BarDataFaceTest, TheOptionFaceFollowsTheOptions) {
  ASSERT_EQ(BarData::OptionFace().size(), static_cast<std::size_t>(kBarOptionCount));
  std::set<std::string_view> keys;
  for (int i = 0; i < kBarOptionCount; ++i) {
    const auto option = static_cast<BarOption>(i);
    const FaceOption<BarData>& face = BarData::Option(option);
    keys.insert(face.key);
    EXPECT_EQ(face.chosen(model), model.IsSelected(option)) << face.key;
    model.ClickOption(option);
    EXPECT_TRUE(face.chosen(model)) << face.key;
    // Only the fraction options take their captions from the model.
    EXPECT_EQ(face.caption.empty(), option == O::FractionLess || option == O::FractionMore)
        << face.key;
  }
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(kBarOptionCount));
}

TEST_F(BarDataFaceTest, ARecomputeSaysWhatRefusedIt) {
  EXPECT_FALSE(model.refusal());
  const struct {
    const char* fy;
    const char* fc;
    const char* message;
  } cases[] = {
      {"60000", "0", "ENTER A VALUE FOR Fc'"},
      {"-1", "4000", "ENTER A VALUE FOR Fy"},
      {"60000", "1e400", "Overflow"},
  };
  for (const auto& c : cases) {
    Choose("#8", c.fy, c.fc);
    EXPECT_EQ(model.refusal(), Refusal::Because(c.message)) << c.fy << " " << c.fc;
    EXPECT_EQ(services.messages.back(), c.message);
    // A later event that takes the inputs clears it.
    Choose("#8", "60000", "4000");
    EXPECT_FALSE(model.refusal()) << c.fy << " " << c.fc;
  }
  model.SetFcText("0");
  ASSERT_TRUE(model.refusal());
  EXPECT_TRUE(model.PrintBarReport());
  EXPECT_FALSE(model.refusal()) << "the report printed";
}

}  // namespace
}  // namespace qrv
