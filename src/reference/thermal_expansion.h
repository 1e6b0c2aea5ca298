#pragma once
// Thermal expansion: the length of a member after a temperature change, from
// its original length in feet and the linear expansion coefficient of one of
// 32 materials, per 100 degrees Fahrenheit or Centigrade. Single precision.

#include <string>

#include "common/list_state.h"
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

  // The load step: Fahrenheit, the material list filled, row 1 selected
  // (which recalculates).
  void Load();

  // Events. The two input fields have no change action.
  void ClickMaterial(int row);
  void ClickFahrenheit();
  void ClickCentigrade();
  void AddToPrintList();
  void ClearPrintList() { printList.Clear(); }

  // New length L1 = (L0 x 12 + L0 x 12 x (e / 100) x dT) / 12 ft, shown "0.00000",
  // and the coefficient e shown "0.000000". A run-time error shows its message
  // and leaves the outputs and the remembered row as they were.
  void RecalcExpansion();

  // Window state.
  int temperatureUnit = 1;  // 1 Fahrenheit, 2 Centigrade

  // What the window shows.
  ListState materials;
  std::string tempChangeText;   // "Temp. change (deg)"
  std::string origLengthText;   // "Orig. Length (ft)"
  std::string newLengthText;    // "New Length (ft)"
  std::string coefficientText;  // "Coef. of Exp. in/in (per 100 deg.)"
  PrintList printList;

 private:
  Services& services_;
  // The row and the column of the last calculation, for the print list.
  int lastRow_ = 0;
  int lastUnit_ = 1;
};

}  // namespace qrv
