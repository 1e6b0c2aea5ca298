/*
 * Checks that tool names and tool ids map to each other one to one, and that lookup by name is
 * exact, with no trimming or change of case.
 */
#include "common/tool_names.h"

#include <gtest/gtest.h>

#include <set>

namespace qrv {
namespace {

TEST(ToolNames, EveryToolHasItsOwnNameAndTheNameLeadsBack) {
  std::set<std::string_view> names;
  for (const ToolSettings& tool : kTools) {
    const std::string_view name = ToolName(tool.id);
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_EQ(ToolFromName(name), tool.id) << name;
  }
  EXPECT_EQ(names.size(), kToolCount);
  // About has a name, but the name does not lead back to it, as the next test shows.
  EXPECT_EQ(ToolName(ToolId::About), "about");
  EXPECT_EQ(ToolNameList(),
            "shapes, section, kvalue, weld, bolt, frequency, mix, rebar, units, weight, "
            "expansion, gage");
}

TEST(ToolNames, OnlyTheExactNamesAreTools) {
  for (const char* text : {"", "about", "Units", "units ", " units", "unit", "UNITS", "shape"}) {
    EXPECT_EQ(ToolFromName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace qrv
