#include "common/tool_names.h"

#include <array>
#include <utility>

namespace qrv {
namespace {

// In main menu order.
constexpr std::array<std::pair<ToolId, std::string_view>, kToolCount> kNames{{
    {ToolId::ShapeBrowser, "shapes"},
    {ToolId::SectionCalc, "section"},
    {ToolId::KValues, "kvalue"},
    {ToolId::WeldSizes, "weld"},
    {ToolId::BoltEdge, "bolt"},
    {ToolId::Frequency, "frequency"},
    {ToolId::ConcreteMix, "mix"},
    {ToolId::BarData, "rebar"},
    {ToolId::UnitsConversion, "units"},
    {ToolId::MaterialWeights, "weight"},
    {ToolId::ThermalExpansion, "expansion"},
    {ToolId::Gages, "gage"},
}};

}  // namespace

std::string_view ToolName(ToolId id) {
  for (const auto& [tool, name] : kNames) {
    if (tool == id) return name;
  }
  return "about";
}

std::optional<ToolId> ToolFromName(std::string_view name) {
  for (const auto& [tool, toolName] : kNames) {
    if (toolName == name) return tool;
  }
  return std::nullopt;
}

std::string ToolNameList() {
  std::string list;
  for (const auto& entry : kNames) {
    if (!list.empty()) list += ", ";
    list += entry.second;
  }
  return list;
}

}  // namespace qrv
