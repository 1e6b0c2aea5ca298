#pragma once
// The main menu's layout: where each tool's button sits, and the order in
// which closing the main menu closes the open windows.

#include <array>

#include "common/tool_catalog.h"

namespace qrv {

struct MenuButtonPlace {
  ToolId id;
  int left, top;  // twips
};

// The buttons of kTools, in the same order (left column, then right column).
inline constexpr std::array<MenuButtonPlace, kToolCount> kMenuButtonPlaces{{
    {ToolId::ShapeBrowser, 360, 1080},
    {ToolId::SectionCalc, 360, 1440},
    {ToolId::KValues, 360, 1800},
    {ToolId::WeldSizes, 360, 2160},
    {ToolId::BoltEdge, 360, 2520},
    {ToolId::Frequency, 360, 3000},
    {ToolId::ConcreteMix, 3720, 1080},
    {ToolId::BarData, 3720, 1440},
    {ToolId::UnitsConversion, 3720, 1920},
    {ToolId::MaterialWeights, 3720, 2280},
    {ToolId::ThermalExpansion, 3720, 2640},
    {ToolId::Gages, 3720, 3000},
}};

// Order in which closing the main window closes the open windows.
inline constexpr std::array<ToolId, kToolCount + 1> kClosingOrder{{
    ToolId::ShapeBrowser,
    ToolId::About,
    ToolId::BarData,
    ToolId::BoltEdge,
    ToolId::ConcreteMix,
    ToolId::SectionCalc,
    ToolId::ThermalExpansion,
    ToolId::KValues,
    ToolId::WeldSizes,
    ToolId::UnitsConversion,
    ToolId::MaterialWeights,
    ToolId::Gages,
    ToolId::Frequency,
}};

}  // namespace qrv
