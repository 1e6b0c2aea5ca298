#include "reference/units_conversion.h"

#include <array>
#include <cmath>
#include <span>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/refused_step.h"
#include "common/run_time_error.h"

namespace qrv {
namespace {

// One unit: its name and its two formulas. Each formula is written as the
// conversion is defined, operations left to right with the parenthesised
// parts first, powers as powers.
struct Unit {
  const char* name;
  // Formulas rather than factors, because temperature also needs an offset: 100 C becomes 1.8 *
  // 100 + 32 = 212 F. The lambdas capture nothing, which is what lets them be stored as plain
  // function pointers.
  double (*toBase)(double x);
  double (*fromBase)(double x);
};

// Turns a length factor into one for areas or volumes: P(12, 3) is 1728, so 1 ft^3 gives 1728
// in^3.
double P(double base, int exponent) { return std::pow(base, exponent); }

// Length, base ft.
const Unit kLength[] = {
    {"in", [](double x) { return x / 12; }, [](double x) { return x * 12; }},
    {"ft", [](double x) { return x; }, [](double x) { return x; }},
    {"yd", [](double x) { return x * 3; }, [](double x) { return x / 3; }},
    {"mile", [](double x) { return x * 5280; }, [](double x) { return x / 5280; }},
    {"mm", [](double x) { return x * 3.28084 / 1000; },
     [](double x) { return x / 3.28084 * 1000; }},
    {"cm", [](double x) { return x * 3.28084 / 100; }, [](double x) { return x / 3.28084 * 100; }},
    {"m", [](double x) { return x * 3.28084; }, [](double x) { return x / 3.28084; }},
    {"km", [](double x) { return x * 3.28084 * 1000; },
     [](double x) { return x / 3.28084 / 1000; }},
    {"Rod", [](double x) { return x * (3.28084 * 5.0292); },
     [](double x) { return x / (3.28084 * 5.0292); }},
};

// Force, base lb.
const Unit kForce[] = {
    {"lb", [](double x) { return x; }, [](double x) { return x; }},
    {"kip", [](double x) { return x * 1000; }, [](double x) { return x / 1000; }},
    {"ton", [](double x) { return x * 2000; }, [](double x) { return x / 2000; }},
    {"N", [](double x) { return x * 0.225; }, [](double x) { return x / 0.225; }},
};

// Moment, base ft-lb.
const Unit kMoment[] = {
    {"in-lb", [](double x) { return x / 12; }, [](double x) { return x * 12; }},
    {"ft-lb", [](double x) { return x; }, [](double x) { return x; }},
    {"in-kip", [](double x) { return x / 12 * 1000; }, [](double x) { return x * 12 / 1000; }},
    {"ft-kip", [](double x) { return x * 1000; }, [](double x) { return x / 1000; }},
    {"N-m", [](double x) { return x / 4.448222 * 3.28084; },
     [](double x) { return x * 4.448222 / 3.28084; }},
};

// Volume, base ft^3.
const Unit kVolume[] = {
    {"in^3", [](double x) { return x / P(12, 3); }, [](double x) { return x * P(12, 3); }},
    {"ft^3", [](double x) { return x; }, [](double x) { return x; }},
    {"yd^3", [](double x) { return x * P(3, 3); }, [](double x) { return x / P(3, 3); }},
    {"mm^3", [](double x) { return x * P(3.28084 / 1000, 3); },
     [](double x) { return x / P(3.28084 / 1000, 3); }},
    {"cm^3", [](double x) { return x * P(3.28084 / 100, 3); },
     [](double x) { return x / P(3.28084 / 100, 3); }},
    {"m^3", [](double x) { return x * P(3.28084, 3); }, [](double x) { return x / P(3.28084, 3); }},
    {"km^3", [](double x) { return x * P(3.28084 * 1000, 3); },
     [](double x) { return x / P(3.28084 * 1000, 3); }},
    {"Gallons(US)", [](double x) { return x * 0.1336816; }, [](double x) { return x / 0.1336816; }},
    {"Liter", [](double x) { return x * 0.0353157; }, [](double x) { return x / 0.0353157; }},
    {"ounce", [](double x) { return x * 1.804688 / 1728; },
     [](double x) { return x / 1.804688 * 1728; }},
    {"pint", [](double x) { return x * 0.473163 * 0.0353157; },
     [](double x) { return x / 0.473163 / 0.0353157; }},
    {"quart(dry)", [](double x) { return x * 1.10119 * 0.0353157; },
     [](double x) { return x / 1.10119 / 0.0353157; }},
    {"quart(liquid)", [](double x) { return x * 0.946326 * 0.0353157; },
     [](double x) { return x / 0.946326 / 0.0353157; }},
};

// Pressure and stress, base psi.
const Unit kPressure[] = {
    {"psi", [](double x) { return x; }, [](double x) { return x; }},
    {"ksi", [](double x) { return x * 1000; }, [](double x) { return x / 1000; }},
    {"kpa", [](double x) { return x / 6.894757; }, [](double x) { return x * 6.894757; }},
};

// Area, base ft^2.
const Unit kArea[] = {
    {"in^2", [](double x) { return x / 144; }, [](double x) { return x * 144; }},
    {"ft^2", [](double x) { return x; }, [](double x) { return x; }},
    {"yd^2", [](double x) { return x * 9; }, [](double x) { return x / 9; }},
    {"mile^2", [](double x) { return x * P(5280, 2); }, [](double x) { return x / P(5280, 2); }},
    {"acre", [](double x) { return x * (4.356 * P(10, 4)); },
     [](double x) { return x / (4.356 * P(10, 4)); }},
    {"mm^2", [](double x) { return x * P(3.28084 / 1000, 2); },
     [](double x) { return x / P(3.28084 / 1000, 2); }},
    {"cm^2", [](double x) { return x * P(3.28084 / 100, 2); },
     [](double x) { return x / P(3.28084 / 100, 2); }},
    {"m^2", [](double x) { return x * P(3.28084, 2); }, [](double x) { return x / P(3.28084, 2); }},
    {"km^2", [](double x) { return x * P(3.28084 * 1000, 2); },
     [](double x) { return x / P(3.28084 * 1000, 2); }},
    {"hectare", [](double x) { return x * (1.07639 * P(10, 5)); },
     [](double x) { return x / (1.07639 * P(10, 5)); }},
};

// Velocity, base ft/sec.
const Unit kVelocity[] = {
    {"in/sec", [](double x) { return x / 12; }, [](double x) { return x * 12; }},
    {"ft/sec", [](double x) { return x; }, [](double x) { return x; }},
    {"mile/hr", [](double x) { return x * 5280 / P(60, 2); },
     [](double x) { return x / 5280 * P(60, 2); }},
    {"mm/sec", [](double x) { return x / 304.8; }, [](double x) { return x * 304.8; }},
    {"cm/sec", [](double x) { return x / 30.48; }, [](double x) { return x * 30.48; }},
    {"m/sec", [](double x) { return x / 0.3048; }, [](double x) { return x * 0.3048; }},
    {"km/sec", [](double x) { return x / 0.0003048; }, [](double x) { return x * 0.0003048; }},
    {"km/hr", [](double x) { return x / 0.0003048 / P(60, 2); },
     [](double x) { return x * 0.0003048 * P(60, 2); }},
};

// Acceleration, base ft/sec^2.
const Unit kAcceleration[] = {
    {"ft/sec^2", [](double x) { return x; }, [](double x) { return x; }},
    {"m/s^2", [](double x) { return x / 0.3048; }, [](double x) { return x * 0.3048; }},
};

// Mass, base lb(av).
const Unit kMass[] = {
    {"lb(av)", [](double x) { return x; }, [](double x) { return x; }},
    {"g", [](double x) { return x / 453.59237; }, [](double x) { return x * 453.59237; }},
    {"kg", [](double x) { return x / 0.45359237; }, [](double x) { return x * 0.45359237; }},
    {"ounce(av)", [](double x) { return x / 453.59237 * 28.349523; },
     [](double x) { return x * 453.59237 / 28.349523; }},
};

// Angle, base deg.
const Unit kAngle[] = {
    {"deg", [](double x) { return x; }, [](double x) { return x; }},
    {"rad", [](double x) { return x * 57.295788; }, [](double x) { return x / 57.295788; }},
};

// Temperature, base F.
const Unit kTemperature[] = {
    {"F", [](double x) { return x; }, [](double x) { return x; }},
    {"C", [](double x) { return 1.8 * x + 32; }, [](double x) { return (x - 32) / 1.8; }},
};

struct Category {
  const char* caption;
  // A view of one of the static tables above, so copying a Category does not copy units.
  std::span<const Unit> units;
};

// The index is the category number less one: Volume, number 4, sits at index 3. A slot left out
// would hold a null caption, which CategoryCaption cannot turn into a string, so the table and
// kUnitCategoryCount have to change together.
const std::array<Category, kUnitCategoryCount> kCategories{{
    {"Length", kLength},
    {"Force", kForce},
    {"Moment", kMoment},
    {"Volume", kVolume},
    {"Press./Stress", kPressure},
    {"Area", kArea},
    {"Velocity", kVelocity},
    {"Acceleration", kAcceleration},
    {"Mass", kMass},
    {"Ang.", kAngle},
    {"Temp.", kTemperature},
}};

// The units of a category number; none outside 1 to 11.
std::span<const Unit> UnitsOf(int category) {
  if (category < 1 || category > kUnitCategoryCount) return {};
  return kCategories[category - 1].units;
}

// Guards the formula lookup, because a position can outlive its category: position 12 is valid for
// Volume with its 13 units but not for Force with 4.
bool IsPosition(std::span<const Unit> units, int position) {
  return position >= 0 && position < static_cast<int>(units.size());
}

}  // namespace

std::string CategoryCaption(int category) {
  // A number outside the table gives an empty caption instead of reading past the array.
  if (category < 1 || category > kUnitCategoryCount) return {};
  return kCategories[category - 1].caption;
}

// Keeps the order of the table, so that a position in the list on screen is also the index of the
// unit's formulas.
std::vector<std::string> UnitNames(int category) {
  std::vector<std::string> names;
  for (const Unit& unit : UnitsOf(category)) names.emplace_back(unit.name);
  return names;
}

const std::vector<FaceValue<UnitsConversion>>& UnitsConversion::Face() {
  static const std::vector<FaceValue<UnitsConversion>> rows = {
      {"value", "Value to convert", "", [](const UnitsConversion& m) { return m.valueText(); }},
      {"result", "Converted value", "", [](const UnitsConversion& m) { return m.resultText(); }},
      {"from", "From unit", "", [](const UnitsConversion& m) { return m.fromLabel(); }},
      {"to", "To unit", "", [](const UnitsConversion& m) { return m.toLabel(); }},
  };
  return rows;
}

const std::vector<FaceList<UnitsConversion>>& UnitsConversion::ListFace() {
  static const std::vector<FaceList<UnitsConversion>> rows = {
      {"fromList", "From",
       [](const UnitsConversion& m) -> const ListState& { return m.fromList(); }},
      {"toList", "To", [](const UnitsConversion& m) -> const ListState& { return m.toList(); }},
  };
  return rows;
}

void UnitsConversion::Load() {
  unitCategory_ = 1;
  FillUnitList(fromList_, unitCategory_);
  FillUnitList(toList_, unitCategory_);
  static_cast<void>(ClickFromList(0));
  static_cast<void>(ClickToList(0));
}

// Does not convert. The result text and the two unit positions stay as they were until a list
// click or a keystroke.
void UnitsConversion::ClickCategory(int category) {
  unitCategory_ = category;
  ChangeCategory();
}

Refusal UnitsConversion::ClickFromList(int position) {
  if (position < 0 || position >= fromList_.count()) return {};
  fromList_.selected = position;
  fromLabel_ = fromList_.entries[position];
  fromUnit_ = position;
  return ConvertUnits();
}

Refusal UnitsConversion::ClickToList(int position) {
  if (position < 0 || position >= toList_.count()) return {};
  toList_.selected = position;
  toLabel_ = toList_.entries[position];
  toUnit_ = position;
  return ConvertUnits();
}

Refusal UnitsConversion::ChangeValueText(std::string text) {
  valueText_ = std::move(text);
  return ConvertUnits();
}

void UnitsConversion::AddToPrintList() {
  // Joins the text as typed, not the parsed number, with the result as shown. The result's own
  // leading blank gives two blanks after the equals sign, as in "1 ft =  12 in".
  printList_.Add(valueText_ + " " + fromLabel_ + " = " + resultText_ + " " + toLabel_);
}

void UnitsConversion::FillUnitList(ListState& list, int category) const {
  list.Clear();
  // UnitNames returns a fresh vector, so its strings can be moved into the list. A category
  // outside 1 to 11 leaves the list empty.
  for (std::string& name : UnitNames(category)) list.Add(std::move(name));
}

void UnitsConversion::ChangeCategory() {
  FillUnitList(fromList_, unitCategory_);
  FillUnitList(toList_, unitCategory_);
  // The old names do not belong to the new category. The positions in fromUnit_ and toUnit_ are
  // kept, which is why ConvertUnits checks them.
  fromLabel_.clear();
  toLabel_.clear();
}

Refusal UnitsConversion::ConvertUnits() {
  const std::span<const Unit> units = UnitsOf(unitCategory_);
  // 1. The leading number of the value text.
  if (Refusal refused =
          RefusedStep(services_, [&] { conversionValue_ = LeadingNumber(valueText_); })) {
    return refused;
  }
  // 2. Into the base unit.
  if (IsPosition(units, fromUnit_)) {
    if (Refusal refused = RefusedStep(services_, [&] {
          conversionValue_ = Finite(units[fromUnit_].toBase(conversionValue_));
        })) {
      return refused;
    }
  }
  // 3. Out of the base unit.
  if (IsPosition(units, toUnit_)) {
    if (Refusal refused = RefusedStep(services_, [&] {
          conversionValue_ = Finite(units[toUnit_].fromBase(conversionValue_));
        })) {
      return refused;
    }
  }
  // 4. The result.
  resultText_ = FormatGeneral(conversionValue_);
  return {};
}

}  // namespace qrv
