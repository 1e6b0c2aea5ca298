// The published properties: the file PROPERTIES.CSV read and written, the
// numbers behind published texts, and the selection over them, on invented
// shapes.

#include "shapes/published_properties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shapes/published_selection.h"
#include "temp_folder.h"

namespace qrv {
namespace {

PublishedTable Invented() {
  PublishedTable table;
  table.usNames = {"W", "A", "Ht", "B", "OD", "T", "t", "k1"};
  table.metricNames = {"W", "A", "Ht", "B", "OD", "T", "t", "k1"};
  const auto shape = [&](std::string type, std::string us, std::string metric,
                         std::vector<std::string> usTexts, std::vector<std::string> metricTexts) {
    table.shapes.push_back({std::move(type), std::move(us), std::move(metric), std::move(usTexts),
                            std::move(metricTexts)});
  };
  shape("W", "WX20", "WX30", {"20.0", "5.90", "", "", "", "8  1/2", "", "1  3/4"},
        {"29.8", "3810", "", "", "", "216", "", "44.5"});
  shape("W", "WX10", "WX15", {"10", "2.96", "", "", "", "", "", "15/16"},
        {"14.9", "1910", "", "", "", "", "", "23.8"});
  shape("W", "WY10", "WY15", {"10", "3.00", "", "", "", "", "", ""},
        {"14.9", "1940", "", "", "", "", "", ""});
  shape("HSS", "HX6X6", "HX152X152", {"19.0", "5.24", "6.00", "6.00", "", "", "0.233", ""},
        {"28.3", "3380", "152", "152", "", "", "5.92", ""});
  shape("HSS", "HX8X4", "HX203X102", {"19.0", "5.24", "8.00", "4.00", "", "", "0.233", ""},
        {"28.3", "3380", "203", "102", "", "", "5.92", ""});
  shape("HSS", "HX5.0", "HX127", {"12.7", "3.50", "", "", "5.000", "", "0.233", ""},
        {"18.9", "2260", "", "", "127", "", "5.92", ""});
  shape("C", "CX9", "CX13", {"9.0", "2.6", "", "", "", "", "", ""},
        {"13.4", "1680", "", "", "", "", "", ""});
  shape("MC", "MCX9", "MCX13", {"9.0", "2.7", "", "", "", "", "", ""},
        {"13.4", "1740", "", "", "", "", "", ""});
  return table;
}

TEST(PublishedNumber, DecimalsAndTheDatabasesFractions) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"999", 999.0},        {" 0.440 ", 0.44},     {"1  3/4", 1.75},
               {"15/16", 0.9375},     {"14  1/2 ", 14.5},    {"3      ", 3.0},
               {"", std::nullopt},    {"F", std::nullopt},   {"W14X90", std::nullopt},
               {"1/0", std::nullopt}, {"1 3", std::nullopt}, {"-2.5e1", -25.0}};
  for (const auto& c : cases) EXPECT_EQ(PublishedNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(PublishedTable, ShapesAreFoundByTheirUsOrMetricNameAndPropertiesByExactName) {
  const PublishedTable table = Invented();
  ASSERT_NE(table.Find("wx20"), nullptr);
  EXPECT_EQ(table.Find("WX30"), table.Find("WX20"));
  EXPECT_EQ(table.Find(" WX15 "), table.Find("WX10"));
  EXPECT_EQ(table.Find("WZ"), nullptr);
  const PublishedShape& w = *table.Find("WX20");
  EXPECT_EQ(table.Text(w, UnitSystem::US, "T"), "8  1/2");
  EXPECT_EQ(table.Text(w, UnitSystem::US, "t"), "") << "T and t are different properties";
  EXPECT_EQ(table.Number(w, UnitSystem::Metric, "k1"), 44.5);
  EXPECT_EQ(table.PropertyIndex(UnitSystem::US, "k1"), 7);
  EXPECT_EQ(table.PropertyIndex(UnitSystem::US, "K1"), -1);
  EXPECT_EQ(PropertyUnit("Ix", UnitSystem::US), "in⁴");
  EXPECT_EQ(PropertyUnit("Ix", UnitSystem::Metric), "10⁶ mm⁴");
  EXPECT_EQ(PropertyUnit("J", UnitSystem::Metric), "10³ mm⁴");
  EXPECT_EQ(PropertyUnit("Cw", UnitSystem::Metric), "10⁹ mm⁶");
  EXPECT_EQ(PropertyUnit("W", UnitSystem::Metric), "kg/m");
  EXPECT_EQ(PropertyUnit("h/tw", UnitSystem::US), "");
}

TEST(PublishedTable, TheFileReadsBackAsWritten) {
  PublishedTable table = Invented();
  // Quoting of commas, quotes, line breaks.
  PublishedTexts quoted;
  for (std::size_t i = 0; i < table.shapes[0].us.size(); ++i)
    quoted.push_back(i == 5 ? "a, \"quoted\"\ntext" : table.shapes[0].us[i]);
  table.shapes[0].us = quoted;
  const std::string text = PublishedTableText(table);
  EXPECT_TRUE(text.starts_with("QUORVANE PUBLISHED PROPERTIES,1\nUS,8,W,A,Ht,B,OD,T,t,k1\n"));
  const PublishedTableRead read = ParsePublishedTable(text, "P");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(PublishedTableText(read.table), text);
  EXPECT_EQ(read.table.shapes[0].us[5], "a, \"quoted\"\ntext");
}

TEST(PublishedTable, AFileThatIsNotWholeIsRefusedNamingItsLine) {
  const std::string good = PublishedTableText(Invented());
  const struct {
    const char* name;
    std::string text;
    std::string error;
  } cases[] = {
      {"empty", "", "P, line 1: this is no file of published properties."},
      {"other file", "1,AREA,D\n", "P, line 1: this is no file of published properties."},
      {"names miscounted", "QUORVANE PUBLISHED PROPERTIES,1\nUS,3,W,A\n",
       "P, line 2: the line of the US names is not whole."},
      {"a short row", good + "W,WZ,WZM,1\n", "P, line 12: 4 fields where there are 19."},
      {"cut in a quote", good + "W,\"WZ\n", "P, line 12: a quoted field is never closed."},
      {"no name", good + std::string("W,,WZM") + std::string(16, ',') + "\n",
       "P, line 12: a shape without its type or name."},
  };
  for (const auto& c : cases) {
    const PublishedTableRead read = ParsePublishedTable(c.text, "P");
    EXPECT_EQ(read.error, c.error) << c.name;
    EXPECT_TRUE(read.table.shapes.empty()) << c.name;
  }
  test::TempFolder folder;
  EXPECT_EQ(ReadPublishedTable(folder.folder()).error,
            folder.path("PROPERTIES.CSV") +
                ": File not found (import the published shapes database to have it).");
  // A file larger than any import writes is refused before it is read (sparse here).
  {
    std::ofstream(folder.path("PROPERTIES.CSV"), std::ios::binary) << good;
    std::filesystem::resize_file(folder.path("PROPERTIES.CSV"), std::uintmax_t{300} << 20);
    EXPECT_EQ(ReadPublishedTable(folder.folder()).error,
              folder.path("PROPERTIES.CSV") +
                  " is too large for a file of published properties (300 MB; at most 256 MB).");
    std::filesystem::remove(folder.path("PROPERTIES.CSV"));
  }
  std::filesystem::create_directories(folder.path("PROPERTIES.CSV"));
  EXPECT_EQ(ReadPublishedTable(folder.folder()).error,
            folder.path("PROPERTIES.CSV") + " is a folder, not a file of published properties.");
}

TEST(PublishedSelection, LightestFirstByWeightTiesInTableOrderBoundsInclusive) {
  const PublishedTable table = Invented();
  const auto names = [&](const std::vector<int>& found, UnitSystem system) {
    std::vector<std::string> shown;
    for (const int i : found)
      shown.push_back(system == UnitSystem::US ? table.shapes[i].usName
                                               : table.shapes[i].metricName);
    return shown;
  };
  using Names = std::vector<std::string>;
  const PublishedGroup& w = *FindPublishedGroup("w");
  EXPECT_EQ(names(SelectPublished(table, w, {}, UnitSystem::US), UnitSystem::US),
            (Names{"WX10", "WY10", "WX20"}));
  // Inclusive, in double precision: A at least 2.96 keeps WX10, at most 3.00 keeps WY10.
  const std::vector<PublishedBound> area = {{"A", 2.96, 3.00}};
  EXPECT_EQ(names(SelectPublished(table, w, area, UnitSystem::US), UnitSystem::US),
            (Names{"WX10", "WY10"}));
  // A shape without the property's value does not meet a bound on it; fractions compare.
  const std::vector<PublishedBound> k1 = {{"k1", 0.9375, std::nullopt}};
  EXPECT_EQ(names(SelectPublished(table, w, k1, UnitSystem::US), UnitSystem::US),
            (Names{"WX10", "WX20"}));
  const std::vector<PublishedBound> metric = {{"A", 3000.0, std::nullopt}};
  EXPECT_EQ(names(SelectPublished(table, w, metric, UnitSystem::Metric), UnitSystem::Metric),
            Names{"WX30"});

  const auto group = [&](const char* name) {
    return names(SelectPublished(table, *FindPublishedGroup(name), {}, UnitSystem::US),
                 UnitSystem::US);
  };
  EXPECT_EQ(group("HSS"), (Names{"HX5.0", "HX6X6", "HX8X4"}));
  EXPECT_EQ(group("round HSS"), Names{"HX5.0"});
  EXPECT_EQ(group("HSS square"), Names{"HX6X6"});
  EXPECT_EQ(group("HSS rectangular"), Names{"HX8X4"});
  EXPECT_EQ(group("C and MC"), (Names{"CX9", "MCX9"}));
  EXPECT_EQ(group("MC"), Names{"MCX9"});
  EXPECT_EQ(FindPublishedGroup("rivets"), nullptr);

  const std::vector<PublishedBound> crossed = {{"A", 5.0, 4.0}};
  EXPECT_EQ(PublishedBoundProblem(table, crossed, UnitSystem::US),
            "No shape can meet these: A at least 5 is more than A at most 4.");
  const std::vector<PublishedBound> unknown = {{"Zx", 1.0, std::nullopt}};
  EXPECT_EQ(PublishedBoundProblem(table, unknown, UnitSystem::Metric),
            "The metric properties have no Zx.");
  EXPECT_EQ(ShownPublished(area), (Names{"W", "A"}));
  EXPECT_EQ(PublishedHeading("Zx", UnitSystem::Metric), "Zx (10³ mm³)");
  EXPECT_EQ(PublishedHeading("bf/2tf", UnitSystem::US), "bf/2tf");
}

TEST(PublishedProperties, EveryKnownPropertyHasAMeaningAndUnitsInBothSystemsOrNeither) {
  for (const PropertyInfo& info : KnownProperties()) {
    EXPECT_FALSE(info.meaning.empty()) << info.name;
    EXPECT_EQ(info.usUnit.empty(), info.metricUnit.empty()) << info.name;
  }
  EXPECT_EQ(KnownProperties().size(), 82u);
}

}  // namespace
}  // namespace qrv
