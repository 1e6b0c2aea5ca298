/*
 * Checks the weld size model, in which choosing one of four thickness rows sets the leg size text
 * and turns that row's caption red and the others blue. Colours condenses the four captions into a
 * short string, so one comparison covers the chosen row and the rows that must have been reset.
 * Rows outside 1 to 4 change nothing.
 */
#include "steel_aids/weld_sizes.h"

#include <gtest/gtest.h>

#include <string>

namespace qrv {
namespace {

// Caption colours of rows 1 to 4, as "r" (red) and "b" (blue).
std::string Colours(const WeldSizes& model) {
  std::string text;
  for (int row = 1; row <= kWeldRowCount; ++row) {
    const Rgb c = model.captionColour(row);
    // A colour that is neither red nor blue becomes "?", which no expected string contains.
    text += c == kRed ? "r" : c == kBlue ? "b" : "?";
  }
  return text;
}

TEST(WeldSizes, ButtonsAreCaptionedWithTheThicknessRanges) {
  EXPECT_EQ(WeldSizes::Caption(1), "To 1/4");
  EXPECT_EQ(WeldSizes::Caption(2), "Over 1/4 to 1/2");
  EXPECT_EQ(WeldSizes::Caption(3), "Over 1/2 to 3/4");
  EXPECT_EQ(WeldSizes::Caption(4), "Over 3/4");
}

TEST(WeldSizes, LoadShowsRowOneWithItsCaptionRedAndTheOthersBlue) {
  WeldSizes model;
  model.Load();
  EXPECT_EQ(model.legSize(), "1/8");
  EXPECT_EQ(Colours(model), "rbbb");
  EXPECT_EQ(model.markedRow(), 1);
}

TEST(WeldSizes, EachRowShowsItsLegSizeAndMarksOnlyItsButton) {
  struct Case {
    int row;
    const char* legSize;
    const char* colours;
  };
  const Case cases[] = {
      {1, "1/8", "rbbb"},
      {2, "3/16", "brbb"},
      {3, "1/4", "bbrb"},
      {4, "5/16", "bbbr"},
  };
  WeldSizes model;
  model.Load();
  // Starting from row 4 and then from row 1 has each row shown at least once after a different
  // one, so a caption left red would appear as a second "r".
  for (int previous : {4, 1}) {
    for (const Case& c : cases) {
      model.ShowWeldSize(previous);
      model.ShowWeldSize(c.row);
      EXPECT_EQ(model.legSize(), c.legSize) << "row " << c.row << " after " << previous;
      EXPECT_EQ(Colours(model), c.colours) << "row " << c.row << " after " << previous;
    }
  }
}

TEST(WeldSizes, PressingTheMarkedButtonAgainChangesNothing) {
  WeldSizes model;
  model.Load();
  model.ShowWeldSize(4);
  model.ShowWeldSize(4);
  EXPECT_EQ(model.legSize(), "5/16");
  EXPECT_EQ(Colours(model), "bbbr");
}

TEST(WeldSizes, RowsOutsideOneToFourChangeNothing) {
  WeldSizes model;
  model.Load();
  model.ShowWeldSize(3);
  // Row 3 is on display, so "1/4" and "bbrb" must survive each of these calls.
  for (int row : {0, 5, -1}) {
    model.ShowWeldSize(row);
    EXPECT_EQ(model.legSize(), "1/4") << row;
    EXPECT_EQ(Colours(model), "bbrb") << row;
    EXPECT_EQ(WeldSizes::Caption(row), "") << row;
  }
}

}  // namespace
}  // namespace qrv
