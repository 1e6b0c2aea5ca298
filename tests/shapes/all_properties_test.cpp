// The All Properties window's model: every published property of a shape,
// in U.S. or metric units, copied as a table and printed, on invented shapes.

#include "shapes/all_properties.h"

#include <gtest/gtest.h>

#include "support/recording_services.h"
#include "temp_folder.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

// Two invented W shapes; T and t are different properties.
std::string Fixture() {
  PublishedTable table;
  table.usNames = {"T_F", "W", "A", "T", "t", "bf/2tf"};
  table.metricNames = {"W", "A", "T", "t", "bf/2tf"};
  table.shapes.push_back({"W",
                          "WQ10X50",
                          "WQ250X74",
                          {"F", "50.0", "14.7", "8  1/2", "", "6.67"},
                          {"74.4", "9480", "216", "", "6.67"}});
  table.shapes.push_back(
      {"W", "WQ8X10", "WQ200X15", {"F", "10", "2.96", "", "", ""}, {"14.9", "1910", "", "", ""}});
  return PublishedTableText(table);
}

class AllPropertiesTest : public ::testing::Test {
 protected:
  AllPropertiesTest() {
    data.Write("PROPERTIES.CSV", Fixture());
    model.Load();
  }
  test::TempFolder data;
  test::RecordingServices services;
  ProgramState state;
  AllProperties model{services, state};
};

TEST_F(AllPropertiesTest, ShowsEveryPropertyThatAppliesWithItsUnitAndMeaning) {
  model.Show(data.folder(), "wq10x50");
  EXPECT_EQ(model.caption(), "WQ10X50 (WQ250X74)");
  ASSERT_EQ(model.rows().size(), 5u);  // t does not apply
  EXPECT_EQ(model.rows()[1].heading, "W (lb/ft)");
  EXPECT_EQ(model.rows()[1].value, "50.0") << "as published, digits kept";
  EXPECT_EQ(model.rows()[3].heading, "T (in)");
  EXPECT_EQ(model.rows()[3].value, "8  1/2");
  EXPECT_EQ(model.rows()[4].heading, "bf/2tf");
  EXPECT_EQ(model.rows()[1].meaning, "nominal weight");
  EXPECT_EQ(model.status(), "5 published properties of this W shape, U.S. customary units.");
  EXPECT_EQ(model.TableText(),
            "Property\tValue\nT_F\tF\nW (lb/ft)\t50.0\nA (in²)\t14.7\nT (in)\t8  1/2\n"
            "bf/2tf\t6.67\n");
  model.Copy();
  EXPECT_EQ(services.clipboard, Lines{model.TableText()});
}

TEST_F(AllPropertiesTest, TheMetricBlockIsAChoiceThatIsRemembered) {
  model.Show(data.folder(), "WQ200X15");
  model.ChooseSystem(UnitSystem::Metric);
  EXPECT_EQ(model.caption(), "WQ200X15 (WQ8X10)");
  EXPECT_EQ(model.TableText(), "Property\tValue\nW (kg/m)\t14.9\nA (mm²)\t1910\n");
  EXPECT_EQ(services.settings[kUnitSystemSetting], "metric");
  AllProperties again(services, state);
  again.Load();
  EXPECT_EQ(again.system(), UnitSystem::Metric);
  model.ChooseSystem(UnitSystem::US);
  EXPECT_EQ(RememberedUnitSystem(services), UnitSystem::US);
}

TEST_F(AllPropertiesTest, PrintsTheShapeAndEveryLine) {
  model.Show(data.folder(), "WQ8X10");
  model.Print();
  EXPECT_EQ(services.LastReportLines(),
            (Lines{"", "", "", "\tWQ8X10 (WQ200X15)", "", "\tT_F = F", "\tW (lb/ft) = 10",
                   "\tA (in²) = 2.96"}));  // a tab: at the second print zone
}

TEST_F(AllPropertiesTest, SaysWhyNothingIsShown) {
  model.Show(data.folder(), "");
  EXPECT_EQ(model.status(), "Choose a shape in the STEEL SHAPE DATA window.");
  model.Show(data.folder(), "W99");
  EXPECT_EQ(model.status(), "W99 is not in the published properties of " + data.folder() + ".");
  EXPECT_TRUE(model.rows().empty());
  test::TempFolder empty;
  model.Show(empty.folder(), "WQ8X10");
  EXPECT_EQ(model.status(), empty.path("PROPERTIES.CSV") +
                                ": File not found (import the published shapes database to "
                                "have it).");
  model.Copy();
  EXPECT_TRUE(services.clipboard.empty()) << "nothing to copy";
}

TEST_F(AllPropertiesTest, TheFaceShowsTheShapeTheStatusAndTheUnitChoice) {
  model.Show(data.folder(), "WQ8X10");
  for (const FaceValue<AllProperties>& row : AllProperties::Face()) {
    EXPECT_EQ(Shown(model, row.key), row.text(model)) << row.key;
  }
  EXPECT_EQ(Shown(model, "shape"), model.caption());
  EXPECT_EQ(Shown(model, "status"), model.status());
  const auto chosen = [&](std::string_view key) {
    return FaceRow(AllProperties::OptionFace(), key).chosen(model);
  };
  EXPECT_TRUE(chosen("us"));
  EXPECT_FALSE(chosen("metric"));
  model.ChooseSystem(UnitSystem::Metric);
  EXPECT_FALSE(chosen("us"));
  EXPECT_TRUE(chosen("metric"));
  EXPECT_TRUE(model.TableText().starts_with(std::string(AllProperties::kPropertyHeading) + "\t" +
                                            std::string(AllProperties::kValueHeading) + "\n"));
}

}  // namespace
}  // namespace qrv
