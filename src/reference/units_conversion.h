#pragma once
// Units conversion: eleven categories of quantity, each with a fixed list of
// units and one base unit. A value goes from the "From" unit into the base
// unit, then from the base unit into the "To" unit, in double precision.

#include <string>
#include <vector>

#include "common/list_state.h"
#include "reference/print_list.h"

namespace qrv {

class Services;

inline constexpr int kUnitCategoryCount = 11;

// The category option captions, by category number 1 to 11.
std::string CategoryCaption(int category);
// The unit names of a category (1 to 11) in list order; empty for any other number.
std::vector<std::string> UnitNames(int category);

class UnitsConversion {
 public:
  explicit UnitsConversion(Services& services) : services_(services) {}

  // The load step: Length, both lists filled, position 0 clicked in each.
  void Load();

  // Events.
  void ClickCategory(int category);  // an option: unitCategory, then ChangeCategory
  void ClickFromList(int position);
  void ClickToList(int position);
  void ChangeValueText(std::string text);  // every keystroke
  void AddToPrintList();
  void ClearPrintList() { printList.Clear(); }

  // Routines.
  void FillUnitList(ListState& list, int category) const;
  void ChangeCategory();
  // Converts the value text from `fromUnit` to `toUnit` of `unitCategory` and
  // shows the result in general number format (15 digits, leading blank when
  // not negative). A position outside the category skips its step. A step that
  // overflows shows the error and ends the conversion: `conversionValue` and
  // the result keep what they held before that step.
  void ConvertUnits();

  // Window state.
  int unitCategory = 1;
  int fromUnit = 0;
  int toUnit = 0;
  double conversionValue = 0.0;

  // What the window shows.
  ListState fromList;      // List1
  ListState toList;        // List2
  std::string fromLabel;   // Label3, the chosen "From" unit
  std::string toLabel;     // Label4, the chosen "To" unit
  std::string valueText = "1";  // Text1
  std::string resultText;  // Label5
  PrintList printList;     // List3

 private:
  Services& services_;
};

}  // namespace qrv
