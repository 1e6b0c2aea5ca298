#include "section_calc/section_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/report.h"
#include "section_calc/section_exact.h"
#include "support/recording_services.h"

namespace qrv {

// Readable points in failure messages.
void PrintTo(const PointF& point, std::ostream* os) {
  *os << "(" << point.x << ", " << point.y << ")";
}

namespace {

using test::RecordingServices;
using Lines = std::vector<std::string>;

struct Segment {
  float x1, y1, x2, y2;
};

class SectionCalcTest : public ::testing::Test {
 public:
  SectionCalcTest() { calc.Load(); }
  void Type(const std::string& x1, const std::string& y1, const std::string& x2,
            const std::string& y2) {
    calc.ChangeX1Text(x1);
    calc.ChangeY1Text(y1);
    calc.ChangeX2Text(x2);
    calc.ChangeY2Text(y2);
  }
  // The shortest text that reads back as `value`, with a point in any locale.
  static std::string Text(float value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
  void EnterLines(const std::vector<Segment>& segments) {
    for (const Segment& s : segments) {
      Type(Text(s.x1), Text(s.y1), Text(s.x2), Text(s.y2));
      static_cast<void>(calc.Enter());
    }
  }
  void EnterRectangle() { EnterLines({{0, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0, 2}, {0, 2, 0, 0}}); }
  void Click(float x, float y, MouseButton button = MouseButton::Left) {
    calc.MouseDown(button, x, y);
    calc.MouseUp(button, x, y);
  }

  RecordingServices services;
  ProgramState state;
  SectionCalc calc{services, state};
};

const Lines kRectangleResults = {
    "AREA = 8.00",
    "Y loc. of CG = 1.01",
    "IX = 2.67",
    "C, right side = 0.99",
    "C, left side = 0.99",
    "SX, to left side = 2.69",
    "SX, to right side = 2.69",
    "Rx = 0.58",
    "X loc. of CG = 2.01",
    "IY = 10.67",
    "C, bottom side = 1.99",
    "C, top side = 1.99",
    "SY, to top side = 5.36",
    "SY, to bottom side = 5.36",
    "Ry = 1.15",
    "Perimeter = 12.00",
};

// ---- Load, fields and the line list ----

TEST_F(SectionCalcTest, LoadStartsEmptyWithLimitTenAndFiveHundredIterations) {
  EXPECT_EQ(calc.limitText(), "10");
  EXPECT_EQ(calc.iterationsText(), "500");
  EXPECT_EQ(calc.workSpaceLimit(), 10.0f);
  EXPECT_EQ(calc.iterationCount(), 500.0f);
  EXPECT_EQ(calc.lineCount(), 0);
  EXPECT_TRUE(calc.lineList().entries.empty());
  EXPECT_TRUE(calc.resultsList().entries.empty());
  EXPECT_EQ(calc.drawing().scale(), (UserScale{0, 0, 10, 10}));
  EXPECT_TRUE(calc.drawing().items().empty());
  EXPECT_EQ(calc.horizontalStrips().size(), 503u);
  EXPECT_EQ(calc.verticalStrips().size(), 503u);
  EXPECT_EQ(calc.xReadout(), "");
  EXPECT_EQ(calc.yReadout(), "");
}

// The face shows the boxes as typed and the read-outs by key; its lists are
// the model's lists.
TEST_F(SectionCalcTest, TheFaceShowsEveryBoxAndListByKey) {
  calc.ChangeLimitText("12");
  Type("1", "2", "3", "4");
  calc.ChangeIterationsText("800");
  calc.MouseMove(2.5, 7.25);
  const struct {
    const char* key;
    std::string shown;
  } cases[] = {{"limit", "12"},
               {"x1", "1"},
               {"y1", "2"},
               {"x2", "3"},
               {"y2", "4"},
               {"iterations", "800"},
               {"x", calc.xReadout()},
               {"y", calc.yReadout()}};
  ASSERT_EQ(SectionCalc::Face().size(), std::size(cases));
  for (const auto& c : cases) EXPECT_EQ(Shown(calc, c.key), c.shown) << c.key;
  EXPECT_EQ(FaceRow(SectionCalc::Face(), "x1").caption, " X1");
  EnterRectangle();
  EXPECT_EQ(&FaceRow(SectionCalc::ListFace(), "lines").list(calc), &calc.lineList());
  EXPECT_EQ(FaceRow(SectionCalc::ListFace(), "lines").list(calc).entries.size(), 4u);
  EXPECT_EQ(&FaceRow(SectionCalc::ListFace(), "results").list(calc), &calc.resultsList());
  EXPECT_THROW(FaceRow(SectionCalc::Face(), "X1"), std::out_of_range);
}

TEST_F(SectionCalcTest, LineListEntriesShowEveryLineWithItsLength) {
  EnterRectangle();
  EXPECT_EQ(calc.lineList().entries, (Lines{
                                         "Line  1 ,(0.00,0.00)-(4.00,0.00) LEN = 4.00",
                                         "Line  2 ,(4.00,0.00)-(4.00,2.00) LEN = 2.00",
                                         "Line  3 ,(4.00,2.00)-(0.00,2.00) LEN = 4.00",
                                         "Line  4 ,(0.00,2.00)-(0.00,0.00) LEN = 2.00",
                                     }));
  Type("1.005", "-2.5", "4", "4");
  for (int i = 5; i <= 10; ++i) static_cast<void>(calc.Enter());
  EXPECT_EQ(calc.lineList().entries[4], "Line  5 ,(1.01,-2.50)-(4.00,4.00) LEN = 7.16");
  EXPECT_EQ(calc.lineList().entries[9], "Line  10 ,(0.00,0.00)-(0.00,0.00) LEN = 0.00");
}

TEST_F(SectionCalcTest, EnterCopiesTheEndFieldsForwardAsTyped) {
  Type("0", "0", "4", " 0 ft");
  static_cast<void>(calc.Enter());
  EXPECT_EQ(calc.x1Text(), "4");
  EXPECT_EQ(calc.y1Text(), " 0 ft");
  EXPECT_EQ(calc.x2Text(), "");
  EXPECT_EQ(calc.y2Text(), "");
  ASSERT_EQ(calc.lineCount(), 1);
  EXPECT_EQ(calc.line(1).X2, 4.0f);
  EXPECT_EQ(calc.line(1).LEN, 4.0f);
  // The drawing shows the outline line in black.
  ASSERT_EQ(calc.drawing().items().size(), 1u);
  EXPECT_EQ(calc.drawing().items()[0], (DrawItem{.x1 = 0, .y1 = 0, .x2 = 4, .y2 = 0}));
}

TEST_F(SectionCalcTest, EnterReadsEmptyAndNonNumericFieldsAsZero) {
  Type("", "", "", "");
  static_cast<void>(calc.Enter());
  Type("abc", "x", "3 in", "4abc");
  static_cast<void>(calc.Enter());
  EXPECT_EQ(calc.lineList().entries, (Lines{"Line  1 ,(0.00,0.00)-(0.00,0.00) LEN = 0.00",
                                            "Line  2 ,(0.00,0.00)-(3.00,4.00) LEN = 5.00"}));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(SectionCalcTest, EnterRefusesALineThatLeavesSinglePrecision) {
  EnterRectangle();
  struct Case {
    const char *name, *x1, *y1, *x2, *y2;
  };
  const Case cases[] = {
      {"too large for a double", "1e400", "0", "1", "1"},
      {"too large for single precision", "0", "1e39", "1", "1"},
      {"length too large", "-3e38", "0", "3e38", "0"},
  };
  for (const Case& c : cases) {
    services.messages.clear();
    Type(c.x1, c.y1, c.x2, c.y2);
    static_cast<void>(calc.Enter());
    EXPECT_EQ(services.messages, Lines{"Overflow"}) << c.name;
    EXPECT_EQ(calc.lineCount(), 4) << c.name;
    EXPECT_EQ(calc.lineList().count(), 4) << c.name;
    EXPECT_EQ(calc.x1Text(), c.x1) << c.name << ": the fields stay as typed";
    EXPECT_EQ(calc.x2Text(), c.x2) << c.name;
  }
}

TEST_F(SectionCalcTest, CloseLineJoinsTheLastEndToTheFirstStartAndEmptiesTheFields) {
  Type("1", "2", "5", "3");
  static_cast<void>(calc.Enter());
  Type("7", "8", "9", "10");
  calc.CloseLine();
  ASSERT_EQ(calc.lineCount(), 2);
  EXPECT_EQ(calc.lineList().entries[1], "Line  2 ,(5.00,3.00)-(1.00,2.00) LEN = 4.12");
  EXPECT_EQ(calc.x1Text() + calc.y1Text() + calc.x2Text() + calc.y2Text(), "");
}

TEST_F(SectionCalcTest, UndoDropsTheNewestLineAndRefusesBelowZero) {
  EnterRectangle();
  calc.Undo();
  EXPECT_EQ(calc.lineCount(), 3);
  EXPECT_EQ(calc.lineList().count(), 3);
  EXPECT_EQ(calc.drawing().items().size(), 3u);
  calc.Undo();
  calc.Undo();
  calc.Undo();
  EXPECT_TRUE(services.messages.empty());
  calc.Undo();
  EXPECT_EQ(services.messages, Lines{"There are no lines to undo!"});
  EXPECT_EQ(calc.lineCount(), 0);
}

TEST_F(SectionCalcTest, CloseLineAndRightClickNeedALine) {
  calc.CloseLine();
  Click(3, 3, MouseButton::Right);
  EXPECT_EQ(services.messages,
            (Lines{"There are no lines to close!", "There are no lines to close!"}));
  EXPECT_EQ(calc.lineCount(), 0);
  EXPECT_TRUE(calc.drawing().items().empty());
}

TEST_F(SectionCalcTest, TheOutlineHoldsAtMostOneHundredLines) {
  for (int i = 0; i < kMaxLines; ++i) Click(1.0f + i * 0.05f, 1.0f);
  ASSERT_EQ(calc.lineCount(), 100);
  ASSERT_TRUE(services.messages.empty());
  const OutlineLine last = calc.line(100);
  struct Case {
    const char* name;
    void (*add)(SectionCalcTest&);
  };
  const Case cases[] = {
      {"Enter",
       [](SectionCalcTest& t) {
         t.Type("1", "1", "2", "2");
         static_cast<void>(t.calc.Enter());
       }},
      {"Close Line", [](SectionCalcTest& t) { t.calc.CloseLine(); }},
      {"left click", [](SectionCalcTest& t) { t.Click(8, 8); }},
      {"right click", [](SectionCalcTest& t) { t.Click(8, 8, MouseButton::Right); }},
  };
  for (const Case& c : cases) {
    services.messages.clear();
    c.add(*this);
    EXPECT_EQ(services.messages, Lines{"The outline can have at most 100 lines!"}) << c.name;
    EXPECT_EQ(calc.lineCount(), 100) << c.name;
    EXPECT_EQ(calc.lineList().count(), 100) << c.name;
    EXPECT_EQ(calc.line(100).X2, last.X2) << c.name;
    EXPECT_FALSE(calc.rubberBandActive()) << c.name;
  }
  // The refused left click left no rubber band behind.
  EXPECT_EQ(calc.drawing().items().size(), 100u);
}

TEST_F(SectionCalcTest, ClearAllEmptiesOutlineAndListsButKeepsFieldsAndResults) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  Type("1", "2", "3", "4");
  calc.ClearAll();
  EXPECT_EQ(calc.lineCount(), 0);
  EXPECT_TRUE(calc.lineList().entries.empty());
  EXPECT_TRUE(calc.resultsList().entries.empty());
  EXPECT_TRUE(calc.drawing().items().empty());
  EXPECT_EQ(calc.line(1).X1 + calc.line(2).X2 + calc.line(3).Y1, 0.0f);
  EXPECT_EQ(calc.x1Text(), "1");
  EXPECT_EQ(calc.results().area, 8.0f);
  // Closing the window ("Done" or otherwise) clears in the same way.
  EnterRectangle();
  calc.Close();
  EXPECT_EQ(calc.lineCount(), 0);
  EXPECT_TRUE(calc.lineList().entries.empty());
}

// ---- Work space limit and iterations ----

TEST_F(SectionCalcTest, ChangeClearsTheOutlineThenRefusesALimitNotAboveZero) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"0", "Limits must be greater than 0!"},
      {"-3", "Limits must be greater than 0!"},
      {"", "Limits must be greater than 0!"},
      {"abc", "Limits must be greater than 0!"},
      {"1e-50", "Limits must be greater than 0!"},  // zero in single precision
      {"1e400", "Overflow"},
      {"1e39", "Overflow"},
  };
  for (const Case& c : cases) {
    EnterRectangle();
    services.messages.clear();
    calc.ChangeLimitText(c.text);
    static_cast<void>(calc.Change());
    EXPECT_EQ(services.messages, Lines{c.message}) << c.text;
    EXPECT_EQ(calc.lineCount(), 0) << c.text;
    EXPECT_TRUE(calc.lineList().entries.empty()) << c.text;
    EXPECT_EQ(calc.workSpaceLimit(), 10.0f) << c.text;
    EXPECT_EQ(calc.drawing().scale(), (UserScale{0, 0, 10, 10})) << c.text;
  }
}

TEST_F(SectionCalcTest, ChangeRescalesTheDrawingArea) {
  EnterRectangle();
  calc.ChangeLimitText("25.5");
  static_cast<void>(calc.Change());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(calc.lineCount(), 0);
  EXPECT_EQ(calc.workSpaceLimit(), 25.5f);
  EXPECT_EQ(calc.drawing().scale(), (UserScale{0, 0, 25.5, 25.5}));
}

// A line added or undone changes only its own entry and stroke; the list and
// the drawing are those of the same outline typed afresh, also after a run
// and a rubber band have drawn over the outline.
TEST_F(SectionCalcTest, UndoAndAddKeepTheListAndDrawingOfTheOutlineTypedAfresh) {
  const std::vector<Segment> outline = {{0, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0, 2}, {0, 2, 0, 0}};
  const auto fresh = [&](std::size_t lines) {
    auto typed = std::make_unique<SectionCalc>(services, state);
    typed->Load();
    for (std::size_t i = 0; i < lines; ++i) {
      typed->ChangeX1Text(Text(outline[i].x1));
      typed->ChangeY1Text(Text(outline[i].y1));
      typed->ChangeX2Text(Text(outline[i].x2));
      typed->ChangeY2Text(Text(outline[i].y2));
      static_cast<void>(typed->Enter());
    }
    return typed;
  };
  EnterLines(outline);
  calc.Undo();
  calc.Undo();
  EXPECT_EQ(calc.lineList(), fresh(2)->lineList());
  EXPECT_EQ(calc.drawing().items(), fresh(2)->drawing().items());
  EnterLines({outline[2], outline[3]});
  EXPECT_EQ(calc.lineList(), fresh(4)->lineList());
  EXPECT_EQ(calc.drawing().items(), fresh(4)->drawing().items());
  static_cast<void>(calc.Run());
  ASSERT_GT(calc.drawing().items().size(), 4u);  // hatching and axes
  calc.Undo();
  EXPECT_EQ(calc.lineList(), fresh(3)->lineList());
  EXPECT_EQ(calc.drawing().items(), fresh(3)->drawing().items());
  calc.MouseDown(MouseButton::Left, 1, 1);
  calc.MouseMove(3, 3);  // a band from the last line's end
  calc.MouseUp(MouseButton::Left, 0, 0);
  EXPECT_EQ(calc.lineList(), fresh(4)->lineList());
  EXPECT_EQ(calc.drawing().items(), fresh(4)->drawing().items());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(SectionCalcTest, EveryIterationsChangeRecreatesTheStripTables) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  ASSERT_NE(calc.horizontalStrips()[1].amount, 0.0f);
  struct Case {
    const char* text;
    float count;
    std::size_t rows;
  };
  const Case cases[] = {
      {"5", 5.0f, 8u},   {"50", 50.0f, 53u},          {"2.5", 2.5f, 5u},  // 2.5 rounds to 2
      {"3.5", 3.5f, 7u}, {"1000000", 1e6f, 1000003u}, {"500", 500.0f, 503u},
  };
  for (const Case& c : cases) {
    calc.ChangeIterationsText(c.text);
    EXPECT_EQ(calc.iterationsText(), c.text);
    EXPECT_EQ(calc.iterationCount(), c.count) << c.text;
    ASSERT_EQ(calc.horizontalStrips().size(), c.rows) << c.text;
    EXPECT_EQ(calc.verticalStrips().size(), c.rows) << c.text;
    EXPECT_EQ(calc.horizontalStrips()[1], Strip{}) << c.text << ": zero-filled";
  }
}

TEST_F(SectionCalcTest, RunRefusesAnIterationCountOutsideItsRange) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  ASSERT_EQ(calc.resultsList().entries, kRectangleResults);
  for (const char* text : {"0", "-5", "", "abc", "0.9", "1000000.5", "2000000", "1e39", "1e400"}) {
    services.messages.clear();
    calc.ChangeIterationsText(text);
    static_cast<void>(calc.Run());
    EXPECT_EQ(
        services.messages,
        Lines{"Iterations must be a number from 1 to 1000000! Larger counts would take too long."})
        << text;
    EXPECT_EQ(calc.resultsList().entries, kRectangleResults) << text << ": earlier results stay";
  }
}

TEST_F(SectionCalcTest, WhatAreIterationsExplainsThem) {
  calc.WhatAreIterations();
  EXPECT_EQ(services.messages,
            Lines{"The iterations, shown below are the number of cycles that the program will use "
                  "to calculate the section properties. The larger the iterations the more "
                  "accurate the answer. Be careful, the larger this value the longer the run will "
                  "take. If you put to large a value it could crash your system."});
}

// ---- Mouse drawing ----

TEST_F(SectionCalcTest, ClicksBuildAChainFromTheFirstPoint) {
  Click(1, 1);
  Click(5, 1);
  Click(5, 3);
  EXPECT_EQ(calc.lineList().entries, (Lines{"Line  1 ,(1.00,1.00)-(1.00,1.00) LEN = 0.00",
                                            "Line  2 ,(1.00,1.00)-(5.00,1.00) LEN = 4.00",
                                            "Line  3 ,(5.00,1.00)-(5.00,3.00) LEN = 2.00"}));
  // A right click closes the chain from the start of line 1 to the end of the last line.
  Click(9, 9, MouseButton::Right);
  EXPECT_EQ(calc.lineList().entries[3], "Line  4 ,(1.00,1.00)-(5.00,3.00) LEN = 4.47");
}

TEST_F(SectionCalcTest, APressContinuesFromTheLastEndWhereverItIs) {
  Type("0", "0", "2", "3");
  static_cast<void>(calc.Enter());
  calc.MouseDown(MouseButton::Left, 7, 7);
  EXPECT_EQ(calc.anchorPoint(), (PointF{2, 3}));
  EXPECT_TRUE(calc.rubberBandActive());
  calc.MouseUp(MouseButton::Left, 6, 8);
  EXPECT_EQ(calc.lineList().entries[1], "Line  2 ,(2.00,3.00)-(6.00,8.00) LEN = 6.40");
  EXPECT_FALSE(calc.rubberBandActive());
}

TEST_F(SectionCalcTest, ShiftSnapsToTheNearerAxisAndLeavesExactDiagonals) {
  struct Case {
    const char* name;
    float x, y;
    PointF end;
  };
  const Case cases[] = {
      {"slope 0.25 goes horizontal", 5, 2, {5, 1}}, {"slope -0.25 goes horizontal", 5, 0, {5, 1}},
      {"slope 4 goes vertical", 2, 5, {1, 5}},      {"slope -4 goes vertical", 0, 5, {1, 5}},
      {"slope 1 is unchanged", 3, 3, {3, 3}},       {"slope -1 is unchanged", 3, -1, {3, -1}},
      {"same x is unchanged", 1, 6, {1, 6}},        {"same y is unchanged", 6, 1, {6, 1}},
  };
  for (const Case& c : cases) {
    calc.ClearAll();
    calc.ShiftKey(true);
    calc.MouseDown(MouseButton::Left, 1, 1);
    calc.MouseMove(c.x, c.y);
    EXPECT_EQ(calc.xReadout() + " " + calc.yReadout(),
              FormatFixed(c.end.x, 2) + " " + FormatFixed(c.end.y, 2))
        << c.name;
    calc.MouseUp(MouseButton::Left, c.x, c.y);
    ASSERT_EQ(calc.lineCount(), 1) << c.name;
    EXPECT_EQ((PointF{calc.line(1).X2, calc.line(1).Y2}), c.end) << c.name;
    EXPECT_FALSE(calc.orthoMode()) << c.name << ": a release ends ortho mode";
  }
}

TEST_F(SectionCalcTest, OrthoModeFollowsTheShiftKey) {
  calc.ShiftKey(true);
  EXPECT_TRUE(calc.orthoMode());
  calc.ShiftKey(false);
  EXPECT_FALSE(calc.orthoMode());
  calc.ShiftKey(true);
  calc.ShiftKey(true);  // held: the key repeats
  EXPECT_TRUE(calc.orthoMode());
  calc.ShiftKey(false);
  EXPECT_FALSE(calc.orthoMode());
  // A press with Shift held counts as pressing it, so holding Shift snaps every line.
  calc.MouseDown(MouseButton::Left, 1, 1, true);
  calc.MouseUp(MouseButton::Left, 5, 2);
  calc.MouseDown(MouseButton::Left, 0, 0, true);
  calc.MouseUp(MouseButton::Left, 6, 7);
  EXPECT_EQ(calc.lineList().entries, (Lines{"Line  1 ,(1.00,1.00)-(5.00,1.00) LEN = 4.00",
                                            "Line  2 ,(5.00,1.00)-(5.00,7.00) LEN = 6.00"}));
}

TEST_F(SectionCalcTest, RubberBandMovesOnlyBeyondOnePercentOfTheWorkSpace) {
  calc.MouseDown(MouseButton::Left, 2, 2);
  const DrawItem band{.x1 = 2, .y1 = 2, .x2 = 2.2f, .y2 = 2, .invert = true};
  struct Case {
    const char* name;
    float x, y;
    PointF bandEnd;
  };
  const Case cases[] = {
      {"more than 1 % across", 2.2f, 2.0f, {2.2f, 2.0f}},
      {"less than 1 % both ways", 2.29f, 2.09f, {2.2f, 2.0f}},
      {"just under 1 % down", 2.2f, 2.1f, {2.2f, 2.0f}},
      {"more than 1 % down", 2.25f, 2.15f, {2.25f, 2.15f}},
  };
  for (const Case& c : cases) {
    calc.MouseMove(c.x, c.y);
    EXPECT_EQ(calc.bandEndPoint(), c.bandEnd) << c.name;
    ASSERT_EQ(calc.drawing().items().size(), 1u) << c.name << ": one band, drawn inverted";
    DrawItem expected = band;
    expected.x2 = c.bandEnd.x;
    expected.y2 = c.bandEnd.y;
    EXPECT_EQ(calc.drawing().items()[0], expected) << c.name;
    EXPECT_EQ(calc.xReadout(), FormatFixed(c.x, 2)) << c.name;
  }
  const unsigned changes = calc.drawingChanges();
  calc.MouseMove(2.26f, 2.16f);
  EXPECT_EQ(calc.drawingChanges(), changes) << "a small move draws nothing";
  // The release draws the outline again, without the band.
  calc.MouseUp(MouseButton::Left, 4, 4);
  ASSERT_EQ(calc.drawing().items().size(), 1u);
  EXPECT_FALSE(calc.drawing().items()[0].invert);
}

TEST_F(SectionCalcTest, AMoveOfExactlyOnePercentDoesNotMoveTheBand) {
  calc.ChangeLimitText("100");  // 1 % is exactly 1
  static_cast<void>(calc.Change());
  calc.MouseDown(MouseButton::Left, 2, 2);
  struct Case {
    const char* name;
    float x, y;
    PointF bandEnd;
  };
  const Case cases[] = {
      {"exactly 1 % across", 3, 2, {2, 2}},
      {"exactly 1 % down", 2, 3, {2, 2}},
      {"exactly 1 % both ways", 3, 1, {2, 2}},
      {"just over 1 % across", 3.0000002f, 2, {3.0000002f, 2}},
  };
  for (const Case& c : cases) {
    calc.MouseMove(c.x, c.y);
    EXPECT_EQ(calc.bandEndPoint(), c.bandEnd) << c.name;
  }
}

TEST_F(SectionCalcTest, MovesWithoutAButtonOnlyShowThePosition) {
  calc.MouseMove(3.456f, 7.0f);
  EXPECT_EQ(calc.xReadout(), "3.46");
  EXPECT_EQ(calc.yReadout(), "7.00");
  EXPECT_TRUE(calc.drawing().items().empty());
  // A right press ends the band; its release only closes the shape.
  Click(1, 1);
  calc.MouseDown(MouseButton::Left, 1, 1);
  calc.MouseMove(5, 5);
  calc.MouseDown(MouseButton::Right, 5, 5);
  EXPECT_FALSE(calc.rubberBandActive());
  calc.MouseUp(MouseButton::Other, 5, 5);
  EXPECT_EQ(calc.lineCount(), 1);
  EXPECT_EQ(calc.drawing().items().size(), 1u) << "the band is gone";
}

TEST_F(SectionCalcTest, ALineToAPointBeyondSinglePrecisionIsRefused) {
  calc.ChangeLimitText("3e38");
  static_cast<void>(calc.Change());
  Click(1e38f, 1e38f);
  ASSERT_EQ(calc.lineCount(), 1);
  calc.MouseDown(MouseButton::Left, 2e38, 2e38);
  calc.MouseMove(3e38, 2e38);
  const std::string x = calc.xReadout(), y = calc.yReadout();
  ASSERT_EQ(y, FormatFixed(2e38f, 2));
  calc.MouseMove(1e39, 2e38);  // dragged far outside the drawing area
  EXPECT_EQ(calc.xReadout(), x) << "no Inf in the read-out";
  EXPECT_EQ(calc.yReadout(), y);
  calc.MouseUp(MouseButton::Left, 1e39, 2e38);
  EXPECT_EQ(services.messages, Lines{"Overflow"});
  EXPECT_EQ(calc.lineCount(), 1);
  EXPECT_EQ(calc.drawing().items().size(), 1u) << "no band left behind";
}

// ---- The run ----

TEST_F(SectionCalcTest, RectangleGivesTheSixteenResultLines) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  EXPECT_EQ(calc.resultsList().entries, kRectangleResults);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(calc.runHalted());
  EXPECT_EQ(services.pointerChanges, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Normal}));
  const SectionResults& r = calc.results();
  EXPECT_FLOAT_EQ(r.areaY, 8.0f);
  EXPECT_FLOAT_EQ(r.perimeter, 12.0f);
  // The outline is unchanged.
  EXPECT_EQ(calc.lineCount(), 4);
  EXPECT_EQ(calc.lineList().count(), 4);
}

TEST_F(SectionCalcTest, RunDrawsRedHatchingAndBlueCentroidalAxesOverTheOutline) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  const std::vector<DrawItem>& items = calc.drawing().items();
  ASSERT_EQ(items.size(), 10u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i].colour, kBlack) << "outline line " << i;
  const float ycg = calc.results().ycg, xcg = calc.results().xcg;
  // Horizontal strips: one stroke from x = 0 to 4 on each of the 100 scan lines y = 0.02 … 2.
  EXPECT_EQ(items[4].kind, DrawItem::Kind::Segments);
  EXPECT_EQ(items[4].colour, kRed);
  ASSERT_EQ(items[4].points.size(), 400u);
  EXPECT_EQ((std::vector<double>(items[4].points.begin(), items[4].points.begin() + 4)),
            (std::vector<double>{0, 0.02f, 4, 0.02f}));
  EXPECT_EQ(items[4].points[399], 2.0);
  EXPECT_EQ(items[5], (DrawItem{.x1 = 0, .y1 = ycg, .x2 = 10, .y2 = ycg, .colour = kBlue}));
  // Vertical strips: 200 strokes from y = 0 to 2.
  EXPECT_EQ(items[6].colour, kRed);
  ASSERT_EQ(items[6].points.size(), 800u);
  EXPECT_EQ((std::vector<double>(items[6].points.begin(), items[6].points.begin() + 4)),
            (std::vector<double>{0.02f, 0, 0.02f, 2}));
  EXPECT_EQ(items[7], (DrawItem{.x1 = xcg, .y1 = 0, .x2 = xcg, .y2 = 10, .colour = kBlue}));
  EXPECT_EQ(items[8], items[5]);
  EXPECT_EQ(items[9], items[7]);
  // Activation draws the outline alone again.
  calc.Activate();
  EXPECT_EQ(calc.drawing().items().size(), 4u);
}

TEST_F(SectionCalcTest, BeyondTwoThousandScanLinesTheStrokesOfEveryKthAreDrawn) {
  EnterRectangle();
  struct Case {
    const char* iterations;
    std::size_t across, down;  // strokes of the horizontal and the vertical scan
  };
  // The rectangle fills a fifth of the scan lines across and two fifths down.
  const Case cases[] = {
      {"2000", 400, 800}, {"2001", 200, 400}, {"100000", 400, 800}, {"1000000", 400, 800}};
  for (const Case& c : cases) {
    calc.ChangeIterationsText(c.iterations);
    static_cast<void>(calc.Run());
    ASSERT_EQ(calc.resultsList().entries.size(), 16u) << c.iterations;
    EXPECT_EQ(calc.resultsList().entries[0], "AREA = 8.00") << c.iterations;
    const std::vector<DrawItem>& items = calc.drawing().items();
    ASSERT_EQ(items.size(), 10u) << c.iterations;
    EXPECT_EQ(items[4].points.size(), 4 * c.across) << c.iterations;
    EXPECT_EQ(items[6].points.size(), 4 * c.down) << c.iterations;
  }
  // At N = 1000000 the first stroke drawn is that of scan line 500.
  EXPECT_EQ(calc.drawing().items()[4].points[1], static_cast<double>(0.005f));
}

TEST_F(SectionCalcTest, ScanLinesOnTheEdgesCountAsMaterial) {
  // The same rectangle moved to (2,2)-(6,4): y = 2 and y = 4 both meet its sides.
  EnterLines({{2, 2, 6, 2}, {6, 2, 6, 4}, {6, 4, 2, 4}, {2, 4, 2, 2}});
  static_cast<void>(calc.Run());
  ASSERT_FALSE(calc.resultsList().entries.empty());
  EXPECT_EQ(calc.resultsList().entries[0], "AREA = 8.08");
}

TEST_F(SectionCalcTest, ClosureTestComparesXAndYSeparatelyAndExactly) {
  struct Case {
    const char* name;
    std::vector<Segment> lines;
    bool closed;
  };
  const Case cases[] = {
      {"last line ends at the start", {{0, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0, 0}}, true},
      {"X from its start, Y from its end", {{0, 0, 3, 0}, {3, 0, 0, 5}, {0, 5, 3, 0}}, true},
      {"last line starts at the start", {{0, 0, 4, 0}, {4, 0, 4, 2}, {0, 0, 4, 2}}, true},
      {"a single line of length zero", {{5, 5, 5, 5}}, true},
      {"last line runs along y = 2", {{0, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0, 2}}, false},
      {"missed by a hair", {{0, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0.0001f, 0}}, false},
      {"a single line", {{0, 0, 4, 0}}, true},  // its own start counts
  };
  for (const Case& c : cases) {
    calc.ClearAll();
    services.messages.clear();
    services.pointerChanges.clear();
    EnterLines(c.lines);
    static_cast<void>(calc.Run());
    const bool refused = services.messages == Lines{"YOUR MEMBER IS NOT A CLOSED SHAPE,  !"};
    EXPECT_EQ(!refused, c.closed) << c.name;
    EXPECT_EQ(services.pointerChanges, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Normal}))
        << c.name;
    if (refused) {
      EXPECT_TRUE(calc.resultsList().entries.empty()) << c.name;
    }
  }
}

TEST_F(SectionCalcTest, RunNeedsLinesAndKeepsEarlierResultsWhenRefused) {
  static_cast<void>(calc.Run());
  EXPECT_EQ(services.messages,
            Lines{"There are no lines to run! Enter or draw a closed shape first."});
  EXPECT_TRUE(services.pointerChanges.empty());
  // An undone line 1 keeps its values in its slot, but the run does not look at it.
  Type("0", "0", "0", "0");
  static_cast<void>(calc.Enter());
  calc.Undo();
  services.messages.clear();
  static_cast<void>(calc.Run());
  EXPECT_EQ(services.messages,
            Lines{"There are no lines to run! Enter or draw a closed shape first."});
  // A refused run leaves the results of the last run on screen.
  EnterRectangle();
  static_cast<void>(calc.Run());
  calc.ClearAll();
  EnterLines({{0, 0, 4, 0}, {4, 0, 4, 2}});
  static_cast<void>(calc.Run());
  EXPECT_TRUE(calc.resultsList().entries.empty());  // emptied by Clear All, not by the run
  EXPECT_EQ(calc.results().area, 8.0f);
}

TEST_F(SectionCalcTest, NestedChainsGiveTheAreaBetweenThem) {
  // A 6 x 6 square with a 2 x 2 hole, both chains closing on (1,1).
  // A last line of length zero at the start lets the closure test pass; it crosses nothing.
  EnterLines({{1, 1, 7, 1},
              {7, 1, 7, 7},
              {7, 7, 1, 7},
              {1, 7, 1, 1},
              {3, 3, 5, 3},
              {5, 3, 5, 5},
              {5, 5, 3, 5},
              {3, 5, 3, 3},
              {1, 1, 1, 1}});
  calc.ChangeIterationsText("1000");  // scan lines every 0.01
  static_cast<void>(calc.Run());
  ASSERT_TRUE(services.messages.empty());
  const Lines& results = calc.resultsList().entries;
  ASSERT_EQ(results.size(), 16u);
  // 601 scan lines meet the square, 201 of them the hole: (400 x 6 + 201 x 4) x 0.01.
  EXPECT_EQ(results[0], "AREA = 32.04");
  EXPECT_EQ(results[1], "Y loc. of CG = 4.00");
  EXPECT_EQ(results[8], "X loc. of CG = 4.00");
}

TEST_F(SectionCalcTest, ZeroAreaStopsTheRunWithItsMessage) {
  struct Case {
    const char* name;
    std::vector<Segment> lines;
    const char* message;
    Lines results;
  };
  const Case cases[] = {
      {"outline below y = L",
       {{2, 12, 4, 12}, {4, 12, 4, 14}, {4, 14, 2, 14}, {2, 14, 2, 12}},
       "YOUR AREA IS 0",
       {"AREA = 0.00"}},
      {"outline beyond x = L",
       {{12, 2, 14, 2}, {14, 2, 14, 4}, {14, 4, 12, 4}, {12, 4, 12, 2}},
       "YOUR AREA IS 0!",
       {"AREA = 4.04", "Y loc. of CG = 3.00", "IX = 1.37", "C, right side = 1.00",
        "C, left side = 1.00", "SX, to left side = 1.37", "SX, to right side = 1.37", "Rx = 0.58"}},
      {"a line there and back", {{1, 1, 5, 3}, {5, 3, 1, 1}}, "YOUR AREA IS 0", {"AREA = 0.00"}},
      {"a single point", {{5, 5, 5, 5}}, "YOUR AREA IS 0", {"AREA = 0.00"}},
  };
  for (const Case& c : cases) {
    calc.ClearAll();
    services.messages.clear();
    EnterLines(c.lines);
    static_cast<void>(calc.Run());
    EXPECT_EQ(services.messages, Lines{c.message}) << c.name;
    EXPECT_TRUE(calc.runHalted()) << c.name;
    EXPECT_EQ(calc.resultsList().entries, c.results) << c.name;
  }
}

TEST_F(SectionCalcTest, AZeroDistanceSkipsTheModuliAndKeepsTheirEarlierValues) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  // A strip one scan line thin: its only scan line is both extreme fibres.
  calc.ClearAll();
  EnterLines(
      {{1, 0.01f, 5, 0.01f}, {5, 0.01f, 5, 0.03f}, {5, 0.03f, 1, 0.03f}, {1, 0.03f, 1, 0.01f}});
  static_cast<void>(calc.Run());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(calc.runHalted());
  EXPECT_EQ(calc.resultsList().entries,
            (Lines{"AREA = 0.08", "Y loc. of CG = 0.02", "IX = 0.00", "C, right side = 0.00",
                   "C, left side = 0.00", "X loc. of CG = 3.00", "IY = 0.11",
                   "C, bottom side = 2.00", "C, top side = 2.00", "SY, to top side = 0.05",
                   "SY, to bottom side = 0.05", "Ry = 1.16", "Perimeter = 8.04"}));
  EXPECT_EQ(FormatFixed(calc.results().sxTop, 2), "2.69");  // from the first run
  EXPECT_EQ(FormatFixed(calc.results().rx, 2), "0.58");
  // and printed as such, beside the new area and centroid.
  calc.PrintSectionReport();
  const Lines printed = services.LastReportLines();
  ASSERT_GE(printed.size(), 13u);
  EXPECT_EQ(
      Lines(printed.begin() + 1, printed.begin() + 13),
      (Lines{"\tAREA = 0.08", "\tPERIMETER = 8.04", "\tIX = 0.00", "\tIY = 0.11",
             "\tSX left  = 2.69", "\tSX right = 2.69", "\tSY top  = 0.05", "\tSY bottom = 0.05",
             "\tRx = 0.58", "\tRy = 1.16", "", "\tCOORD OF CG   X = 3.00  Y = 0.02"}));
}

// Scanners returning fixed strips, to reach the run-time errors of the properties.
ScanOutput NegativeFarStrip(ScanDirection, const std::vector<PreparedLine>&, const ScanGrid& grid) {
  ScanOutput out;
  out.strips.assign(grid.count + 3, Strip{});
  out.strips[1] = {1.0f, 2.0f};
  out.strips[grid.count] = {-0.9f, 10.0f};
  return out;
}

ScanOutput OnlyNegativeStrips(ScanDirection, const std::vector<PreparedLine>&,
                              const ScanGrid& grid) {
  ScanOutput out;
  out.strips.assign(grid.count + 3, Strip{});
  out.strips[2] = {-1.0f, 4.0f};
  return out;
}

// Strips across that stop the run (no area; a moment of inertia beyond single
// precision), and a scan down that fails: the run shows only what stopped it
// across, as when the scan down had not started.
ScanOutput NoAreaAcross(ScanDirection direction, const std::vector<PreparedLine>&,
                        const ScanGrid& grid) {
  if (direction == ScanDirection::Vertical) throw RunTimeError(ErrorCode::SubscriptOutOfRange);
  ScanOutput out;
  out.strips.assign(grid.count + 3, Strip{});
  return out;
}

ScanOutput HugeInertiaAcross(ScanDirection direction, const std::vector<PreparedLine>&,
                             const ScanGrid& grid) {
  if (direction == ScanDirection::Vertical) throw RunTimeError(ErrorCode::SubscriptOutOfRange);
  ScanOutput out;
  out.strips.assign(grid.count + 3, Strip{});
  out.strips[1] = {1e20f, 0.0f};
  out.strips[2] = {1e20f, 1e10f};
  return out;
}

TEST(SectionCalcErrors, RunTimeErrorsShowTheirDescriptionOnceAndStopTheRun) {
  struct Case {
    const char* name;
    Scanner scanner;
    std::vector<Segment> lines;
    Lines messages;
    Lines results;
  };
  const std::vector<Segment> square = {{0, 0, 4, 0}, {4, 0, 4, 4}, {4, 4, 0, 4}, {0, 4, 0, 0}};
  const Case cases[] = {
      {"a crossing beyond single precision",
       ScanActiveLines,
       {{0, 0, 5, 1e-40f}, {5, 1e-40f, 5, 5}, {5, 5, 0, 5}, {0, 5, 0, 0}},
       {"Overflow"},
       {}},
      {"the same, scanning every line",
       ScanByTestingEveryLine,
       {{0, 0, 5, 1e-40f}, {5, 1e-40f, 5, 5}, {5, 5, 0, 5}, {0, 5, 0, 0}},
       {"Overflow"},
       {}},
      {"IX below zero",
       NegativeFarStrip,
       square,
       {"Illegal function call"},
       {"AREA = 0.20", "Y loc. of CG = -70.00", "IX = -1151.93", "C, right side = 72.00",
        "C, left side = 72.00", "SX, to left side = -16.00", "SX, to right side = -16.00"}},
      {"no scan line with material",
       OnlyNegativeStrips,
       square,
       {"Subscript out of range"},
       {"AREA = -2.00", "Y loc. of CG = 4.00", "IX = -0.67"}},
      {"no area across, a failed scan down",
       NoAreaAcross,
       square,
       {"YOUR AREA IS 0"},
       {"AREA = 0.00"}},
      {"IX beyond single precision, a failed scan down",
       HugeInertiaAcross,
       square,
       {"Overflow"},
       {"AREA = 400000000000000000000.00", "Y loc. of CG = 5000000000.00"}},
  };
  for (const Case& c : cases) {
    RecordingServices services;
    ProgramState state;
    SectionCalc calc(services, state, c.scanner);
    calc.Load();
    calc.ChangeIterationsText("5");
    for (const Segment& s : c.lines) {
      calc.ChangeX1Text(FormatGeneral(s.x1));
      calc.ChangeY1Text(FormatGeneral(s.y1));
      calc.ChangeX2Text(FormatGeneral(s.x2));
      calc.ChangeY2Text(FormatGeneral(s.y2));
      static_cast<void>(calc.Enter());
    }
    ASSERT_EQ(calc.lineCount(), static_cast<int>(c.lines.size())) << c.name;
    static_cast<void>(calc.Run());
    EXPECT_EQ(services.messages, c.messages) << c.name;
    EXPECT_TRUE(calc.runHalted()) << c.name;
    EXPECT_EQ(calc.resultsList().entries, c.results) << c.name;
    EXPECT_EQ(services.pointer, Pointer::Normal) << c.name;
  }
}

// The reference runs every step in turn on one thread; the calculator under
// test scans on every core and sums beside the scans.
TEST_F(SectionCalcTest, TheRunGivesTheSameResultsWithEitherScanner) {
  RecordingServices otherServices;
  SectionCalc reference(otherServices, state, ScanByTestingEveryLine);
  reference.SetRunThreads(1);
  reference.Load();
  const std::vector<Segment> outline = {{1, 1, 6, 1.5f}, {6, 1.5f, 7.25f, 6}, {7.25f, 6, 3, 8},
                                        {3, 8, 2, 4},    {2, 4, 0.5f, 3},     {0.5f, 3, 1, 1}};
  EnterLines(outline);
  for (const Segment& s : outline) {
    reference.ChangeX1Text(Text(s.x1));
    reference.ChangeY1Text(Text(s.y1));
    reference.ChangeX2Text(Text(s.x2));
    reference.ChangeY2Text(Text(s.y2));
    static_cast<void>(reference.Enter());
  }
  for (const char* n : {"500", "1234", "77.7"}) {
    calc.ChangeIterationsText(n);
    reference.ChangeIterationsText(n);
    static_cast<void>(calc.Run());
    static_cast<void>(reference.Run());
    EXPECT_EQ(calc.resultsList().entries.size(), 16u) << n;
    EXPECT_EQ(calc.resultsList(), reference.resultsList()) << n;
    EXPECT_EQ(calc.drawing().items(), reference.drawing().items()) << n;
  }
}

// Every figure of a RUN, as stored.
std::vector<float> Figures(const SectionResults& r) {
  return {r.area,  r.areaY,  r.perimeter, r.xcg,      r.ycg,    r.ix,      r.iy, r.cTop, r.cBottom,
          r.cLeft, r.cRight, r.sxTop,     r.sxBottom, r.syLeft, r.syRight, r.rx, r.ry};
}

// A star whose spikes cut each scan line many times, with tables larger than
// a large page (2 MiB): on 2, 3 and 7 threads (one team for both scans, the
// sums about X beside the scan down, the first pass about Y following it)
// every figure, shown and stored, every strip and every stroke as on 1.
TEST_F(SectionCalcTest, TheRunGivesTheSameFiguresOnOneTwoThreeAndSevenThreads) {
  std::vector<Segment> star;
  constexpr int kCorners = 14;
  const auto corner = [](int i) {
    const double r = i % 2 == 0 ? 4.5 : 1.75;
    const double t = 2 * 3.141592653589793 * (i % kCorners) / kCorners;
    return std::pair{static_cast<float>(5 + r * std::cos(t)),
                     static_cast<float>(5 + r * std::sin(t))};
  };
  for (int i = 0; i < kCorners; ++i) {
    const auto [x1, y1] = corner(i);
    const auto [x2, y2] = corner(i + 1);
    star.push_back({x1, y1, x2, y2});
  }
  EnterLines(star);
  calc.ChangeIterationsText("300007");
  calc.SetRunThreads(1);
  static_cast<void>(calc.Run());
  ASSERT_EQ(calc.resultsList().entries.size(), 16u);
  ASSERT_TRUE(services.messages.empty());
  const ListState results = calc.resultsList();
  const std::vector<float> figures = Figures(calc.results());
  const StripRows across = calc.horizontalStrips(), down = calc.verticalStrips();
  const std::vector<DrawItem> drawing = calc.drawing().items();
  for (unsigned threads : {2u, 3u, 7u}) {
    RecordingServices otherServices;
    SectionCalc other(otherServices, state);
    other.Load();
    for (int i = 1; i <= calc.lineCount(); ++i) {
      const OutlineLine& l = calc.line(i);
      other.ChangeX1Text(Text(l.X1));
      other.ChangeY1Text(Text(l.Y1));
      other.ChangeX2Text(Text(l.X2));
      other.ChangeY2Text(Text(l.Y2));
      static_cast<void>(other.Enter());
    }
    other.ChangeIterationsText("300007");
    other.SetRunThreads(threads);
    static_cast<void>(other.Run());
    EXPECT_TRUE(otherServices.messages.empty()) << threads;
    EXPECT_EQ(other.resultsList(), results) << threads << " threads";
    EXPECT_EQ(Figures(other.results()), figures) << threads << " threads";
    EXPECT_TRUE(other.horizontalStrips() == across) << threads << " threads";
    EXPECT_TRUE(other.verticalStrips() == down) << threads << " threads";
    EXPECT_EQ(other.drawing().items(), drawing) << threads << " threads";
  }
}

// A worker that cancels the run when it is given the `cancelAt`-th scan (1: across, 2: down).
SectionCalc::Worker CancellingWorker(SectionCalc& calc, int cancelAt) {
  return [&calc, cancelAt, scans = 0](const std::function<void()>& work) mutable {
    if (++scans == cancelAt) calc.CancelRun();
    work();
  };
}

TEST_F(SectionCalcTest, ACancelledRunLeavesTheEarlierResultsTablesAndDrawing) {
  EnterRectangle();
  static_cast<void>(calc.Run());
  ASSERT_EQ(calc.resultsList().entries, kRectangleResults);
  calc.ChangeIterationsText("1000");  // new, empty tables
  const ListState results = calc.resultsList();
  const SectionResults figures = calc.results();
  const StripRows across = calc.horizontalStrips(), down = calc.verticalStrips();
  ASSERT_EQ(across.size(), 1003u);
  const std::vector<DrawItem> drawing = calc.drawing().items();
  for (int cancelAt : {1, 2}) {
    calc.SetWorker(CancellingWorker(calc, cancelAt));
    const unsigned changes = calc.drawingChanges();
    static_cast<void>(calc.Run());
    EXPECT_EQ(services.messages, Lines{"The run was cancelled. The earlier results are kept."});
    EXPECT_EQ(calc.resultsList(), results) << cancelAt;
    EXPECT_EQ(calc.results().ix, figures.ix) << cancelAt;
    EXPECT_EQ(calc.results().areaY, figures.areaY) << cancelAt;
    EXPECT_EQ(calc.horizontalStrips(), across) << cancelAt;
    EXPECT_EQ(calc.verticalStrips(), down) << cancelAt;
    EXPECT_EQ(calc.drawing().items(), drawing) << cancelAt;
    EXPECT_GT(calc.drawingChanges(), changes) << "the window repaints";
    EXPECT_FALSE(calc.runHalted());
    EXPECT_EQ(services.pointer, Pointer::Normal);
    services.messages.clear();
  }
  // A stop asked for once does not carry over to the next run.
  calc.SetWorker([](const std::function<void()>& work) { work(); });
  static_cast<void>(calc.Run());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(calc.horizontalStrips().size(), 1003u);
  EXPECT_EQ(calc.resultsList().count(), 16);
}

// ---- The printed report ----

const Lines kEmptyReportText = {
    "",
    "\tAREA = 0.00",
    "\tPERIMETER = 0.00",
    "\tIX = 0.00",
    "\tIY = 0.00",
    "\tSX left  = 0.00",
    "\tSX right = 0.00",
    "\tSY top  = 0.00",
    "\tSY bottom = 0.00",
    "\tRx = 0.00",
    "\tRy = 0.00",
    "",
    "\tCOORD OF CG   X = 0.00  Y = 0.00",
    "",
    "\tCOORD OF LINES, (X1,Y1)-(X2,Y2)",
    "",
};

TEST_F(SectionCalcTest, PrintingBeforeAnyRunPrintsZeroForEveryResult) {
  state.printerFont = PrinterFont{.name = "Courier New", .size = 14, .bold = true};
  calc.PrintSectionReport();
  ASSERT_EQ(services.reports.size(), 1u);
  EXPECT_EQ(services.LastReportLines(), kEmptyReportText);
  // The report sets the printer's font size to 10, for later reports too.
  EXPECT_EQ(services.reports[0].font(),
            (PrinterFont{.name = "Courier New", .size = 10, .bold = true}));
  EXPECT_EQ(state.printerFont.size, 10.0);
  const std::vector<ReportStep>& steps = services.reports[0].steps();
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(steps[0], (ReportStep{.kind = ReportStep::Kind::FontSize, .size = 10}));
  // The axes at zero, then the text from 5760 twips down.
  EXPECT_EQ(
      steps[1],
      (ReportStep{
          .kind = ReportStep::Kind::DrawLine, .x1 = 2880, .y1 = 1440, .x2 = 6135, .y2 = 1440}));
  EXPECT_EQ(
      steps[2],
      (ReportStep{
          .kind = ReportStep::Kind::DrawLine, .x1 = 2880, .y1 = 1440, .x2 = 2880, .y2 = 4695}));
  EXPECT_EQ(steps[3], (ReportStep{.kind = ReportStep::Kind::MoveDownTo, .y1 = 5760}));
}

TEST_F(SectionCalcTest, ReportShowsTheOutlineAtThePrintedScaleAndTheLastResults) {
  calc.ChangeLimitText("20");
  static_cast<void>(calc.Change());
  EnterRectangle();
  static_cast<void>(calc.Run());
  calc.PrintSectionReport();
  Lines expected = {
      "",
      "\tAREA = 8.00",
      "\tPERIMETER = 12.00",
      "\tIX = 2.67",
      "\tIY = 10.67",
      "\tSX left  = 2.72",
      "\tSX right = 2.72",
      "\tSY top  = 5.39",
      "\tSY bottom = 5.39",
      "\tRx = 0.58",
      "\tRy = 1.15",
      "",
      "\tCOORD OF CG   X = 2.02  Y = 1.02",
      "",
      "\tCOORD OF LINES, (X1,Y1)-(X2,Y2)",
      "",
      "\tLine  1 ,(0.00,0.00)-(4.00,0.00) LEN = 4.00",
      "\tLine  2 ,(4.00,0.00)-(4.00,2.00) LEN = 2.00",
      "\tLine  3 ,(4.00,2.00)-(0.00,2.00) LEN = 4.00",
      "\tLine  4 ,(0.00,2.00)-(0.00,0.00) LEN = 2.00",
      // The exact figures of the 4 × 2 rectangle follow in the same layout:
      // b·h³/12, h·b³/12, b·h²/6, b·h²/4 …, angle 90: the major axis is vertical.
      "",
      "\tEXACT FIGURES",
      "",
      "\tAREA = 8.00000",
      "\tX loc. of CG = 2.00000",
      "\tY loc. of CG = 1.00000",
      "\tIX = 2.66667",
      "\tIY = 10.6667",
      "\tIXY = 0",
      "\tC, top = 1.00000",
      "\tC, bottom = 1.00000",
      "\tC, left = 2.00000",
      "\tC, right = 2.00000",
      "\tSX, top = 2.66667",
      "\tSX, bottom = 2.66667",
      "\tSY, left = 5.33333",
      "\tSY, right = 5.33333",
      "\tRx = 0.577350",
      "\tRy = 1.15470",
      "\tI1 (major) = 10.6667",
      "\tI2 (minor) = 2.66667",
      "\tAngle of I1 axis, degrees = 90.0000",
      "\tZX (plastic) = 4.00000",
      "\tZY (plastic) = 8.00000",
      "\tZX / SX = 1.50000",
      "\tZY / SY = 1.50000",
      "\tIX + IY (polar) = 13.3333",
  };
  EXPECT_EQ(services.LastReportLines(), expected);
  const std::vector<ReportStep>& steps = services.reports.back().steps();
  ASSERT_GE(steps.size(), 8u);
  const double s = 3255.0 / 20.0;
  EXPECT_EQ(steps[1], (ReportStep{.kind = ReportStep::Kind::DrawLine,
                                  .x1 = 2880,
                                  .y1 = 1440,
                                  .x2 = 4 * s + 2880,
                                  .y2 = 1440}));
  EXPECT_EQ(steps[2], (ReportStep{.kind = ReportStep::Kind::DrawLine,
                                  .x1 = 4 * s + 2880,
                                  .y1 = 1440,
                                  .x2 = 4 * s + 2880,
                                  .y2 = 2 * s + 1440}));
  const double ycg = calc.results().ycg * s + 1440, xcg = calc.results().xcg * s + 2880;
  EXPECT_EQ(steps[5], (ReportStep{.kind = ReportStep::Kind::DrawLine,
                                  .x1 = 2880,
                                  .y1 = ycg,
                                  .x2 = 20 * s + 2880,
                                  .y2 = ycg}));
  EXPECT_EQ(steps[6], (ReportStep{.kind = ReportStep::Kind::DrawLine,
                                  .x1 = xcg,
                                  .y1 = 1440,
                                  .x2 = xcg,
                                  .y2 = 20 * s + 1440}));
  EXPECT_EQ(steps[7].kind, ReportStep::Kind::MoveDownTo);
}

TEST_F(SectionCalcTest, ReportLeavesOutLinesBeyondThePage) {
  calc.ChangeLimitText("1e-30");
  static_cast<void>(calc.Change());
  EnterRectangle();
  calc.PrintSectionReport();
  const std::vector<ReportStep>& steps = services.reports.back().steps();
  int drawn = 0;
  for (const ReportStep& step : steps) drawn += step.kind == ReportStep::Kind::DrawLine ? 1 : 0;
  EXPECT_EQ(drawn, 2) << "the outline lies 1e31 scale units out; the axes at 0 remain";
  // The four lines, then the exact block: a blank, its heading, a blank and one line per figure.
  EXPECT_EQ(services.LastReportLines().size(), kEmptyReportText.size() + 4 + 3 + kExactFigureCount);
}

TEST_F(SectionCalcTest, TheEventsThatRefuseReturnWhatTheyShowed) {
  // Each refusal is the message the event showed, and an event that takes its
  // input returns none, also after an earlier refusal.
  calc.ChangeLimitText("0");
  const Refusal limit = calc.Change();
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit.message(), services.messages.back());
  calc.ChangeLimitText("10");
  EXPECT_FALSE(calc.Change());

  Type("0", "0", "1e40", "0");
  const Refusal overflow = calc.Enter();
  ASSERT_TRUE(overflow);
  EXPECT_EQ(overflow.message(), "Overflow");
  Type("0", "0", "4", "0");
  EXPECT_FALSE(calc.Enter());

  const Refusal open = calc.Run();
  ASSERT_TRUE(open);
  EXPECT_EQ(open.message(), services.messages.back());
  EnterLines({{4, 0, 4, 2}, {4, 2, 0, 2}, {0, 2, 0, 0}});
  EXPECT_FALSE(calc.Run());
  EXPECT_FALSE(calc.resultsList().entries.empty());
}

}  // namespace
}  // namespace qrv
