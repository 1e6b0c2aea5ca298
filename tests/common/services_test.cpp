/*
 * Checks how the font dialog's answer reaches the program's printer font. The recording services
 * stand in for the dialog: a font queued beforehand is the user's choice, an empty queue is
 * Cancel, and the options the dialog was opened with are kept for checking.
 */
#include "common/services.h"

#include <gtest/gtest.h>

#include "support/recording_services.h"

namespace qrv {
namespace {

TEST(ChoosePrinterFont, CopiesTheChosenFont) {
  test::RecordingServices services;
  PrinterFont font;
  const PrinterFont chosen{"Courier", 14, true, true, true, true};
  services.fontAnswers.push_back(chosen);
  ChoosePrinterFont(services, font, true);
  EXPECT_EQ(font, chosen);
  ASSERT_EQ(services.fontDialogs.size(), 1u);
  EXPECT_TRUE(services.fontDialogs[0].withEffects);
}

TEST(ChoosePrinterFont, WithoutEffectsUnderlineAndStrikethroughStayOff) {
  test::RecordingServices services;
  PrinterFont font;
  // The queued answer has underline and strikethrough set, so the test shows that they are cleared
  // even when the dialog returns them.
  services.fontAnswers.push_back(PrinterFont{"Courier", 14, true, false, true, true});
  ChoosePrinterFont(services, font, false);
  EXPECT_EQ(font, (PrinterFont{"Courier", 14, true, false, false, false}));
  EXPECT_FALSE(services.fontDialogs[0].withEffects);
}

TEST(ChoosePrinterFont, CancelChangesNothingAndShowsNothing) {
  test::RecordingServices services;
  PrinterFont font{"ARIAL", 9};
  ChoosePrinterFont(services, font, true);  // no answer queued: Cancel
  EXPECT_EQ(font, (PrinterFont{"ARIAL", 9}));
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace qrv
