#include "concrete_mix/concrete_mix_window.h"
#include "frequency/frequency_window.h"
#include "rebar/bar_data_window.h"
#include "reference/material_weights_window.h"
#include "reference/thermal_expansion_window.h"
#include "reference/units_conversion_window.h"
#include "section_calc/section_calc_window.h"
#include "shapes/shape_browser_window.h"
#include "shell/about_window.h"
#include "shell/window_registry.h"
#include "steel_aids/bolt_edge_window.h"
#include "steel_aids/gages_window.h"
#include "steel_aids/k_values_window.h"
#include "steel_aids/weld_sizes_window.h"

namespace qrv {
namespace {

// The window of each tool. A tool added to kTools without its window here
// does not compile (-Wswitch).
QWidget* WindowFor(ToolId id, ToolContext& context) {
  switch (id) {
    case ToolId::ShapeBrowser:
      return new ShapeBrowserWindow(context);
    case ToolId::SectionCalc:
      return new SectionCalcWindow(context);
    case ToolId::KValues:
      return new KValuesWindow(context);
    case ToolId::WeldSizes:
      return new WeldSizesWindow(context);
    case ToolId::BoltEdge:
      return new BoltEdgeWindow(context);
    case ToolId::Frequency:
      return new FrequencyWindow(context);
    case ToolId::ConcreteMix:
      return new ConcreteMixWindow(context);
    case ToolId::BarData:
      return new BarDataWindow(context);
    case ToolId::UnitsConversion:
      return new UnitsConversionWindow(context);
    case ToolId::MaterialWeights:
      return new MaterialWeightsWindow(context);
    case ToolId::ThermalExpansion:
      return new ThermalExpansionWindow(context);
    case ToolId::Gages:
      return new GagesWindow(context);
    case ToolId::About:
      return new AboutWindow;
  }
  return nullptr;
}

}  // namespace

void RegisterStandardWindows(WindowRegistry& registry) {
  for (const ToolSettings& tool : kTools) {
    registry.SetFactory(tool.id, [id = tool.id](ToolContext& c) { return WindowFor(id, c); });
  }
  registry.SetFactory(ToolId::About, [](ToolContext& c) { return WindowFor(ToolId::About, c); });
}

}  // namespace qrv
