/*
 * Checks captions and help contexts in the tool table, by sample and for duplicates. A help
 * context picks the topic a tool's window opens, so two tools sharing one would open the same
 * topic.
 */
#include "common/tool_catalog.h"

#include <gtest/gtest.h>

namespace qrv {
namespace {

TEST(ToolCatalog, CaptionsAndHelpContexts) {
  EXPECT_EQ(SettingsOf(ToolId::ShapeBrowser).helpContext, 301);
  EXPECT_EQ(SettingsOf(ToolId::SectionCalc).helpContext, 300);
  EXPECT_EQ(SettingsOf(ToolId::KValues).caption, "Slenderness \"K\" Values");
  EXPECT_EQ(SettingsOf(ToolId::Frequency).caption, "Fundimental Natural Frequency");
  EXPECT_EQ(SettingsOf(ToolId::Gages).helpContext, 1300);
  // Every tool has a distinct help context.
  for (const ToolSettings& a : kTools) {
    for (const ToolSettings& b : kTools) {
      // Skips a tool's comparison with itself, which would fail by nature.
      if (a.id != b.id) {
        EXPECT_NE(a.helpContext, b.helpContext) << a.caption << " " << b.caption;
      }
    }
  }
}

}  // namespace
}  // namespace qrv
