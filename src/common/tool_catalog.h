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
  std::string_view caption;        // window caption
  int helpContext;                 // 0: none
};

inline constexpr int kToolCount = 12;

// The twelve tool windows, in main menu order (left column, then right column).
inline constexpr std::array<ToolSettings, kToolCount> kTools{{
    {ToolId::ShapeBrowser, "Steel Shape Properties", "STEEL SHAPE DATA", 301},
    {ToolId::SectionCalc, "Section Prop. Calculator", "Section Property Calculator", 300},
    {ToolId::KValues, "Slenderness (K) Values", "Slenderness \"K\" Values", 400},
    {ToolId::WeldSizes, "Minimum Weld Sizes", "Minimum Weld Sizes", 500},
    {ToolId::BoltEdge, "Minimum Bolt Edge Dist.", "Minimum Bolt Edge Distance", 600},
    {ToolId::Frequency, "Natural Frequency", "Fundimental Natural Frequency", 700},
    {ToolId::ConcreteMix, "Concrete Mix Design", "Concrete Mix Design", 800},
    {ToolId::BarData, "Rebar Data Base", "BAR DATA BASES", 900},
    {ToolId::UnitsConversion, "Units Conversion", "Units Conversion", 1000},
    {ToolId::MaterialWeights, "Material Weights", "Material Weight Estimate for Design", 1100},
    {ToolId::ThermalExpansion, "Thermal Expansion", "Thermal Expansion Data", 1200},
    {ToolId::Gages, "Wire and Sheet Metal Gages", "Wire and Sheet Metal Gages", 1300},
}};

const ToolSettings& SettingsOf(ToolId id);  // not for ToolId::About

}  // namespace qrv
