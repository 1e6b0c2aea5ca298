#pragma once
// Units conversion: eleven categories of quantity, each with a fixed list of
// units and one base unit. A value goes from the "From" unit into the base
// unit, then from the base unit into the "To" unit, in double precision.

#include <string>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "common/refusal.h"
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

  // What the window and the command line show: "value" (the text box),
  // "result", and the chosen units "from" and "to".
  static const std::vector<FaceValue<UnitsConversion>>& Face();
  // The unit lists "fromList" and "toList", captioned by their headings.
  static const std::vector<FaceList<UnitsConversion>>& ListFace();

  // The load step: Length, both lists filled, position 0 clicked in each.
  void Load();

  // Events. A conversion that fails is refused (its message shown).
  void ClickCategory(int category);  // an option: the category, then ChangeCategory
  Refusal ClickFromList(int position);
  Refusal ClickToList(int position);
  Refusal ChangeValueText(std::string text);  // every keystroke
  void AddToPrintList();
  void ClearPrintList() { printList_.Clear(); }

  // Routines.
  void FillUnitList(ListState& list, int category) const;
  void ChangeCategory();
  // Converts the value text from the "From" unit to the "To" unit of the
  // category and shows the result in general number format (15 digits,
  // leading blank when not negative). A position outside the category skips
  // its step. A step that overflows shows the error and ends the conversion:
  // conversionValue() and the result keep what they held before that step.
  Refusal ConvertUnits();

  // Window state.
  int unitCategory() const { return unitCategory_; }
  int fromUnit() const { return fromUnit_; }
  int toUnit() const { return toUnit_; }
  double conversionValue() const { return conversionValue_; }

  // What the window shows.
  const ListState& fromList() const { return fromList_; }
  const ListState& toList() const { return toList_; }
  const std::string& fromLabel() const { return fromLabel_; }
  const std::string& toLabel() const { return toLabel_; }
  const std::string& valueText() const { return valueText_; }
  const std::string& resultText() const { return resultText_; }
  const PrintList& printList() const { return printList_; }

 private:
  Services& services_;
  int unitCategory_ = 1;
  int fromUnit_ = 0;
  int toUnit_ = 0;
  double conversionValue_ = 0.0;
  ListState fromList_;           // List1
  ListState toList_;             // List2
  std::string fromLabel_;        // Label3, the chosen "From" unit
  std::string toLabel_;          // Label4, the chosen "To" unit
  std::string valueText_ = "1";  // Text1
  std::string resultText_;       // Label5
  PrintList printList_;          // List3
};

}  // namespace qrv
