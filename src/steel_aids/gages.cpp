#include "steel_aids/gages.h"

#include <iterator>
#include <span>

#include "common/number_text.h"

namespace qrv {
namespace {

// Thicknesses in inches, in the order of each system's gage list.
constexpr double kSteelWireGage[] = {
    0.49,  0.462, 0.43,  0.394, 0.362, 0.331, 0.306,                       // 7/0 to 1/0
    0.283, 0.262, 0.244, 0.225, 0.207, 0.192, 0.177, 0.162, 0.148, 0.135,  // 1 to 10
    0.12,  0.106, 0.092, 0.08,  0.072, 0.062, 0.054, 0.048, 0.041, 0.035,  // 11 to 20
};
constexpr double kUncoatedSheetGage[] = {
    0.2391, 0.2242, 0.2092, 0.1943, 0.1793, 0.1644, 0.1495, 0.1345,                  // 3 to 10
    0.1196, 0.1046, 0.0897, 0.0747, 0.0673, 0.0598, 0.0538, 0.0478, 0.0418, 0.0359,  // 11 to 20
    0.0329, 0.0299, 0.0269, 0.0239, 0.0209, 0.0179, 0.0164, 0.0149,                  // 21 to 28
};
constexpr double kGalvanizedSheetGage[] = {
    0.1681, 0.1532, 0.1382,                                                          // 8 to 10
    0.1233, 0.1084, 0.0934, 0.0785, 0.071,  0.0635, 0.0575, 0.0516, 0.0456, 0.0396,  // 11 to 20
    0.0366, 0.0336, 0.0306, 0.0276, 0.0247, 0.0217, 0.0202, 0.0187, 0.0172, 0.0157,  // 21 to 30
};

constexpr const char* kWireAughtGages[] = {"7/0", "6/0", "5/0", "4/0", "3/0", "2/0", "1/0"};

struct System {
  const char* caption;
  std::span<const double> thickness;
  bool aughtGages;              // the list starts with "7/0" ... "1/0"
  int firstNumber, lastNumber;  // whole gage numbers that follow
  int decimals;                 // of the thickness shown

  constexpr std::size_t listSize() const {
    return (aughtGages ? std::size(kWireAughtGages) : 0) + (lastNumber - firstNumber + 1);
  }
};

constexpr System kSystems[kGageSystemCount] = {
    {"U.S. Steel Wire Gage", kSteelWireGage, true, 1, 20, 3},
    {"Uncoated Rolled  Sheet Gage", kUncoatedSheetGage, false, 3, 28, 4},
    {"Galvanized Sheet Gage", kGalvanizedSheetGage, false, 8, 30, 4},
};
static_assert(kSystems[0].listSize() == kSystems[0].thickness.size());
static_assert(kSystems[1].listSize() == kSystems[1].thickness.size());
static_assert(kSystems[2].listSize() == kSystems[2].thickness.size());

bool IsSystem(int system) { return system >= 1 && system <= kGageSystemCount; }

}  // namespace

std::string Gages::SystemCaption(int system) {
  return IsSystem(system) ? kSystems[system - 1].caption : "";
}

const std::vector<FaceValue<Gages>>& Gages::Face() {
  static const std::vector<FaceValue<Gages>> rows = {
      {"system", "Material Type", "",
       [](const Gages& m) { return SystemCaption(m.currentSystem()); }},
      {"gage", "Gage", "", [](const Gages& m) { return m.gageList().SelectedText(); }},
      {"thickness", "Equiv. thickness (inches)", "", [](const Gages& m) { return m.thickness(); }},
  };
  return rows;
}

void Gages::Load() {
  currentSystem_ = kSteelWire;
  FillGageList(kSteelWire);
}

void Gages::SelectSystem(int system) {
  if (!IsSystem(system)) return;
  currentSystem_ = system;
  FillGageList(system);
}

void Gages::FillGageList(int system) {
  gageList_.Clear();
  thickness_.clear();
  if (!IsSystem(system)) return;
  const System& s = kSystems[system - 1];
  if (s.aughtGages) {
    for (const char* gage : kWireAughtGages) gageList_.Add(gage);
  }
  for (int number = s.firstNumber; number <= s.lastNumber; ++number) {
    gageList_.Add(FormatFixed(static_cast<double>(number), 0));
  }
}

void Gages::ClickGage(int position) {
  thickness_.clear();
  if (position < 0 || position >= gageList_.count()) {
    gageList_.selected = -1;
    return;
  }
  gageList_.selected = position;
  const System& s = kSystems[currentSystem_ - 1];
  thickness_ = FormatFixed(s.thickness[position], s.decimals);
}

}  // namespace qrv
