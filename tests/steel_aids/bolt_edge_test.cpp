#include "steel_aids/bolt_edge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_services.h"

namespace qrv {
namespace {

using Messages = std::vector<std::string>;

const char* const kTooSmall = "You need to enter a bolt dia., over 1 1/4 inches!";
const char* const kOverflow = "Overflow";

class BoltEdgeTest : public ::testing::Test {
 protected:
  BoltEdgeTest() { model.Load(); }

  // Caption colours of buttons 1 to 8, as "r" (red) and "b" (blue).
  std::string Colours() const {
    std::string text;
    for (int n = 1; n <= kBoltButtonCount; ++n) {
      const Rgb c = model.captionColour(n);
      text += c == kRed ? "r" : c == kBlue ? "b" : "?";
    }
    return text;
  }

  test::RecordingServices services;
  BoltEdge model{services};
};

TEST_F(BoltEdgeTest, ButtonsAreCaptionedWithTheNominalBoltSizes) {
  const char* const captions[] = {"1/2", "5/8", "3/4", "7/8", "1", "1 1/8", "1 1/4", "Over 1 1/4"};
  for (int n = 1; n <= kBoltButtonCount; ++n) EXPECT_EQ(BoltEdge::Caption(n), captions[n - 1]);
}

TEST_F(BoltEdgeTest, LoadShowsEmptyBoxesAndHidesTheDiameterEntry) {
  EXPECT_EQ(model.currentButton(), 0);
  EXPECT_EQ(model.shearedEdge(), "");
  EXPECT_EQ(model.rolledEdge(), "");
  EXPECT_FALSE(model.diameterEntryVisible());
  EXPECT_EQ(model.diameterText(), "1.5");
  EXPECT_FALSE(model.yesSelected());
  EXPECT_EQ(Colours(), "bbbbbbbb");
  EXPECT_EQ(services.messages, Messages{});
}

TEST_F(BoltEdgeTest, OptionsBeforeAnyButtonChangeNothing) {
  model.ClickOption(true);
  model.ClickOption(false);
  EXPECT_EQ(model.shearedEdge(), "");
  EXPECT_EQ(model.rolledEdge(), "");
  EXPECT_EQ(model.currentButton(), 0);
  EXPECT_EQ(services.messages, Messages{});
}

TEST_F(BoltEdgeTest, EachTableRowWithEitherOption) {
  struct Case {
    int button;
    bool yes;
    const char* sheared;
    const char* rolled;
  };
  const Case cases[] = {
      {1, false, "7/8", "3/4"},     {1, true, "7/8", "3/4"},     {2, false, "1 1/8", "7/8"},
      {2, true, "1 1/8", "7/8"},    {3, false, "1 1/4", "1"},    {3, true, "1 1/4", "1"},
      {4, false, "1 1/2", "1 1/8"}, {4, true, "1 1/4", "1 1/8"}, {5, false, "1 3/4", "1 1/4"},
      {5, true, "1 1/4", "1 1/4"},  {6, false, "2", "1 1/2"},    {6, true, "2", "1 1/2"},
      {7, false, "2 1/4", "1 5/8"}, {7, true, "2 1/4", "1 5/8"},
  };
  for (const Case& c : cases) {
    model.ClickOption(c.yes);
    model.ClickBoltButton(c.button);
    const std::string name = BoltEdge::Caption(c.button) + (c.yes ? " Yes" : " No");
    EXPECT_EQ(model.currentButton(), c.button) << name;
    EXPECT_EQ(model.shearedEdge(), c.sheared) << name;
    EXPECT_EQ(model.rolledEdge(), c.rolled) << name;
    EXPECT_FALSE(model.diameterEntryVisible()) << name;
  }
  EXPECT_EQ(services.messages, Messages{});
}

TEST_F(BoltEdgeTest, SwitchingTheOptionChangesRowsFourAndFiveAtOnce) {
  model.ClickBoltButton(4);
  EXPECT_EQ(model.shearedEdge(), "1 1/2");
  EXPECT_EQ(model.rolledEdge(), "1 1/8");
  model.ClickOption(true);
  EXPECT_EQ(model.shearedEdge(), "1 1/4");
  EXPECT_EQ(model.rolledEdge(), "1 1/8");
  model.ClickBoltButton(5);
  EXPECT_EQ(model.shearedEdge(), "1 1/4");
  model.ClickOption(false);
  EXPECT_EQ(model.shearedEdge(), "1 3/4");
  EXPECT_EQ(model.rolledEdge(), "1 1/4");
}

TEST_F(BoltEdgeTest, OnlyThePressedButtonIsRedAndOnlyOverSizeShowsTheEntry) {
  const char* const colours[] = {"rbbbbbbb", "brbbbbbb", "bbrbbbbb", "bbbrbbbb",
                                 "bbbbrbbb", "bbbbbrbb", "bbbbbbrb", "bbbbbbbr"};
  for (int n : {8, 1, 2, 3, 4, 8, 5, 6, 7, 8, 8}) {
    model.ClickBoltButton(n);
    EXPECT_EQ(Colours(), colours[n - 1]) << n;
    EXPECT_EQ(model.diameterEntryVisible(), n == kOverSizeButton) << n;
  }
}

TEST_F(BoltEdgeTest, OverSizeUsesTheTypedDiameter) {
  model.ClickBoltButton(kOverSizeButton);
  EXPECT_EQ(model.shearedEdge(), "2.63");  // 1.5 x 1.75 = 2.625
  EXPECT_EQ(model.rolledEdge(), "1.88");   // 1.5 x 1.25 = 1.875
  EXPECT_FALSE(model.DiameterChanged("2"));
  EXPECT_EQ(model.shearedEdge(), "3.50");
  EXPECT_EQ(model.rolledEdge(), "2.50");
  EXPECT_EQ(services.messages, Messages{});
}

TEST_F(BoltEdgeTest, TypedDiametersAreReadAsTheirLeadingNumber) {
  struct Case {
    const char* text;
    std::string sheared;
    std::string rolled;
  };
  const Case cases[] = {
      {"1.251", "2.19", "1.56"},  // just over the table's largest size
      {"1.26", "2.21", "1.58"},   // 2.205 and 1.575: halves go up
      {"2.5 in", "4.38", "3.13"},
      {" 3", "5.25", "3.75"},
      {"1e1", "17.50", "12.50"},
      {"+4", "7.00", "5.00"},
      {"1000", "1750.00", "1250.00"},
      {"1000.01", "1750.02", "1250.01"},  // no upper limit
      {"123456789", "216049380.75", "154320986.25"},
      {"1e300", "175" + std::string(298, '0') + ".00", "125" + std::string(298, '0') + ".00"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(model.DiameterChanged(c.text)) << c.text;
    EXPECT_EQ(model.currentButton(), kOverSizeButton) << c.text;
    EXPECT_EQ(model.shearedEdge(), c.sheared) << c.text;
    EXPECT_EQ(model.rolledEdge(), c.rolled) << c.text;
  }
  EXPECT_EQ(services.messages, Messages{});
}

TEST_F(BoltEdgeTest, RefusedDiametersShowAMessageAndKeepTheEarlierValues) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1.25", kTooSmall},
      {"1", kTooSmall},
      {"", kTooSmall},
      {"abc", kTooSmall},
      {"-3", kTooSmall},
      {"0", kTooSmall},
      {".", kTooSmall},
      {"1 1/2", kTooSmall},
      {"-0", kTooSmall},
      {"1e-400", kTooSmall},
      {"inf", kTooSmall},
      {"nan", kTooSmall},
      // Too large for a number, or its distance is: 1.75 x 1.5e308 > 1.8e308.
      {"1e400", kOverflow},
      {"-1e400", kOverflow},
      {"1.5e308", kOverflow},
      {"1.7976931348623157e308", kOverflow},
  };
  model.ClickBoltButton(kOverSizeButton);
  for (const Case& c : cases) {
    services.messages.clear();
    EXPECT_EQ(model.DiameterChanged(c.text), Refusal::Because(c.message)) << c.text;
    EXPECT_EQ(services.messages, Messages{c.message}) << c.text;
    EXPECT_EQ(model.shearedEdge(), "2.63") << c.text;
    EXPECT_EQ(model.rolledEdge(), "1.88") << c.text;
    EXPECT_TRUE(model.diameterEntryVisible()) << c.text;
    EXPECT_EQ(model.diameterText(), c.text);
  }
}

TEST_F(BoltEdgeTest, RetypingShowsTheMessageAtEachRefusedKeystroke) {
  model.ClickBoltButton(kOverSizeButton);
  for (const char* text : {"1.", "1", "", "3"}) static_cast<void>(model.DiameterChanged(text));
  EXPECT_EQ(services.messages, (Messages{kTooSmall, kTooSmall, kTooSmall}));
  EXPECT_EQ(model.shearedEdge(), "5.25");
  EXPECT_EQ(model.rolledEdge(), "3.75");
}

TEST_F(BoltEdgeTest, OverSizeRefusedAfterATableRowKeepsThatRowsValues) {
  model.ClickBoltButton(4);
  EXPECT_EQ(model.DiameterChanged("1.25").message(), kTooSmall);
  EXPECT_EQ(services.messages, Messages{kTooSmall});
  EXPECT_EQ(model.shearedEdge(), "1 1/2");
  EXPECT_EQ(model.rolledEdge(), "1 1/8");
  EXPECT_EQ(Colours(), "bbbbbbbr");
}

TEST_F(BoltEdgeTest, AnOptionClickRecalculatesTheTypedDiameter) {
  EXPECT_FALSE(model.DiameterChanged("2"));
  model.ClickOption(true);
  EXPECT_EQ(model.shearedEdge(), "3.50");  // the option does not apply to typed sizes
  EXPECT_EQ(model.DiameterChanged("x").message(), kTooSmall);
  services.messages.clear();
  model.ClickOption(false);
  EXPECT_EQ(services.messages, Messages{kTooSmall});
  EXPECT_EQ(model.shearedEdge(), "3.50");
}

TEST_F(BoltEdgeTest, ATableButtonAfterOverSizeHidesTheEntryAgain) {
  model.ClickBoltButton(kOverSizeButton);
  ASSERT_TRUE(model.diameterEntryVisible());
  model.ClickBoltButton(3);
  EXPECT_FALSE(model.diameterEntryVisible());
  EXPECT_EQ(model.shearedEdge(), "1 1/4");
  EXPECT_EQ(model.rolledEdge(), "1");
  EXPECT_EQ(model.diameterText(), "1.5");  // kept for the next time
}

TEST_F(BoltEdgeTest, MarkingAButtonOutsideTheRowsReportsTheErrorAndGoesOn) {
  model.ClickBoltButton(kOverSizeButton);
  model.MarkBoltButton(0);
  EXPECT_EQ(services.messages, Messages{"Subscript out of range"});
  EXPECT_EQ(Colours(), "bbbbbbbb");            // step 1 ran
  EXPECT_FALSE(model.diameterEntryVisible());  // step 3 ran after the error
}

TEST_F(BoltEdgeTest, ShowingRowZeroWritesNothing) {
  model.ClickBoltButton(2);
  model.ShowEdgeDistance(0);
  EXPECT_EQ(model.shearedEdge(), "1 1/8");
  EXPECT_EQ(model.rolledEdge(), "7/8");
  EXPECT_EQ(services.messages, Messages{});
}

}  // namespace
}  // namespace qrv
