#pragma once
// Thermal expansion: the length of a member after a temperature change, from
// its original length in feet and the linear expansion coefficient of one of
// 32 materials, per 100 degrees Fahrenheit or Centigrade. Single precision.

#include <string>
#include <utility>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "common/refusal.h"
#include "reference/print_list.h"

namespace qrv {

class Services;

inline constexpr int kExpansionMaterialCount = 32;

// The material name of a row (1 to 32); empty for the blank row 0 and outside.
std::string ExpansionMaterialName(int row);
// The coefficient (in/in for a 100-degree change) of a row in the column of
// `temperatureUnit` (1 Fahrenheit, 2 Centigrade); 0 for row 0 and outside.
float ExpansionCoefficient(int row, int temperatureUnit);

class ThermalExpansion {
 public:
  explicit ThermalExpansion(Services& services) : services_(services) {}

  // What the window and the command line show: the input boxes "tempChange"
  // and "origLength", the outputs "newLength" and "coefficient".
  static const std::vector<FaceValue<ThermalExpansion>>& Face();
  // The temperature scale options "fahrenheit" and "centigrade".
  static const std::vector<FaceOption<ThermalExpansion>>& OptionFace();
  // The "materials" list.
  static const std::vector<FaceList<ThermalExpansion>>& ListFace();

  // The load step: Fahrenheit, the material list filled, row 1 selected
  // (which recalculates).
  void Load();

  // The two input fields have no change action: their texts are kept for the
  // next calculation.
  void SetTempChangeText(std::string text) { tempChangeText_ = std::move(text); }
  void SetOrigLengthText(std::string text) { origLengthText_ = std::move(text); }

  // Events; a calculation that fails is refused (its message shown).
  Refusal ClickMaterial(int row);
  Refusal ClickFahrenheit();
  Refusal ClickCentigrade();
  void AddToPrintList();
  void ClearPrintList() { printList_.Clear(); }

  // New length L1 = (L0 x 12 + L0 x 12 x (e / 100) x dT) / 12 ft, shown "0.00000",
  // and the coefficient e shown "0.000000". A run-time error shows its message
  // and leaves the outputs and the remembered row as they were.
  Refusal RecalcExpansion();

  // Window state.
  int temperatureUnit() const { return temperatureUnit_; }  // 1 Fahrenheit, 2 Centigrade

  // What the window shows.
  const ListState& materials() const { return materials_; }
  const std::string& tempChangeText() const { return tempChangeText_; }
  const std::string& origLengthText() const { return origLengthText_; }
  const std::string& newLengthText() const { return newLengthText_; }
  const std::string& coefficientText() const { return coefficientText_; }
  const PrintList& printList() const { return printList_; }

 private:
  Services& services_;
  int temperatureUnit_ = 1;
  ListState materials_;
  std::string tempChangeText_;
  std::string origLengthText_;
  std::string newLengthText_;
  std::string coefficientText_;
  PrintList printList_;
  // The row and the column of the last calculation, for the print list.
  int lastRow_ = 0;
  int lastUnit_ = 1;
};

}  // namespace qrv
