// The faces of the bar data and ACI 318-19 models: every row's key finds it
// and shows what the model's own getter shows; the bar data option face
// follows BarOption; a recompute says what refused it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/face.h"
#include "rebar/aci318_development.h"
#include "rebar/bar_data.h"
#include "support/face_checks.h"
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
  test::ExpectFace(model, {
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
                          });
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

// #8 (db 1.0 in), fy 60000 psi, fc' 4000 psi, bottom, uncoated, normal weight,
// (cb + Ktr)/db 1.5, every psi 1.0 (psi_s is 1.0 from #7 up): by 25.4.2.4
// ld = 3/40 x 60000 / sqrt(4000) / 1.5 x 1.0 in = 0.075 x 948.68 / 1.5 = 47.43 in.
TEST(Aci318Face, ShowsTheInputsThenEveryFigure) {
  Aci318Development model;
  model.ChooseBar(6);
  const auto& face = Aci318Development::Face();
  const auto& figures = Aci318Development::Figures();
  ASSERT_EQ(face.size(), 4 + figures.size());
  EXPECT_EQ(Shown(model, "bar"), "#8");
  EXPECT_EQ(Shown(model, "fy"), "60000");
  EXPECT_EQ(Shown(model, "fc"), "4000");
  EXPECT_EQ(Shown(model, "cbKtr"), "1.5");
  EXPECT_EQ(Shown(model, "ld"), "47.43");
  EXPECT_EQ(Shown(model, "ldRounded"), "47.50");
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const FaceValue<Aci318Development>& row = face[4 + i];
    EXPECT_EQ(row.key, figures[i].key);
    EXPECT_EQ(row.caption, figures[i].caption) << row.key;
    EXPECT_EQ(row.unit, figures[i].unit) << row.key;
    EXPECT_EQ(row.text(model), model.Text(figures[i])) << row.key;
  }
  // Refused inputs show no figures.
  model.SetFcText("abc");
  EXPECT_EQ(Shown(model, "fc"), "abc");
  EXPECT_EQ(Shown(model, "ld"), "");
}

// The option of each panel the model has chosen, by key.
std::set<std::string_view> ChosenOptions(const Aci318Development& model) {
  std::set<std::string_view> chosen;
  for (const FaceOption<Aci318Development>& option : Aci318Development::OptionFace()) {
    if (option.chosen(model)) chosen.insert(option.key);
  }
  return chosen;
}

TEST(Aci318Face, TheOptionFaceShowsOneChoicePerPanel) {
  Aci318Development model;
  using Keys = std::set<std::string_view>;
  EXPECT_EQ(ChosenOptions(model), (Keys{"otherBar", "uncoated", "normalWeight", "confinementGiven",
                                        "hookUnconfined", "hookOther"}));
  model.SetTop(true);
  model.SetCoating(Coating::EpoxySmallCover);
  model.SetLightweight(true);
  model.SetConfinement(Confinement::WideSpacing);
  model.SetHookConfined(true);
  model.SetHookInCore(true);
  EXPECT_EQ(ChosenOptions(model), (Keys{"topBar", "epoxySmallCover", "lightweight",
                                        "confinementWide", "hookConfined", "hookInCore"}));
}

// The captions the bar data and ACI 318-19 windows share are one text.
TEST(Aci318Face, SharesItsInputCaptionsWithBarData) {
  for (const char* key : {"fy", "fc"}) {
    EXPECT_EQ(FaceRow(Aci318Development::Face(), key).caption,
              FaceRow(BarData::Face(), key).caption)
        << key;
  }
  EXPECT_EQ(FaceRow(Aci318Development::Face(), "bar").caption,
            FaceRow(BarData::Face(), "title").caption);
}

}  // namespace
}  // namespace qrv
