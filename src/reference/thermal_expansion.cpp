#include "reference/thermal_expansion.h"

#include <array>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/refused_step.h"
#include "common/run_time_error.h"

namespace qrv {
namespace {

struct ExpansionMaterial {
  const char* name;
  float perHundredF;  // in/in for a 100 degree F change
  float perHundredC;  // in/in for a 100 degree C change
};

// Rows 1 to 32; the blank row 0 is not stored.
constexpr std::array<ExpansionMaterial, kExpansionMaterialCount> kMaterials{{
    {"Aluminum, wrought", 0.00128f, 0.00231f},
    {"Brass", 0.00104f, 0.00188f},
    {"Bronze", 0.00101f, 0.00181f},
    {"Copper", 0.00093f, 0.00168f},
    {"Iron, Cast Gray", 0.00059f, 0.00106f},
    {"Iron, wrought", 0.00067f, 0.0012f},
    {"Iron, wire", 0.00069f, 0.00124f},
    {"Lead", 0.00159f, 0.00286f},
    {"Magnesium", 0.0016f, 0.0029f},
    {"Nickel", 0.0007f, 0.00126f},
    {"Steel, mild", 0.00065f, 0.00117f},
    {"Steel, stainless, 18-8", 0.00099f, 0.00178f},
    {"Zinc, rolled", 0.00173f, 0.00311f},
    {"Timber, Fir, par. to fib.", 0.00021f, 0.00037f},
    {"Timber, Maple, par. to fib.", 0.00036f, 0.00064f},
    {"Timber, Oak, par. to fib.", 0.00027f, 0.00049f},
    {"Timber, Pine, par. to fib.", 0.0003f, 0.00054f},
    {"Timber, Fir, perp. to fib.", 0.0032f, 0.0058f},
    {"Timber, Maple, perp. to fib.", 0.0027f, 0.0048f},
    {"Timber, Oak, perp. to fib.", 0.003f, 0.0054f},
    {"Timber, Pine, perp. to fib.", 0.0019f, 0.0034f},
    {"Ashlar masonry", 0.00035f, 0.00063f},
    {"Brick masonry", 0.00034f, 0.00061f},
    {"Cement, portland", 0.0007f, 0.00126f},
    {"Concrete", 0.00055f, 0.00099f},
    {"Granite", 0.00044f, 0.0008f},
    {"Limestone", 0.00042f, 0.00076f},
    {"Marble", 0.00045f, 0.00081f},
    {"Plaster", 0.00092f, 0.00166f},
    {"Rubble masonry", 0.00035f, 0.00063f},
    {"Sandstone", 0.00054f, 0.00097f},
    {"Slate", 0.00044f, 0.0008f},
}};

bool IsMaterialRow(int row) { return row >= 1 && row <= kExpansionMaterialCount; }

// A field's value as a single-precision number.
float ReadSingle(const std::string& text) { return ToSingle(LeadingNumber(text)); }

}  // namespace

std::string ExpansionMaterialName(int row) {
  return IsMaterialRow(row) ? kMaterials[row - 1].name : "";
}

float ExpansionCoefficient(int row, int temperatureUnit) {
  if (!IsMaterialRow(row)) return 0.0f;
  return temperatureUnit == 2 ? kMaterials[row - 1].perHundredC : kMaterials[row - 1].perHundredF;
}

const std::vector<FaceValue<ThermalExpansion>>& ThermalExpansion::Face() {
  static const std::vector<FaceValue<ThermalExpansion>> rows = {
      {"tempChange", "Temp. change (deg)", "",
       [](const ThermalExpansion& m) { return m.tempChangeText(); }},
      {"origLength", "Orig. Length (ft)", "",
       [](const ThermalExpansion& m) { return m.origLengthText(); }},
      {"newLength", "New Length (ft)", "",
       [](const ThermalExpansion& m) { return m.newLengthText(); }},
      {"coefficient", "Coef. of Exp. in/in (per 100 deg.)", "",
       [](const ThermalExpansion& m) { return m.coefficientText(); }},
  };
  return rows;
}

const std::vector<FaceOption<ThermalExpansion>>& ThermalExpansion::OptionFace() {
  static const std::vector<FaceOption<ThermalExpansion>> rows = {
      {"fahrenheit", "Fahrenheit",
       [](const ThermalExpansion& m) { return m.temperatureUnit() != 2; }},
      {"centigrade", "Centigrade",
       [](const ThermalExpansion& m) { return m.temperatureUnit() == 2; }},
  };
  return rows;
}

const std::vector<FaceList<ThermalExpansion>>& ThermalExpansion::ListFace() {
  static const std::vector<FaceList<ThermalExpansion>> rows = {
      {"materials", "Material",
       [](const ThermalExpansion& m) -> const ListState& { return m.materials(); }},
  };
  return rows;
}

void ThermalExpansion::Load() {
  temperatureUnit_ = 1;
  materials_.Clear();
  materials_.Add("");
  for (const ExpansionMaterial& material : kMaterials) materials_.Add(material.name);
  static_cast<void>(ClickMaterial(1));
}

Refusal ThermalExpansion::ClickMaterial(int row) {
  if (row < 0 || row >= materials_.count()) return {};
  materials_.selected = row;
  return RecalcExpansion();
}

Refusal ThermalExpansion::ClickFahrenheit() {
  temperatureUnit_ = 1;
  return RecalcExpansion();
}

Refusal ThermalExpansion::ClickCentigrade() {
  temperatureUnit_ = 2;
  return RecalcExpansion();
}

Refusal ThermalExpansion::RecalcExpansion() {
  // 1. The selected row; 2. its coefficient in the chosen column.
  const int row = materials_.selected;
  const float e = ExpansionCoefficient(row, temperatureUnit_);
  // 3. The fields.
  float length = 0.0f;
  float change = 0.0f;
  if (Refusal refused = RefusedStep(services_, [&] {
        length = ReadSingle(origLengthText_);
        change = ReadSingle(tempChangeText_);
      })) {
    return refused;
  }
  // 4. The new length, taken to inches and back.
  float newLength = 0.0f;
  if (Refusal refused = RefusedStep(services_, [&] {
        newLength = ToSingle((length * 12.0 + length * 12.0 * (e / 100.0) * change) / 12.0);
      })) {
    return refused;
  }
  // 5. The outputs.
  newLengthText_ = FormatFixed(newLength, 5);
  coefficientText_ = FormatFixed(e, 6);
  lastRow_ = row;
  lastUnit_ = temperatureUnit_;
  return {};
}

void ThermalExpansion::AddToPrintList() {
  const char* scale =
      lastUnit_ == 2 ? " C deg. temp. increase. e = " : " F deg. temp. increase. e = ";
  printList_.Add(origLengthText_ + " ft of " + ExpansionMaterialName(lastRow_) + " expands to " +
                 newLengthText_ + " ft, with ");
  printList_.Add(tempChangeText_ + scale + coefficientText_ + " in/in per 100 deg.");
  printList_.Add("");
}

}  // namespace qrv
