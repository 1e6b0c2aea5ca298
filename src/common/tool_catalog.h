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

struct ToolSettings {
  ToolId id;
  std::string_view buttonCaption;  // main menu button ("" for the About window)
  int buttonLeft, buttonTop;       // main menu button position in twips
  std::string_view caption;        // window caption
  int helpContext;                 // 0: none
};

inline constexpr int kToolCount = 12;

// The twelve tool windows, in main menu order (left column, then right column).
inline constexpr std::array<ToolSettings, kToolCount> kTools{{
    {ToolId::ShapeBrowser, "Steel Shape Properties", 360, 1080, "STEEL SHAPE DATA", 301},
    {ToolId::SectionCalc, "Section Prop. Calculator", 360, 1440, "Section Property Calculator", 300},
    {ToolId::KValues, "Slenderness (K) Values", 360, 1800, "Slenderness \"K\" Values", 400},
    {ToolId::WeldSizes, "Minimum Weld Sizes", 360, 2160, "Minimum Weld Sizes", 500},
    {ToolId::BoltEdge, "Minimum Bolt Edge Dist.", 360, 2520, "Minimum Bolt Edge Distance", 600},
    {ToolId::Frequency, "Natural Frequency", 360, 3000, "Fundimental Natural Frequency", 700},
    {ToolId::ConcreteMix, "Concrete Mix Design", 3720, 1080, "Concrete Mix Design", 800},
    {ToolId::BarData, "Rebar Data Base", 3720, 1440, "BAR DATA BASES", 900},
    {ToolId::UnitsConversion, "Units Conversion", 3720, 1920, "Units Conversion", 1000},
    {ToolId::MaterialWeights, "Material Weights", 3720, 2280, "Material Weight Estimate for Design", 1100},
    {ToolId::ThermalExpansion, "Thermal Expansion", 3720, 2640, "Thermal Expansion Data", 1200},
    {ToolId::Gages, "Wire and Sheet Metal Gages", 3720, 3000, "Wire and Sheet Metal Gages", 1300},
}};

// Order in which closing the main window closes the open windows.
inline constexpr std::array<ToolId, kToolCount + 1> kClosingOrder{{
    ToolId::ShapeBrowser, ToolId::About, ToolId::BarData, ToolId::BoltEdge, ToolId::ConcreteMix,
    ToolId::SectionCalc, ToolId::ThermalExpansion, ToolId::KValues, ToolId::WeldSizes,
    ToolId::UnitsConversion, ToolId::MaterialWeights, ToolId::Gages, ToolId::Frequency,
}};

const ToolSettings& SettingsOf(ToolId id);  // not for ToolId::About

}  // namespace qrv
