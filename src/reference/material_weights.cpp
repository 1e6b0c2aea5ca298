#include "reference/material_weights.h"

#include <array>
#include <span>

#include "common/number_text.h"

namespace qrv {
namespace {

struct Material {
  const char* name;
  float weight;
};

struct Category {
  const char* name;
  std::span<const Material> materials;
};

// General materials, lb per cubic foot, by category.
constexpr Material kGeneral1[] = {
    {"Granite, Syenite, Gneiss", 165.0f},
    {"Limestone, Marble", 160.0f},
    {"Sandstone, Bluestone", 140.0f},
};
constexpr Material kGeneral2[] = {
    {"Granite, Syenite, Gneiss", 155.0f},
    {"Limestone, Marble", 150.0f},
    {"Sandstone, Bluestone", 130.0f},
};
constexpr Material kGeneral3[] = {
    {"Granite, Syenite, Gneiss", 130.0f},
    {"Limestone, Marble", 125.0f},
    {"Sandstone, Bluestone", 110.0f},
};
constexpr Material kGeneral4[] = {
    {"Pressed Brick", 140.0f},
    {"Common Brick", 120.0f},
    {"Soft Brick", 100.0f},
};
constexpr Material kGeneral5[] = {
    {"Cement, Stone, Sand", 144.0f},
    {"Cement, Slag, etc.", 130.0f},
    {"Cement, Cinder, etc.", 100.0f},
};
constexpr Material kGeneral6[] = {
    {"Ashes, Cinders", 43.0f},
    {"Cement, Portland, Loose", 90.0f},
    {"Cement, Portland, Set", 183.0f},
    {"Lime, Gypsum, Loose", 59.0f},
    {"Mortar, Set", 103.0f},
    {"Slags, Bank Slag", 70.0f},
    {"Slags, Bank Screenings", 108.0f},
    {"Slags, Machine Slag", 96.0f},
    {"Slags, Slag sand", 53.0f},
};
constexpr Material kGeneral7[] = {
    {"Clay, dry", 63.0f},
    {"Clay, damp, plastic", 110.0f},
    {"Clay and Gravel, dry", 100.0f},
    {"Earth, dry, loose", 76.0f},
    {"Earth, dry, packed", 95.0f},
    {"Earth, moist, loose", 78.0f},
    {"Earth, moist, packed", 96.0f},
    {"Earth, mud, flowing", 108.0f},
    {"Earth, mud, packed", 115.0f},
    {"Riprap, Limestone", 83.0f},
    {"Riprap, Standstone", 90.0f},
    {"Riprap, Shale", 105.0f},
    {"Sand, Gravel, dry, loose", 98.0f},
    {"Sand, Gravel, dry, packed", 110.0f},
    {"Sand, Gravel, wet", 119.0f},
};
constexpr Material kGeneral8[] = {
    {"Sand or Gravel", 60.0f}, {"Sand or Gravel and Clay", 65.0f},
    {"Clay", 80.0f},           {"River Mud", 90.0f},
    {"Soil", 70.0f},           {"Stone Riprap", 65.0f},
};
constexpr Material kGeneral9[] = {
    {"Asbestos", 153.0f},
    {"Barytes", 281.0f},
    {"Basalt", 184.0f},
    {"Bauxite", 159.0f},
    {"Borax", 109.0f},
    {"Chalk", 137.0f},
    {"Clay, Marl", 137.0f},
    {"Dolomite", 181.0f},
    {"Feldspar, Orthoclase", 159.0f},
    {"Gneiss, Serpentine", 159.0f},
    {"Granite, Syenite", 175.0f},
    {"Greenstone, Trap", 187.0f},
    {"Gypsum, Alabaster", 159.0f},
    {"Hornblende", 187.0f},
    {"Limestone, Marble", 165.0f},
    {"Magnesite", 187.0f},
    {"Phosphate Rock, Apatite", 200.0f},
    {"Porphyry", 172.0f},
    {"Pumice, Natural", 40.0f},
    {"Quartz, Flint", 165.0f},
    {"Sandstone, Bluestone", 147.0f},
    {"Shale, Slate", 175.0f},
    {"Soapstone, Talc", 169.0f},
};
constexpr Material kGeneral10[] = {
    {"Basalt, Granite, Gneiss", 96.0f},
    {"Limestone, Marble, Quartz", 95.0f},
    {"Sandstone", 82.0f},
    {"Shale", 92.0f},
    {"Greenstone, Hornblende", 107.0f},
};
constexpr Material kGeneral11[] = {
    {"Asphaltum", 81.0f},
    {"Coal, Anthracite", 97.0f},
    {"Coal, Bituminous", 84.0f},
    {"Coal, Lignite", 78.0f},
    {"Coal, Peate, Turf, Dry", 47.0f},
    {"Coal, Charcoal, Pine", 23.0f},
    {"Coal, Charcoal, Oak", 33.0f},
    {"Coal, Coke", 75.0f},
    {"Graphite", 131.0f},
    {"Paraffine", 56.0f},
    {"Petroleum", 54.0f},
    {"Petroleum, Refined", 50.0f},
    {"Petroleum, Benzine", 46.0f},
    {"Petroleum, Gasoline", 42.0f},
    {"Pitch", 69.0f},
    {"Tar, Bituminous", 75.0f},
};
constexpr Material kGeneral12[] = {
    {"Coal, Anthracite", 53.0f}, {"Coal, Bituminous, Lignite", 47.0f},
    {"Coal, Peat, Turf", 23.0f}, {"Coal, Charcoal", 12.0f},
    {"Coal, Coke", 28.0f},
};
constexpr Material kGeneral13[] = {
    {"Aluminum, Cast", 165.0f},
    {"Brass, Cast, Rolled", 534.0f},
    {"Bronze, 7.9-14% sn", 509.0f},
    {"Bronze, aluminum", 481.0f},
    {"Copper, Cast, Rolled", 556.0f},
    {"Copper ore, Pyrites", 262.0f},
    {"Gold, Cast", 1205.0f},
    {"Iron, Cast, Pig", 450.0f},
    {"Iron, Wrought", 485.0f},
    {"Iron, Spiegel-eisen", 468.0f},
    {"Iron, Ferro-silicon", 437.0f},
    {"Iron ore, Hematite", 325.0f},
    {"Iron ore, Hematite in Bank", 170.0f},
    {"Iron ore, Hematite loose", 145.0f},
    {"Iron ore, Limonite", 237.0f},
    {"Iron ore, Magnetite", 315.0f},
    {"Iron Slag", 172.0f},
    {"Lead", 710.0f},
    {"Lead ore, Galena", 465.0f},
    {"Magnesium, Alloys", 112.0f},
    {"Maganese", 475.0f},
    {"Manganese ore, Pyrolusite", 259.0f},
    {"Mercury", 849.0f},
    {"Monel Metal", 556.0f},
    {"Nickel", 565.0f},
    {"Platinum, Cast", 1330.0f},
    {"Silver, Cast", 656.0f},
    {"Steel, Rolled", 490.0f},
    {"Tin, Cast", 459.0f},
    {"Tin ore, Cassiterite", 418.0f},
    {"Zinc, Cast", 440.0f},
    {"Zinc ore, Blende", 253.0f},
};
constexpr Material kGeneral14[] = {
    {"Cereals, Oats", 32.0f},
    {"Cereals, Barley", 39.0f},
    {"Cereals, Corn, Rye", 48.0f},
    {"Cereals, Wheat", 48.0f},
    {"Hay / Straw", 20.0f},
    {"Cotton, Flax, Hemp", 93.0f},
    {"Fats", 58.0f},
    {"Flour, Loose", 28.0f},
    {"Flour, Pressed", 47.0f},
    {"Glass, Common", 156.0f},
    {"Glass, Plate or Crown", 161.0f},
    {"Glass, Crystal", 184.0f},
    {"Leather", 59.0f},
    {"Paper", 58.0f},
    {"Potatoes, Piled", 42.0f},
    {"Rubber, Caoutchouc", 59.0f},
    {"Salt, Granulated, Piled", 94.0f},
    {"Saltpeter", 84.0f},
    {"Starch", 67.0f},
    {"Sulphur", 96.0f},
    {"Wool", 125.0f},
};
constexpr Material kGeneral15[] = {
    {"Ash, White, Red", 40.0f},
    {"Cedar, White, Red", 22.0f},
    {"Chestnut", 41.0f},
    {"Cypress", 30.0f},
    {"Fir, Douglas, Spruce", 32.0f},
    {"Fir, Eastern", 25.0f},
    {"Elm, White", 45.0f},
    {"Hemlock", 29.0f},
    {"Hickory", 49.0f},
    {"Locust", 46.0f},
    {"Maple, Hard", 43.0f},
    {"Maple, White", 33.0f},
    {"Oak, Chestnut", 54.0f},
    {"Oak, Live", 59.0f},
    {"Oak, Red, Black", 41.0f},
    {"Oak, White", 46.0f},
    {"Pine, Oregon", 32.0f},
    {"Pine, Red", 30.0f},
    {"Pine, White", 26.0f},
    {"Pine, Yellow, Long-Leaf", 44.0f},
    {"Pine, Yellow, Short-Leaf", 38.0f},
    {"Poplar", 30.0f},
    {"Redwood, California", 26.0f},
    {"Spruce, White, Black", 27.0f},
    {"Walnut, Black", 38.0f},
    {"Walnut, White", 26.0f},
};
constexpr Material kGeneral16[] = {
    {"Alchol, 100%", 49.0f},
    {"Acids, Muriatic 40%", 75.0f},
    {"Acids, Nitric 91%", 94.0f},
    {"Acids, Sulphuric 87%", 112.0f},
    {"Lye, soda 66%", 106.0f},
    {"Oils, Vegetable", 58.0f},
    {"Oils, Mineral, Lubricants", 57.0f},
    {"Water, 4 deg. C (Max. Density)", 62.428f},
    {"Water, 100 deg. C", 59.83f},
    {"Water, Ice", 56.0f},
    {"Water, Snow, Fresh", 8.0f},
    {"Water, Sea Water", 64.0f},
};
constexpr Material kGeneral17[] = {
    {"Air, 0 deg. C", 0.08071f},   {"Ammonia", 0.0478f},          {"Carbon dioxide", 0.1234f},
    {"Carbon Monoxide", 0.07821f}, {"Gas, Illuminating", 0.032f}, {"Gas, Natural", 0.0385f},
    {"Hydrogen", 0.00559f},        {"Nitrogen", 0.0784f},         {"Oxygen", 0.0892f},
};

constexpr std::array<Category, kGeneralCategoryCount> kGeneralCategories{{
    {"Ashlar masonry", kGeneral1},
    {"Mortar Rubble Masonry", kGeneral2},
    {"Dry Rubble Masonry", kGeneral3},
    {"Brick Masonry", kGeneral4},
    {"Concrete Masonry", kGeneral5},
    {"Various Material", kGeneral6},
    {"Earth, Excavated", kGeneral7},
    {"Excavation in Water", kGeneral8},
    {"Minerals", kGeneral9},
    {"Stone, Quarried, Piled", kGeneral10},
    {"Bituminous", kGeneral11},
    {"Coal/Coke Piled", kGeneral12},
    {"Metals / Ores", kGeneral13},
    {"Misc. Solids", kGeneral14},
    {"Wood (seasoned)", kGeneral15},
    {"Misc. Liquids", kGeneral16},
    {"Gases", kGeneral17},
}};

// Building materials, lb per square foot, by category; 0 shows as "VARIES".
constexpr Material kBuilding1[] = {
    {"Channel and suspended system", 1.0f},  {"Plaster cement, 1 in.", 10.0f},
    {"Plaster gypsum, 1 in.", 5.0f},         {"Lathing, metal", 0.5f},
    {"Lathing, gypsum board 1/2 in.", 2.0f}, {"Acoustical fiber tile", 1.0f},
};
constexpr Material kBuilding2[] = {
    {"Steel deck", 0.0f},
    {"Concrete, reinf.(1 in.) stone", 12.5f},
    {"Concrete, reinf. (1 in.) slag", 11.5f},
    {"Concrete, reinf. (1 in.) lightweight", 8.0f},
    {"Concrete, plane (1 in.) stone", 12.0f},
    {"Concrete, plane (1 in.) slag", 11.0f},
    {"Concrete, plane (1 in.) lightweight", 6.0f},
    {"Gypsum fills (1 in.)", 6.0f},
    {"Sand fills (1 in.)", 8.0f},
    {"Cinders fills (1 in.)", 4.0f},
    {"Terrazzo (1 in.)", 13.0f},
    {"Ceramic or Quarry tile (3/4 in.)", 10.0f},
    {"Linoleum (1/4 in.)", 1.0f},
    {"Mastic (3/4 in.)", 9.0f},
    {"Hardwood (7/8 in.)", 4.0f},
    {"Softwood (3/4 in.)", 2.5f},
};
constexpr Material kBuilding3[] = {
    {"Copper or Tin", 1.0f},
    {"Corrugated steel", 0.0f},
    {"3-ply, ready roofing", 1.0f},
    {"3-ply, felt and gravel", 5.5f},
    {"5-ply, felt and gravel", 6.0f},
    {"Shingles, wood", 2.0f},
    {"Shingles, asphalt", 3.0f},
    {"Shingles, clay tile", 11.5f},
    {"Shingles, slate 1/4", 10.0f},
    {"Sheathing, wood 3/4 in.", 3.0f},
    {"Sheathing, gypsum 1 in.", 4.0f},
    {"Insulation, loose 1 in.", 0.5f},
    {"Insulation, poured in place", 2.0f},
    {"Insulation, rigid", 1.5f},
};
constexpr Material kBuilding4[] = {
    {"Clay tile 3 in.", 17.0f},       {"Clay tile 4 in.", 18.0f},
    {"Clay tile 6 in.", 28.0f},       {"Clay tile 8 in.", 34.0f},
    {"Clay tile 10 in.", 40.0f},      {"Gypsum block 2 in.", 9.5f},
    {"Gypsum block 3 in.", 10.5f},    {"Gypsum block 4 in.", 12.5f},
    {"Gypsum block 5 in.", 14.0f},    {"Gypsum block 6 in.", 18.5f},
    {"Wood studs, 12-16 o.c.", 2.0f}, {"Steel partitions", 4.0f},
    {"Plaster cement, 1 in.", 10.0f}, {"Plaster gypsum, 1 in.", 5.0f},
    {"Lathing, metal", 0.5f},         {"Lathing, gypsum board 1/2 in.", 2.0f},
};
constexpr Material kBuilding5[] = {
    {"Brick 4 in.", 40.0f},
    {"Brick 8 in.", 80.0f},
    {"Brick 12 in.", 120.0f},
    {"Hollow concrete block (heavy agg.) 4 in.", 30.0f},
    {"Hollow concrete block (heavy agg.) 6 in.", 43.0f},
    {"Hollow concrete block (heavy agg.) 8 in.", 55.0f},
    {"Hollow concrete block (heavy agg.)12 1/2 in.", 80.0f},
    {"Hollow concrete block (light agg.) 4 in.", 21.0f},
    {"Hollow concrete block (light agg.) 6 in.", 30.0f},
    {"Hollow concrete block (light agg.) 8 in.", 38.0f},
    {"Hollow concrete block (light agg.)12 in.", 55.0f},
    {"Clay tile, load bearing 4 in.", 25.0f},
    {"Clay tile, load bearing 6 in.", 30.0f},
    {"Clay tile, load bearing 8 in.", 33.0f},
    {"Clay tile, load bearing 12 in.", 45.0f},
    {"Stone 4 in.", 55.0f},
    {"Glass block 4 in.", 18.0f},
    {"Windows, Glass, Frame & Sash", 8.0f},
    {"Curtain Walls", 0.0f},
    {"Structural Glass 1 in.", 15.0f},
    {"Corrugated cement asbestos 1/4 in.", 3.0f},
};

constexpr std::array<Category, kBuildingCategoryCount> kBuildingCategories{{
    {"Ceilings", kBuilding1},
    {"Floors", kBuilding2},
    {"Roofs", kBuilding3},
    {"Partitions", kBuilding4},
    {"Walls", kBuilding5},
}};

// The materials of a category number; none for a number with no category.
template <std::size_t N>
std::span<const Material> MaterialsOf(const std::array<Category, N>& table, int category) {
  if (category < 1 || category > static_cast<int>(N)) return {};
  return table[category - 1].materials;
}

// The weight at (category, material) of a table; 0 outside its listed cells.
template <std::size_t N>
float WeightAt(const std::array<Category, N>& table, int category, int material) {
  const std::span<const Material> materials = MaterialsOf(table, category);
  return material >= 1 && material <= static_cast<int>(materials.size())
             ? materials[material - 1].weight
             : 0.0f;
}

// Clears a list, adds a blank entry, then the names of the rows.
template <class Rows>
void FillWithBlankFirst(ListState& list, const Rows& rows) {
  list.Clear();
  list.Add("");
  for (const auto& row : rows) list.Add(row.name);
}

}  // namespace

float GeneralWeights(int category, int material) {
  return WeightAt(kGeneralCategories, category, material);
}

float BuildingWeights(int category, int material) {
  return WeightAt(kBuildingCategories, category, material);
}

const std::vector<FaceValue<MaterialWeights>>& MaterialWeights::Face() {
  static const std::vector<FaceValue<MaterialWeights>> rows = {
      {"generalWeight", "Weight lb/cf", "",
       [](const MaterialWeights& m) { return m.generalWeight(); }},
      {"buildingWeight", "Weight lb/sf", "",
       [](const MaterialWeights& m) { return m.buildingWeight(); }},
  };
  return rows;
}

const std::vector<FaceList<MaterialWeights>>& MaterialWeights::ListFace() {
  using M = MaterialWeights;
  static const std::vector<FaceList<MaterialWeights>> rows = {
      {"generalCategories", "Category",
       [](const M& m) -> const ListState& { return m.generalCategories(); }},
      {"generalMaterials", "Material",
       [](const M& m) -> const ListState& { return m.generalMaterials(); }},
      {"buildingCategories", "Category",
       [](const M& m) -> const ListState& { return m.buildingCategories(); }},
      {"buildingMaterials", "Material",
       [](const M& m) -> const ListState& { return m.buildingMaterials(); }},
  };
  return rows;
}

void MaterialWeights::Load() {
  generalCategory_ = 1;
  FillGeneralCategories();
  FillGeneralMaterials(1);
  // LoadWeightTables: the tables are fixed data.
  buildingCategory_ = 1;
  FillBuildingCategories();
  FillBuildingMaterials(1);
  generalWeight_.clear();
  buildingWeight_.clear();
  printList_.Clear();
}

void MaterialWeights::ClickGeneralCategory(int position) {
  if (position < 0 || position >= generalCategories_.count()) return;
  generalCategories_.selected = position;
  generalCategory_ = position;
  FillGeneralMaterials(generalCategory_);
  generalWeight_.clear();
}

void MaterialWeights::ClickGeneralMaterial(int position) {
  if (position < 0 || position >= generalMaterials_.count()) return;
  generalMaterials_.selected = position;
  generalWeight_ = FormatFixed(GeneralWeights(generalCategory_, position), 4);
}

void MaterialWeights::ClickBuildingCategory(int position) {
  if (position < 0 || position >= buildingCategories_.count()) return;
  buildingCategories_.selected = position;
  buildingCategory_ = position;
  FillBuildingMaterials(buildingCategory_);
  buildingWeight_.clear();
}

void MaterialWeights::ClickBuildingMaterial(int position) {
  if (position < 0 || position >= buildingMaterials_.count()) return;
  buildingMaterials_.selected = position;
  const float weight = BuildingWeights(buildingCategory_, position);
  buildingWeight_ = weight == 0.0f ? "VARIES" : FormatFixed(weight, 4);
}

void MaterialWeights::AddGeneralToPrintList() {
  printList_.Add(generalCategories_.SelectedText() + ", " + generalMaterials_.SelectedText() +
                 " wt = " + generalWeight_ + " lb/cf");
}

void MaterialWeights::AddBuildingToPrintList() {
  printList_.Add(buildingCategories_.SelectedText() + ", " + buildingMaterials_.SelectedText() +
                 " wt = " + buildingWeight_ + " lb/sf");
}

void MaterialWeights::FillGeneralCategories() {
  FillWithBlankFirst(generalCategories_, kGeneralCategories);
}

void MaterialWeights::FillBuildingCategories() {
  FillWithBlankFirst(buildingCategories_, kBuildingCategories);
}

void MaterialWeights::FillGeneralMaterials(int category) {
  FillWithBlankFirst(generalMaterials_, MaterialsOf(kGeneralCategories, category));
}

void MaterialWeights::FillBuildingMaterials(int category) {
  FillWithBlankFirst(buildingMaterials_, MaterialsOf(kBuildingCategories, category));
}

}  // namespace qrv
