// The faces of the reference tools: every row answers by its key with what
// its getter shows, and a conversion that fails comes back refused.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/face.h"
#include "reference/material_weights.h"
#include "reference/thermal_expansion.h"
#include "reference/units_conversion.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

// Keys are the command line's JSON keys: none may name two rows.
template <class Row>
void ExpectKeysUnique(const std::vector<Row>& rows) {
  std::set<std::string_view> keys;
  for (const Row& row : rows) {
    EXPECT_FALSE(row.key.empty());
    EXPECT_FALSE(row.caption.empty()) << row.key;
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    EXPECT_EQ(&FaceRow(rows, row.key), &row) << row.key;
  }
  EXPECT_THROW(FaceRow(rows, "noSuchKey"), std::out_of_range);
}

TEST(ReferenceFace, KeysAreUniqueAndFindTheirRows) {
  ExpectKeysUnique(UnitsConversion::Face());
  ExpectKeysUnique(UnitsConversion::ListFace());
  ExpectKeysUnique(MaterialWeights::Face());
  ExpectKeysUnique(MaterialWeights::ListFace());
  ExpectKeysUnique(ThermalExpansion::Face());
  ExpectKeysUnique(ThermalExpansion::OptionFace());
  ExpectKeysUnique(ThermalExpansion::ListFace());
}

TEST(ReferenceFace, UnitsShowsTheValueTheResultAndTheUnitsByKey) {
  test::RecordingServices services;
  UnitsConversion model(services);
  model.Load();
  EXPECT_FALSE(model.ClickFromList(0));  // in
  EXPECT_FALSE(model.ClickToList(1));    // ft
  EXPECT_FALSE(model.ChangeValueText("18"));
  EXPECT_EQ(Shown(model, "value"), "18");
  EXPECT_EQ(Shown(model, "result"), " 1.5");  // 18 in / 12 = 1.5 ft, general format
  EXPECT_EQ(Shown(model, "from"), "in");
  EXPECT_EQ(Shown(model, "to"), "ft");
  EXPECT_EQ(&FaceRow(UnitsConversion::ListFace(), "fromList").list(model), &model.fromList());
  EXPECT_EQ(&FaceRow(UnitsConversion::ListFace(), "toList").list(model), &model.toList());
}

TEST(ReferenceFace, AValueThatOverflowsIsRefusedAndTheResultKept) {
  test::RecordingServices services;
  UnitsConversion model(services);
  model.Load();
  static_cast<void>(model.ClickToList(1));
  static_cast<void>(model.ChangeValueText("24"));
  const std::string before = Shown(model, "result");
  // 1e400 is beyond a double: reading the value raises.
  EXPECT_EQ(model.ChangeValueText("1e400"), Refusal::Because("Overflow"));
  EXPECT_EQ(Shown(model, "result"), before);
  EXPECT_EQ(services.messages, Lines{"Overflow"});
  EXPECT_FALSE(model.ChangeValueText("36"));
  EXPECT_EQ(Shown(model, "result"), " 3");
}

TEST(ReferenceFace, WeightsShowEachHalfsWeightAndLists) {
  MaterialWeights model;
  model.Load();
  model.ClickGeneralMaterial(1);
  model.ClickBuildingMaterial(6);
  EXPECT_EQ(Shown(model, "generalWeight"), "165.0000");
  EXPECT_EQ(Shown(model, "buildingWeight"), "1.0000");
  for (const FaceList<MaterialWeights>& row : MaterialWeights::ListFace()) {
    const ListState& list = row.list(model);
    EXPECT_GT(list.count(), 1) << row.key;
  }
  EXPECT_EQ(&FaceRow(MaterialWeights::ListFace(), "generalMaterials").list(model),
            &model.generalMaterials());
  EXPECT_EQ(&FaceRow(MaterialWeights::ListFace(), "buildingCategories").list(model),
            &model.buildingCategories());
}

TEST(ReferenceFace, ExpansionShowsItsBoxesAndScaleAndRefusesAnOverflow) {
  test::RecordingServices services;
  ThermalExpansion model(services);
  model.Load();
  model.SetOrigLengthText("100");
  model.SetTempChangeText("50");
  EXPECT_FALSE(model.ClickCentigrade());
  EXPECT_FALSE(model.ClickMaterial(11));  // Steel, mild: 0.00117 per 100 deg C
  EXPECT_EQ(Shown(model, "origLength"), "100");
  EXPECT_EQ(Shown(model, "tempChange"), "50");
  // 100 ft x (1 + 0.00117 / 100 x 50) = 100.0585 ft.
  EXPECT_EQ(Shown(model, "newLength"), "100.05850");
  EXPECT_EQ(Shown(model, "coefficient"), "0.001170");
  EXPECT_TRUE(FaceRow(ThermalExpansion::OptionFace(), "centigrade").chosen(model));
  EXPECT_FALSE(FaceRow(ThermalExpansion::OptionFace(), "fahrenheit").chosen(model));
  EXPECT_EQ(FaceRow(ThermalExpansion::ListFace(), "materials").list(model).SelectedText(),
            "Steel, mild");

  // Beyond single precision: refused, the outputs as they were.
  model.SetOrigLengthText("1e39");
  EXPECT_EQ(model.RecalcExpansion(), Refusal::Because("Overflow"));
  EXPECT_EQ(model.ClickFahrenheit(), Refusal::Because("Overflow"));
  EXPECT_EQ(Shown(model, "newLength"), "100.05850");
  EXPECT_EQ(services.messages, (Lines{"Overflow", "Overflow"}));
}

}  // namespace
}  // namespace qrv
