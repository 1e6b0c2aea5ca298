#pragma once
// Material weights: two fixed reference tables, unit weights of general
// materials (lb per cubic foot) and dead loads of building materials (lb per
// square foot), each chosen by a category list and a material list.

#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "reference/print_list.h"

namespace qrv {

inline constexpr int kGeneralCategoryCount = 17;
inline constexpr int kBuildingCategoryCount = 5;

// The tables, indexed by category number and material position as the lists
// show them (both from 1; the blank entries sit at 0). Any cell outside the
// listed materials, row 0 and column 0 included, holds 0.
float GeneralWeights(int category, int material);
float BuildingWeights(int category, int material);

// The captions of the window's two halves, which also name the tables.
inline constexpr std::string_view kGeneralMaterialsCaption = "General Material";
inline constexpr std::string_view kBuildingMaterialsCaption = "Building Materials";

class MaterialWeights {
 public:
  // What the window and the command line show: the weights "generalWeight"
  // (lb/cf) and "buildingWeight" (lb/sf).
  static const std::vector<FaceValue<MaterialWeights>>& Face();
  // The lists of both halves: "generalCategories", "generalMaterials",
  // "buildingCategories", "buildingMaterials".
  static const std::vector<FaceList<MaterialWeights>>& ListFace();

  // The load step: both category lists, and the materials of category 1 of
  // each half, with no category selected and both weights empty.
  void Load();

  // Events.
  void ClickGeneralCategory(int position);
  void ClickGeneralMaterial(int position);
  void ClickBuildingCategory(int position);
  void ClickBuildingMaterial(int position);
  void AddGeneralToPrintList();
  void AddBuildingToPrintList();
  void ClearPrintList() { printList_.Clear(); }

  // Routines.
  void FillGeneralCategories();
  void FillBuildingCategories();
  void FillGeneralMaterials(int category);
  void FillBuildingMaterials(int category);

  // Window state.
  int generalCategory() const { return generalCategory_; }
  int buildingCategory() const { return buildingCategory_; }

  // What the window shows.
  const ListState& generalCategories() const { return generalCategories_; }
  const ListState& generalMaterials() const { return generalMaterials_; }
  const std::string& generalWeight() const { return generalWeight_; }
  const ListState& buildingCategories() const { return buildingCategories_; }
  const ListState& buildingMaterials() const { return buildingMaterials_; }
  const std::string& buildingWeight() const { return buildingWeight_; }
  const PrintList& printList() const { return printList_; }

 private:
  int generalCategory_ = 1;
  int buildingCategory_ = 1;
  ListState generalCategories_;   // List1
  ListState generalMaterials_;    // List2
  std::string generalWeight_;     // Label3, lb/cf
  ListState buildingCategories_;  // List3
  ListState buildingMaterials_;   // List4
  std::string buildingWeight_;    // Label4, lb/sf
  PrintList printList_;           // List5
};

}  // namespace qrv
