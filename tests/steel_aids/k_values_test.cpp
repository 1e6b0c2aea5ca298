/*
 * Checks the K value model: the sketch it draws for each of six cases and the texts shown beside
 * it. Describe turns a display list into sentences, which are compared in order with the kCase
 * tables, so a mismatch is reported as readable text. ShowKCase must replace the previous sketch,
 * and the tests therefore show one case after another on the same model. Load puts case 1 on
 * display, and numbers outside 1 to 6 must leave everything as it was.
 */
#include "steel_aids/k_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qrv {
namespace {

using ::testing::ElementsAreArray;

// A display list item in words, as the sketch tables read:
// "line (x1, y1) to (x2, y2) red", "rectangle corners (x1, y1) and (x2, y2) black",
// "circle centre (x, y), radius r black". Anything but a one-pixel plain pen in
// black or red is spelled out so that a comparison shows it.
std::string Describe(const DrawItem& item) {
  // Default stream formatting drops trailing zeros and keeps six significant digits, so 277.0
  // reads "277" as in the tables.
  auto n = [](double v) {
    std::ostringstream text;
    text << v;
    return text.str();
  };
  auto point = [&](double x, double y) { return "(" + n(x) + ", " + n(y) + ")"; };
  std::string text;
  switch (item.kind) {
    case DrawItem::Kind::Line:
      text = "line " + point(item.x1, item.y1) + " to " + point(item.x2, item.y2);
      break;
    case DrawItem::Kind::Rect:
      text = "rectangle corners " + point(item.x1, item.y1) + " and " + point(item.x2, item.y2);
      break;
    case DrawItem::Kind::Circle:
      // A circle keeps its radius in x2, not a second corner, and its y2 is left out of the text.
      text = "circle centre " + point(item.x1, item.y1) + ", radius " + n(item.x2);
      break;
    case DrawItem::Kind::Segments:
      // The points of a segments item are not described. No table holds such an item, so one
      // turning up in a sketch fails the comparison by its first word.
      text = "segments";
      break;
  }
  // A colour other than red or black becomes words that no table contains, which makes the
  // comparison fail and show it.
  text += item.colour == kRed ? " red" : item.colour == kBlack ? " black" : " other colour";
  if (item.width != 1) text += " width " + std::to_string(item.width);
  if (item.invert) text += " inverted";
  return text;
}

// Keeps the order of the display list, which makes the comparison sensitive to drawing order as
// well as to content.
std::vector<std::string> Describe(const Drawing& drawing) {
  std::vector<std::string> lines;
  for (const DrawItem& item : drawing.items()) lines.push_back(Describe(item));
  return lines;
}

// The sketch tables, primitive by primitive, in drawing order.
const char* const kCase1[] = {
    "line (277, 2212) to (677, 2212) black", "line (462, 2212) to (462, 212) black",
    "line (323, 212) to (615, 212) black",   "line (308, 2212) to (400, 2333) black",
    "line (446, 2212) to (538, 2348) black", "line (585, 2212) to (677, 2318) black",
    "line (369, 212) to (292, 61) black",    "line (477, 212) to (385, 61) black",
    "line (585, 212) to (492, 61) black",    "line (462, 212) to (462, 303) red",
    "line (462, 303) to (415, 500) red",     "line (400, 561) to (354, 788) red",
    "line (323, 894) to (308, 1106) red",    "line (462, 2212) to (462, 2121) red",
    "line (462, 2121) to (415, 1939) red",   "line (385, 1818) to (338, 1621) red",
    "line (323, 1485) to (292, 1242) red",
};

// Has the same base lines as kCase1, but three joined lines and a circle replace the short line
// and hatching at the top. Coordinates are compared as drawn, so the outline's start at (492, 182)
// and end at (477, 212) must stay different.
const char* const kCase2[] = {
    "line (277, 2212) to (677, 2212) black", "line (462, 2212) to (462, 212) black",
    "line (308, 2212) to (400, 2333) black", "line (446, 2212) to (538, 2348) black",
    "line (585, 2212) to (677, 2318) black", "line (462, 212) to (477, 212) black",
    "line (492, 182) to (585, 76) black",    "line (585, 76) to (354, 76) black",
    "line (354, 76) to (477, 212) black",    "circle centre (477, 197), radius 45 black",
    "line (415, 273) to (369, 364) red",     "line (354, 424) to (292, 591) red",
    "line (277, 682) to (262, 848) red",     "line (292, 1000) to (338, 1182) red",
    "line (369, 1333) to (415, 1545) red",   "line (431, 1712) to (446, 1985) red",
};

// The top is a black rectangle with a red one to its right at the same height, 91 to 182. The red
// lines then run from under the red rectangle back towards the base.
const char* const kCase3[] = {
    "line (277, 2212) to (677, 2212) black",
    "line (462, 2212) to (462, 212) black",
    "line (308, 2212) to (400, 2333) black",
    "line (446, 2212) to (538, 2348) black",
    "line (585, 2212) to (677, 2318) black",
    "line (462, 212) to (477, 212) black",
    "rectangle corners (354, 91) and (538, 182) black",
    "rectangle corners (646, 91) and (800, 182) red",
    "line (738, 182) to (738, 273) red",
    "line (738, 333) to (708, 439) red",
    "line (677, 515) to (631, 697) red",
    "line (600, 803) to (538, 1045) red",
    "line (538, 1167) to (508, 1455) red",
    "line (508, 1606) to (477, 1848) red",
};

// A triangle and a circle stand at both ends here. The red lines come in two runs, downwards from
// the top and then upwards from the base, and that order has to be kept.
const char* const kCase4[] = {
    "line (462, 2212) to (462, 212) black",       "line (462, 212) to (477, 212) black",
    "line (462, 2212) to (354, 2333) black",      "line (354, 2333) to (569, 2333) black",
    "line (569, 2333) to (462, 2212) black",      "line (385, 2333) to (338, 2439) black",
    "line (492, 2333) to (431, 2439) black",      "line (554, 2333) to (508, 2439) black",
    "circle centre (462, 2212), radius 55 black", "line (462, 212) to (554, 91) black",
    "line (554, 91) to (369, 91) black",          "line (369, 91) to (462, 212) black",
    "circle centre (477, 197), radius 49 black",  "line (462, 258) to (354, 379) red",
    "line (323, 439) to (231, 591) red",          "line (215, 682) to (185, 879) red",
    "line (446, 2167) to (338, 2015) red",        "line (323, 1970) to (262, 1818) red",
    "line (215, 1682) to (154, 1455) red",        "line (138, 1318) to (138, 1045) red",
};

// The red circle lies 384 units to the right of the black one. The first three red lines climb
// from the base before the other four come down from that circle.
const char* const kCase5[] = {
    "line (462, 2212) to (462, 212) black",      "line (462, 212) to (477, 212) black",
    "line (354, 2212) to (585, 2212) black",     "line (369, 2212) to (431, 2318) black",
    "line (477, 2212) to (523, 2318) black",     "line (538, 2212) to (615, 2318) black",
    "circle centre (462, 212), radius 48 black", "circle centre (846, 197), radius 46 red",
    "line (462, 2152) to (462, 2061) red",       "line (462, 2000) to (492, 1758) red",
    "line (508, 1697) to (538, 1455) red",       "line (846, 227) to (769, 409) red",
    "line (723, 485) to (662, 712) red",         "line (646, 788) to (600, 1030) red",
    "line (600, 1091) to (554, 1364) red",
};

// Both rectangles are 231 units wide, the red one shifted right by 354. The red lines do not
// follow one path from end to end: the last two continue the upper run after the lower run has
// been drawn.
const char* const kCase6[] = {
    "line (462, 2212) to (462, 212) black",
    "line (462, 212) to (477, 212) black",
    "line (462, 2227) to (385, 2379) black",
    "line (385, 2379) to (523, 2379) black",
    "line (523, 2379) to (446, 2242) black",
    "line (400, 2379) to (338, 2485) black",
    "line (446, 2379) to (431, 2470) black",
    "line (508, 2379) to (492, 2470) black",
    "circle centre (462, 2273), radius 45 black",
    "rectangle corners (338, 121) and (569, 212) black",
    "rectangle corners (692, 121) and (923, 212) red",
    "line (815, 212) to (815, 348) red",
    "line (815, 439) to (800, 652) red",
    "line (800, 742) to (754, 1045) red",
    "line (477, 2227) to (600, 2091) red",
    "line (631, 2015) to (692, 1773) red",
    "line (769, 1106) to (754, 1333) red",
    "line (754, 1439) to (708, 1682) red",
};
// The expected state after showing case n. The K texts are strings because their form matters:
// ".5" has no leading zero, while "1.0" keeps its decimal.
struct CaseExpectation {
  int n;
  std::vector<std::string> primitives;
  const char* theoretical;
  const char* recommended;
};

// Rows must stay in case order, since tests take kExpected[0] for case 1 and kExpected[2] for case
// 3.
const CaseExpectation kExpected[] = {
    {1, {std::begin(kCase1), std::end(kCase1)}, ".5", ".65"},
    {2, {std::begin(kCase2), std::end(kCase2)}, ".7", ".8"},
    {3, {std::begin(kCase3), std::end(kCase3)}, "1.0", "1.2"},
    {4, {std::begin(kCase4), std::end(kCase4)}, "1.0", "1.0"},
    {5, {std::begin(kCase5), std::end(kCase5)}, "2.0", "2.1"},
    {6, {std::begin(kCase6), std::end(kCase6)}, "2.0", "2.0"},
};

// The 1000 and 2500 are also the width and height in twips that the window test expects of the
// sketch area.
constexpr UserScale kSketchScale{0.0, 0.0, 1000.0, 2500.0};

TEST(KValues, LoadShowsCaseOne) {
  KValues model;
  // Before Load no case is on display, which the model reports as 0.
  EXPECT_EQ(model.shownCase(), 0);
  model.Load();
  EXPECT_EQ(model.shownCase(), 1);
  EXPECT_EQ(model.caseNumber(), "1");
  EXPECT_EQ(model.theoreticalK(), ".5");
  EXPECT_EQ(model.recommendedK(), ".65");
  EXPECT_EQ(model.sketch().scale(), kSketchScale);
  EXPECT_THAT(Describe(model.sketch()), ElementsAreArray(kExpected[0].primitives));
}

TEST(KValues, EveryCaseDrawsItsTablePrimitiveByPrimitiveAndShowsItsTexts) {
  KValues model;
  model.Load();
  // Each case after another one, so that nothing of the previous sketch survives.
  for (int previous : {6, 1}) {
    for (const CaseExpectation& c : kExpected) {
      model.ShowKCase(previous);
      model.ShowKCase(c.n);
      // Adds both case numbers to any failure until the end of this pass of the inner loop.
      SCOPED_TRACE("case " + std::to_string(c.n) + " after case " + std::to_string(previous));
      EXPECT_EQ(model.sketch().scale(), kSketchScale);
      EXPECT_THAT(Describe(model.sketch()), ElementsAreArray(c.primitives));
      EXPECT_EQ(model.shownCase(), c.n);
      EXPECT_EQ(model.caseNumber(), std::to_string(c.n));
      EXPECT_EQ(model.theoreticalK(), c.theoretical);
      EXPECT_EQ(model.recommendedK(), c.recommended);
      EXPECT_EQ(model.sketchDescription(), KValues::SketchDescription(c.n));
      // Needed beside the comparison above, which two empty descriptions would also pass.
      EXPECT_FALSE(model.sketchDescription().empty());
    }
  }
}

TEST(KValues, PressingTheCaseOnDisplayAgainRedrawsTheSameSketch) {
  KValues model;
  model.Load();
  model.ShowKCase(4);
  // Held as a separate copy, so that the redraws below cannot change what they are compared with.
  const std::vector<DrawItem> once = model.sketch().items();
  model.ShowKCase(4);
  model.ShowKCase(4);
  EXPECT_EQ(model.sketch().items(), once);
  // Equals the number of rows in kCase4. If ShowKCase added to the sketch instead of starting
  // afresh, the three calls would leave 60 items.
  EXPECT_EQ(model.sketch().items().size(), 20u);
}

TEST(KValues, CaseNumbersOutsideOneToSixChangeNothing) {
  KValues model;
  model.Load();
  model.ShowKCase(3);
  // 0 and 7 are the nearest numbers outside the range; the others lie further off.
  for (int n : {0, 7, -1, 100}) {
    model.ShowKCase(n);
    EXPECT_EQ(model.shownCase(), 3) << n;
    EXPECT_EQ(model.caseNumber(), "3") << n;
    EXPECT_EQ(model.theoreticalK(), "1.0") << n;
    // This text tells case 3 from case 4, as both have a theoretical K of "1.0".
    EXPECT_EQ(model.recommendedK(), "1.2") << n;
    EXPECT_THAT(Describe(model.sketch()), ElementsAreArray(kExpected[2].primitives)) << n;
    EXPECT_EQ(KValues::SketchDescription(n), "") << n;
  }
}

}  // namespace
}  // namespace qrv
