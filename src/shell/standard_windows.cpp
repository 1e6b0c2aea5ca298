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

template <class Window>
void Register(WindowRegistry& registry, ToolId id) {
  registry.SetFactory(id, [](ToolContext& context) -> QWidget* { return new Window(context); });
}

}  // namespace

void RegisterStandardWindows(WindowRegistry& registry) {
  Register<ShapeBrowserWindow>(registry, ToolId::ShapeBrowser);
  Register<SectionCalcWindow>(registry, ToolId::SectionCalc);
  Register<KValuesWindow>(registry, ToolId::KValues);
  Register<WeldSizesWindow>(registry, ToolId::WeldSizes);
  Register<BoltEdgeWindow>(registry, ToolId::BoltEdge);
  Register<FrequencyWindow>(registry, ToolId::Frequency);
  Register<ConcreteMixWindow>(registry, ToolId::ConcreteMix);
  Register<BarDataWindow>(registry, ToolId::BarData);
  Register<UnitsConversionWindow>(registry, ToolId::UnitsConversion);
  Register<MaterialWeightsWindow>(registry, ToolId::MaterialWeights);
  Register<ThermalExpansionWindow>(registry, ToolId::ThermalExpansion);
  Register<GagesWindow>(registry, ToolId::Gages);
  registry.SetFactory(ToolId::About, [](ToolContext&) -> QWidget* { return new AboutWindow; });
}

}  // namespace qrv
