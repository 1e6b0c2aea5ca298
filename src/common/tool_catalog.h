#pragma once
// The fixed identity and settings of every window the main menu knows.

#include <array>
#include <string_view>

namespace qrv {

enum class ToolId {
  ShapeBrowser,
  SectionCalc,
  KValues,
  WeldSizes,
  BoltEdge,
  Frequency,
  ConcreteMix,
  BarData,
  UnitsConversion,
  MaterialWeights,
  ThermalExpansion,
  Gages,
  About,
};

// One row per tool: everything that names it and places it. Adding a tool is
// one enumerator above, one row below, and its window in WindowFor
// (src/shell/standard_windows.cpp), which the compiler asks for.
struct ToolSettings {
  ToolId id;
  std::string_view name;           // short name: the program's command line, the settings
  std::string_view buttonCaption;  // main menu button
  std::string_view caption;        // window caption
  int helpContext;                 // 0: none
  int buttonLeft, buttonTop;       // main menu button, twips
  int closingPosition;             // closing the main menu closes the open windows in this order
};

inline constexpr int kToolCount = 12;
// Where the About window closes among the tools (ToolSettings::closingPosition).
inline constexpr int kAboutClosingPosition = 1;

// The twelve tool windows, in main menu order (left column, then right column).
inline constexpr std::array<ToolSettings, kToolCount> kTools{{
    {ToolId::ShapeBrowser, "shapes", "Steel Shape Properties", "STEEL SHAPE DATA", 301, 360, 1080,
     0},
    {ToolId::SectionCalc, "section", "Section Prop. Calculator", "Section Property Calculator", 300,
     360, 1440, 5},
    {ToolId::KValues, "kvalue", "Slenderness (K) Values", "Slenderness \"K\" Values", 400, 360,
     1800, 7},
    {ToolId::WeldSizes, "weld", "Minimum Weld Sizes", "Minimum Weld Sizes", 500, 360, 2160, 8},
    {ToolId::BoltEdge, "bolt", "Minimum Bolt Edge Dist.", "Minimum Bolt Edge Distance", 600, 360,
     2520, 3},
    {ToolId::Frequency, "frequency", "Natural Frequency", "Fundimental Natural Frequency", 700, 360,
     3000, 12},
    {ToolId::ConcreteMix, "mix", "Concrete Mix Design", "Concrete Mix Design", 800, 3720, 1080, 4},
    {ToolId::BarData, "rebar", "Rebar Data Base", "BAR DATA BASES", 900, 3720, 1440, 2},
    {ToolId::UnitsConversion, "units", "Units Conversion", "Units Conversion", 1000, 3720, 1920, 9},
    {ToolId::MaterialWeights, "weight", "Material Weights", "Material Weight Estimate for Design",
     1100, 3720, 2280, 10},
    {ToolId::ThermalExpansion, "expansion", "Thermal Expansion", "Thermal Expansion Data", 1200,
     3720, 2640, 6},
    {ToolId::Gages, "gage", "Wire and Sheet Metal Gages", "Wire and Sheet Metal Gages", 1300, 3720,
     3000, 11},
}};

// Row n is the tool whose enumerator is n, About comes after the tools, and
// the closing positions are 0 to kToolCount once each.
constexpr bool IsToolTableInOrder() {
  std::array<int, kToolCount + 1> closing{};
  closing[kAboutClosingPosition] += 1;
  for (int n = 0; n < kToolCount; ++n) {
    const ToolSettings& tool = kTools[n];
    if (static_cast<int>(tool.id) != n) return false;
    if (tool.closingPosition < 0 || tool.closingPosition > kToolCount) return false;
    closing[tool.closingPosition] += 1;
  }
  for (const int count : closing) {
    if (count != 1) return false;
  }
  return static_cast<int>(ToolId::About) == kToolCount;
}
static_assert(IsToolTableInOrder());

const ToolSettings& SettingsOf(ToolId id);  // not for ToolId::About

}  // namespace qrv
