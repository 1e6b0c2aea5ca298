/*
 * Checks the material weight model, which has two halves, general and building, each with a
 * category list, a material list and a weight text. A category click refills the materials and
 * blanks the weight; a material click then looks the weight up by category and material number.
 * Both halves append lines to one shared print list. The tables behind the lookup are also read
 * directly through two free functions, including positions outside the listed materials.
 */
#include "reference/material_weights.h"

#include <gtest/gtest.h>

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

// Each test gets its own model, already loaded, so clicks and print lines do not carry over.
class MaterialWeightsTest : public ::testing::Test {
 protected:
  void SetUp() override { model.Load(); }

  // The category has to be clicked first, because that click clears the chosen material and its
  // weight. Some tests call this just for the two clicks and ignore the result.
  std::string General(int category, int material) {
    model.ClickGeneralCategory(category);
    model.ClickGeneralMaterial(material);
    return model.generalWeight();
  }
  // The same two steps for the building half, with the same need for order.
  std::string Building(int category, int material) {
    model.ClickBuildingCategory(category);
    model.ClickBuildingMaterial(material);
    return model.buildingWeight();
  }

  MaterialWeights model;
};

// Entry 0 of each list is blank, so a category or material number is also its row.
TEST_F(MaterialWeightsTest, LoadFillsMaterialListsBeforeAnyCategoryIsSelected) {
  EXPECT_EQ(
      model.generalCategories().entries,
      (Lines{"", "Ashlar masonry", "Mortar Rubble Masonry", "Dry Rubble Masonry", "Brick Masonry",
             "Concrete Masonry", "Various Material", "Earth, Excavated", "Excavation in Water",
             "Minerals", "Stone, Quarried, Piled", "Bituminous", "Coal/Coke Piled", "Metals / Ores",
             "Misc. Solids", "Wood (seasoned)", "Misc. Liquids", "Gases"}));
  EXPECT_EQ(model.buildingCategories().entries,
            (Lines{"", "Ceilings", "Floors", "Roofs", "Partitions", "Walls"}));
  // Nothing is selected after loading, yet category 1 is already in force: its materials fill the
  // lists, and generalCategory() and buildingCategory() return 1.
  EXPECT_EQ(model.generalCategories().selected, -1);
  EXPECT_EQ(model.buildingCategories().selected, -1);
  EXPECT_EQ(model.generalMaterials().entries,
            (Lines{"", "Granite, Syenite, Gneiss", "Limestone, Marble", "Sandstone, Bluestone"}));
  EXPECT_EQ(
      model.buildingMaterials().entries,
      (Lines{"", "Channel and suspended system", "Plaster cement, 1 in.", "Plaster gypsum, 1 in.",
             "Lathing, metal", "Lathing, gypsum board 1/2 in.", "Acoustical fiber tile"}));
  EXPECT_EQ(model.generalMaterials().selected, -1);
  EXPECT_EQ(model.generalCategory(), 1);
  EXPECT_EQ(model.buildingCategory(), 1);
  EXPECT_EQ(model.generalWeight(), "");
  EXPECT_EQ(model.buildingWeight(), "");
  EXPECT_TRUE(model.printList().lines().empty());
}

TEST_F(MaterialWeightsTest, AMaterialClickedAtLoadShowsItsWeightWithAnEmptyCategory) {
  // The weight comes from category 1, although no category row is selected.
  model.ClickGeneralMaterial(1);
  EXPECT_EQ(model.generalWeight(), "165.0000");
  model.AddGeneralToPrintList();
  model.ClickBuildingMaterial(6);
  EXPECT_EQ(model.buildingWeight(), "1.0000");
  model.AddBuildingToPrintList();
  // The category part of a print line is the selected row's text. With no selection it is empty,
  // so the line starts with the comma.
  EXPECT_EQ(model.printList().lines(), (Lines{", Granite, Syenite, Gneiss wt = 165.0000 lb/cf",
                                              ", Acoustical fiber tile wt = 1.0000 lb/sf"}));
}

// Every category, by its number of materials and its first and last rows:
// the names letter for letter, each with its own weight.
TEST_F(MaterialWeightsTest, TheGeneralTableHoldsEachCategoryInOrder) {
  struct Case {
    int category;
    int count;
    const char* first;
    const char* firstWeight;
    const char* last;
    const char* lastWeight;
  };
  const Case cases[] = {
      {1, 3, "Granite, Syenite, Gneiss", "165.0000", "Sandstone, Bluestone", "140.0000"},
      {2, 3, "Granite, Syenite, Gneiss", "155.0000", "Sandstone, Bluestone", "130.0000"},
      {3, 3, "Granite, Syenite, Gneiss", "130.0000", "Sandstone, Bluestone", "110.0000"},
      {4, 3, "Pressed Brick", "140.0000", "Soft Brick", "100.0000"},
      {5, 3, "Cement, Stone, Sand", "144.0000", "Cement, Cinder, etc.", "100.0000"},
      {6, 9, "Ashes, Cinders", "43.0000", "Slags, Slag sand", "53.0000"},
      {7, 15, "Clay, dry", "63.0000", "Sand, Gravel, wet", "119.0000"},
      {8, 6, "Sand or Gravel", "60.0000", "Stone Riprap", "65.0000"},
      {9, 23, "Asbestos", "153.0000", "Soapstone, Talc", "169.0000"},
      {10, 5, "Basalt, Granite, Gneiss", "96.0000", "Greenstone, Hornblende", "107.0000"},
      {11, 16, "Asphaltum", "81.0000", "Tar, Bituminous", "75.0000"},
      {12, 5, "Coal, Anthracite", "53.0000", "Coal, Coke", "28.0000"},
      {13, 32, "Aluminum, Cast", "165.0000", "Zinc ore, Blende", "253.0000"},
      {14, 21, "Cereals, Oats", "32.0000", "Wool", "125.0000"},
      {15, 26, "Ash, White, Red", "40.0000", "Walnut, White", "26.0000"},
      {16, 12, "Alchol, 100%", "49.0000", "Water, Sea Water", "64.0000"},
      {17, 9, "Air, 0 deg. C", "0.0807", "Oxygen", "0.0892"},
  };
  int total = 0;
  for (const Case& c : cases) {
    model.ClickGeneralCategory(c.category);
    const Lines& names = model.generalMaterials().entries;
    // One more than the number of materials, for the blank entry at row 0. The check stops the
    // test before the index c.count could run past a shorter list.
    ASSERT_EQ(names.size(), c.count + 1u) << "category " << c.category;
    EXPECT_EQ(names[1], c.first) << "category " << c.category;
    EXPECT_EQ(names[c.count], c.last) << "category " << c.category;
    // The names are compared before this point because General() clicks the category again and
    // refills the list.
    EXPECT_EQ(General(c.category, 1), c.firstWeight) << "category " << c.category;
    EXPECT_EQ(General(c.category, c.count), c.lastWeight) << "category " << c.category;
    total += c.count;
  }
  // The sum of the expected counts, 3 + 3 + 3 and so on up to 9, guards the case table itself: a
  // dropped or altered row changes it.
  EXPECT_EQ(total, 194);
}

// Works as the general table test does, on five categories: 6 + 16 + 14 + 16 + 21 = 73.
TEST_F(MaterialWeightsTest, TheBuildingTableHoldsEachCategoryInOrder) {
  struct Case {
    int category;
    int count;
    const char* first;
    const char* firstWeight;
    const char* last;
    const char* lastWeight;
  };
  const Case cases[] = {
      {1, 6, "Channel and suspended system", "1.0000", "Acoustical fiber tile", "1.0000"},
      {2, 16, "Steel deck", "VARIES", "Softwood (3/4 in.)", "2.5000"},
      {3, 14, "Copper or Tin", "1.0000", "Insulation, rigid", "1.5000"},
      {4, 16, "Clay tile 3 in.", "17.0000", "Lathing, gypsum board 1/2 in.", "2.0000"},
      {5, 21, "Brick 4 in.", "40.0000", "Corrugated cement asbestos 1/4 in.", "3.0000"},
  };
  int total = 0;
  for (const Case& c : cases) {
    model.ClickBuildingCategory(c.category);
    const Lines& names = model.buildingMaterials().entries;
    ASSERT_EQ(names.size(), c.count + 1u) << "category " << c.category;
    EXPECT_EQ(names[1], c.first) << "category " << c.category;
    EXPECT_EQ(names[c.count], c.last) << "category " << c.category;
    EXPECT_EQ(Building(c.category, 1), c.firstWeight) << "category " << c.category;
    EXPECT_EQ(Building(c.category, c.count), c.lastWeight) << "category " << c.category;
    total += c.count;
  }
  EXPECT_EQ(total, 73);
}

// A number is shown with four decimals, so 62.428 becomes "62.4280". The halves differ on zero:
// the blank material shows "0.0000" in the general half but "VARIES" in the building half.
TEST_F(MaterialWeightsTest, WeightsShowFourDecimalsOrVaries) {
  struct Case {
    const char* name;
    bool building;
    int category, material;
    const char* expected;
  };
  const Case cases[] = {
      {"Lead", false, 13, 18, "710.0000"},
      {"Water, 4 deg. C (Max. Density)", false, 16, 8, "62.4280"},
      {"Water, 100 deg. C", false, 16, 9, "59.8300"},
      {"Hydrogen", false, 17, 7, "0.0056"},
      {"Air, 0 deg. C", false, 17, 1, "0.0807"},
      {"Carbon Monoxide", false, 17, 4, "0.0782"},
      {"Wool", false, 14, 21, "125.0000"},
      {"Platinum, Cast", false, 13, 26, "1330.0000"},
      {"the blank general material", false, 5, 0, "0.0000"},
      {"the blank general category's blank material", false, 0, 0, "0.0000"},
      {"Steel deck", true, 2, 1, "VARIES"},
      {"Corrugated steel", true, 3, 2, "VARIES"},
      {"Curtain Walls", true, 5, 19, "VARIES"},
      {"Insulation, loose 1 in.", true, 3, 12, "0.5000"},
      {"Hollow concrete block (heavy agg.)12 1/2 in.", true, 5, 7, "80.0000"},
      {"the blank building material", true, 4, 0, "VARIES"},
      {"the blank building category's blank material", true, 0, 0, "VARIES"},
  };
  for (const Case& c : cases) {
    const std::string shown =
        c.building ? Building(c.category, c.material) : General(c.category, c.material);
    EXPECT_EQ(shown, c.expected) << c.name;
    const ListState& materials = c.building ? model.buildingMaterials() : model.generalMaterials();
    // For material 0 the name in the case only describes it; the list entry is blank, so there is
    // nothing to compare.
    if (c.material > 0) {
      EXPECT_EQ(materials.SelectedText(), c.name);
    }
  }
}

// The comparison is exact down to single blanks: "reinf.(1 in.) stone" and "reinf. (1 in.) slag"
// differ in one. Tidying a name in the table makes this test fail.
TEST_F(MaterialWeightsTest, NamesAreKeptLetterForLetter) {
  struct Case {
    bool building;
    int category, material;
    const char* name;
  };
  const Case cases[] = {
      {false, 7, 11, "Riprap, Standstone"},
      {false, 13, 21, "Maganese"},
      {false, 16, 1, "Alchol, 100%"},
      {false, 13, 3, "Bronze, 7.9-14% sn"},
      {true, 2, 2, "Concrete, reinf.(1 in.) stone"},
      {true, 2, 3, "Concrete, reinf. (1 in.) slag"},
      {true, 2, 5, "Concrete, plane (1 in.) stone"},
      {true, 5, 7, "Hollow concrete block (heavy agg.)12 1/2 in."},
      {true, 5, 11, "Hollow concrete block (light agg.)12 in."},
      {true, 5, 18, "Windows, Glass, Frame & Sash"},
  };
  for (const Case& c : cases) {
    if (c.building) {
      model.ClickBuildingCategory(c.category);
      EXPECT_EQ(model.buildingMaterials().entries.at(c.material), c.name);
    } else {
      model.ClickGeneralCategory(c.category);
      EXPECT_EQ(model.generalMaterials().entries.at(c.material), c.name);
    }
  }
}

TEST_F(MaterialWeightsTest, ACategoryClickRefillsTheMaterialsAndBlanksTheWeight) {
  EXPECT_EQ(General(1, 1), "165.0000");
  // Since both categories list the same names, the cleared weight and selection are what show that
  // the click took effect. The next click gives 155 instead of 165.
  model.ClickGeneralCategory(2);  // the same names, other weights
  EXPECT_EQ(model.generalWeight(), "");
  EXPECT_EQ(model.generalMaterials().selected, -1);
  EXPECT_EQ(model.generalMaterials().entries[1], "Granite, Syenite, Gneiss");
  model.ClickGeneralMaterial(1);
  EXPECT_EQ(model.generalWeight(), "155.0000");

  model.ClickGeneralCategory(0);  // the blank category: only the blank material
  EXPECT_EQ(model.generalCategory(), 0);
  // The blank category has a list of one blank entry, not an empty list, so row 0 can still be
  // clicked.
  EXPECT_EQ(model.generalMaterials().entries, Lines{""});
  EXPECT_EQ(model.generalWeight(), "");

  EXPECT_EQ(Building(4, 1), "17.0000");
  model.ClickBuildingCategory(0);
  EXPECT_EQ(model.buildingMaterials().entries, Lines{""});
  EXPECT_EQ(model.buildingWeight(), "");
}

TEST_F(MaterialWeightsTest, TheHalvesAreIndependent) {
  General(13, 18);
  Building(2, 1);
  // Changing one half must leave the other half's weight, selection and materials as they were;
  // the test does this in both directions.
  model.ClickBuildingCategory(3);
  EXPECT_EQ(model.generalWeight(), "710.0000");
  EXPECT_EQ(model.generalCategories().SelectedText(), "Metals / Ores");
  model.ClickGeneralCategory(1);
  EXPECT_EQ(model.buildingCategories().SelectedText(), "Roofs");
  EXPECT_EQ(model.buildingMaterials().entries[2], "Corrugated steel");
}

TEST_F(MaterialWeightsTest, BothHalvesAddToTheOnePrintList) {
  General(13, 18);
  model.AddGeneralToPrintList();
  Building(2, 1);
  model.AddBuildingToPrintList();
  // A second add without a new choice appends the same line again: the print list keeps
  // duplicates.
  model.AddBuildingToPrintList();
  // The category click cleared the weight, so the line has two blanks in a row where the material
  // name and the number would stand.
  model.ClickGeneralCategory(14);  // no material chosen: the weight part is empty
  model.AddGeneralToPrintList();
  EXPECT_EQ(
      model.printList().lines(),
      (Lines{"Metals / Ores, Lead wt = 710.0000 lb/cf", "Floors, Steel deck wt = VARIES lb/sf",
             "Floors, Steel deck wt = VARIES lb/sf", "Misc. Solids,  wt =  lb/cf"}));
  model.ClearPrintList();
  EXPECT_TRUE(model.printList().lines().empty());
  // Clearing the list touches the print lines but not the current choice, whose weight stays on
  // display.
  EXPECT_EQ(model.buildingWeight(), "VARIES");
}

// Uses the table functions alone, so no fixture is needed. Each position is tried in both tables
// and must lie outside the materials of both: category 4 has 3 general and 16 building materials,
// so 17 is past either.
TEST(MaterialWeightTables, CellsOutsideTheListedMaterialsHoldZero) {
  struct Case {
    const char* name;
    int category, material;
  };
  const Case cases[] = {
      {"row 0, column 0", 0, 0},
      {"row 0", 0, 1},
      {"column 0", 1, 0},
      {"past a category's last", 4, 17},
      {"past the last column", 13, 33},
      {"past the last category", 18, 1},
      {"negative category", -1, 1},
      {"negative material", 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GeneralWeights(c.category, c.material), 0.0f) << c.name;
    EXPECT_EQ(BuildingWeights(c.category, c.material), 0.0f) << c.name;
  }
  // The last filled cells sit right beside the empty ones: material 32 of category 13 holds 253,
  // while 33 above gives zero. This catches a bounds check that is one too strict.
  EXPECT_EQ(GeneralWeights(13, 32), 253.0f);
  EXPECT_EQ(GeneralWeights(16, 8), 62.428f);
  EXPECT_EQ(BuildingWeights(5, 21), 3.0f);
  // The building table ends at category 5, so 6 gives zero although the general table has a
  // category 6.
  EXPECT_EQ(BuildingWeights(6, 1), 0.0f);
}

}  // namespace
}  // namespace qrv
