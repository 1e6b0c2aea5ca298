/*
 * Drives the section property window the way a user would and checks what reaches the widgets, the
 * model and the recorded services. The fixture's helpers find controls by object name and send
 * them typed text and clicks; the tests then compare list entries and captions with the state
 * behind window.model(). Message boxes, reports, file dialogs and the pointer shape go to
 * RecordingServices, so nothing waits for a person and the calls can be inspected afterwards.
 * Mouse tests convert between user units and pixels through the drawing area itself. Tests that
 * depend on focus or shortcuts show and activate the window first.
 */
#include "section_calc/section_calc_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/qt/drawing_area.h"
#include "common/qt/report_printer.h"
#include "support/pdf_text.h"
#include "support/recording_services.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::RecordingServices;

// Copies the texts from top to bottom, so a whole list can be compared in one expectation and kept
// for later, after the widget has changed. An empty list gives an empty vector.
std::vector<std::string> Entries(const QListWidget* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
  return entries;
}

// GoogleTest builds a new fixture for each test, so lines, messages and reports from one test
// cannot show up in the next.
class SectionCalcWindowTest : public ::testing::Test {
 protected:
  // The lookup matches both the object name and the widget type, so the right name with the wrong
  // class also yields null. EXPECT_NE records the failure with the name but does not end the test;
  // callers use the pointer directly and rely on the control being there.
  template <class Widget>
  Widget* Find(const char* name) {
    Widget* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void TypeInto(const char* box, const char* text) { test::TypeOver(Find<QLineEdit>(box), text); }
  // The click comes last because it takes the line from the boxes. All four boxes are typed for
  // every line, so the result does not depend on what the previous entry left in them.
  void EnterLine(const char* x1, const char* y1, const char* x2, const char* y2) {
    TypeInto("x1Text", x1);
    TypeInto("y1Text", y1);
    TypeInto("x2Text", x2);
    TypeInto("y2Text", y2);
    Click("enterButton");
  }
  // A closed 4 by 2 outline: each line starts where the one before ended and the last returns to
  // the origin. The area of 8, the perimeter of 12 and the count of four lines expected elsewhere
  // come from these corners.
  void EnterRectangle() {
    EnterLine("0", "0", "4", "0");
    EnterLine("4", "0", "4", "2");
    EnterLine("4", "2", "0", "2");
    EnterLine("0", "2", "0", "0");
  }
  // Mouse events take whole pixels, so the point is rounded. The pixel therefore stands for a
  // position near (x, y), not exactly on it; a test that needs the exact position converts the
  // pixel back with ToUser.
  QPoint Pixel(double x, double y) { return outline()->ToPixel(x, y).toPoint(); }
  DrawingArea* outline() { return Find<DrawingArea>("outline"); }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse. The context needs the services and the state, the window needs the context, and the
  // window is gone before any of them.
  RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  SectionCalcWindow window{context};
};

TEST_F(SectionCalcWindowTest, ControlsCarryTheirCaptionsAndNames) {
  EXPECT_EQ(window.windowTitle(), "Section Property Calculator");
  EXPECT_EQ(window.client()->size(), QSize(604, 560));
  EXPECT_EQ(window.helpContext(), 300);
  struct Caption {
    const char* name;
    const char* text;
  };
  // Only the first element names its type. That lets the braced list be deduced as a list of
  // Caption, and the plain braces after it convert to the same type.
  for (const Caption& c : {Caption{"workSpacePanel", "Max. Dimensions (Work Space)"},
                           {"manualInputPanel", "Manual Input"},
                           {"linesPanel", "Lines"},
                           {"iterationsPanel", "Iterations"},
                           {"xPanel", "  X"},
                           {"yPanel", " Y"}}) {
    EXPECT_EQ(Find<QGroupBox>(c.name)->title(), c.text) << c.name;
  }
  for (const Caption& c : {Caption{"changeButton", "Change"},
                           {"enterButton", "Enter"},
                           {"closeLineButton", "Close Line"},
                           {"undoButton", "Undo"},
                           {"runButton", "RUN"},
                           {"clearAllButton", "Clear All"},
                           {"doneButton", "Done"}}) {
    EXPECT_EQ(Find<QPushButton>(c.name)->text(), c.text) << c.name;
  }
  for (const Caption& c :
       {Caption{"limitLabel", "X Max and Y Max"},
        {"x1Label", " X1"},
        {"y1Label", "Y1"},
        {"x2Label", "X2"},
        {"y2Label", "Y2"},
        {"topLabel", "Top"},
        {"bottomLabel", "Bottom"},
        {"leftLabel", "Left"},
        {"rightLabel", "Right"},
        {"resultsLabel", "RESULTS"},
        {"clickInstruction",
         "Left click on picture to place each line. Right click to close shape!"},
        {"shiftInstruction", "Hold the shift key down while you draw for Orthographic drawing!"}}) {
    EXPECT_EQ(Find<QLabel>(c.name)->text(), c.text) << c.name;
  }
  // QAction::text() returns the caption with its ampersand, which marks the keyboard mnemonic, so
  // the expected texts contain it too.
  for (const Caption& c :
       {Caption{"hlp", "&Help"}, {"iterations", "&What are iterations"}, {"prt", "&Print"}}) {
    EXPECT_EQ(Find<QAction>(c.name)->text(), c.text) << c.name;
  }
  EXPECT_EQ(Find<QLineEdit>("limitText")->text(), "10");
  EXPECT_EQ(Find<QLineEdit>("iterationsText")->text(), "500");
  EXPECT_EQ(Find<QLineEdit>("x1Text")->text(), "");
  EXPECT_EQ(outline()->size(), QSize(217, 217));
}

TEST_F(SectionCalcWindowTest, ScreenReadersFindEveryControlByName) {
  struct Name {
    const char* object;
    const char* accessible;
  };
  for (const Name& n : {Name{"limitText", "X Max and Y Max"},
                        {"x1Text", "X1"},
                        {"y1Text", "Y1"},
                        {"x2Text", "X2"},
                        {"y2Text", "Y2"},
                        {"iterationsText", "Iterations"}}) {
    EXPECT_EQ(Find<QLineEdit>(n.object)->accessibleName(), n.accessible) << n.object;
  }
  EXPECT_EQ(outline()->accessibleName(), "Section outline");
  EXPECT_EQ(Find<QListWidget>("lineList")->accessibleName(), "Lines");
  EXPECT_EQ(Find<QListWidget>("resultsList")->accessibleName(), "Results");
  // Qt reads a label's own text when no accessible name is set. A name of "X" would hide the
  // number from a screen reader, so the axis goes into the description instead.
  for (const Name& n : {Name{"xReadout", "X"}, {"yReadout", "Y"}}) {
    QLabel* box = Find<QLabel>(n.object);
    EXPECT_TRUE(box->accessibleName().isEmpty()) << n.object << ": its text is its name";
    EXPECT_EQ(box->accessibleDescription(), n.accessible) << n.object;
  }
}

TEST_F(SectionCalcWindowTest, TypedLinesAndTheRunReachTheScreen) {
  EnterLine("0", "0", "4", "0");
  // After an entry the end of the line becomes the start of the next: X1 takes the 4 that was in
  // X2, and X2 is emptied for the new end.
  EXPECT_EQ(Find<QLineEdit>("x1Text")->text(), "4");
  EXPECT_EQ(Find<QLineEdit>("x2Text")->text(), "");
  EnterLine("4", "0", "4", "2");
  EnterLine("4", "2", "0", "2");
  EnterLine("0", "2", "0", "0");
  EXPECT_EQ(Entries(Find<QListWidget>("lineList")),
            (std::vector<std::string>{"Line  1 ,(0.00,0.00)-(4.00,0.00) LEN = 4.00",
                                      "Line  2 ,(4.00,0.00)-(4.00,2.00) LEN = 2.00",
                                      "Line  3 ,(4.00,2.00)-(0.00,2.00) LEN = 4.00",
                                      "Line  4 ,(0.00,2.00)-(0.00,0.00) LEN = 2.00"}));
  Click("runButton");
  const std::vector<std::string> results = Entries(Find<QListWidget>("resultsList"));
  ASSERT_EQ(results.size(), 16u);
  EXPECT_EQ(results.front(), "AREA = 8.00");
  EXPECT_EQ(results.back(), "Perimeter = 12.00");
  // Four of the ten items are the outline's lines; the other six are the hatching and axes added
  // by the run. The activation tests below rely on the same split.
  EXPECT_EQ(window.model().drawing().items().size(), 10u);

  // Undo takes off the fourth line, which leaves the outline open at (0, 2). Close Line then joins
  // that end to the first point (0, 0), so the new entry reads exactly like the one removed. Row 3
  // is the fourth entry, since rows count from 0.
  Click("undoButton");
  EXPECT_EQ(Find<QListWidget>("lineList")->count(), 3);
  Click("closeLineButton");
  EXPECT_EQ(Find<QListWidget>("lineList")->item(3)->text(),
            "Line  4 ,(0.00,2.00)-(0.00,0.00) LEN = 2.00");
  Click("clearAllButton");
  EXPECT_EQ(Find<QListWidget>("lineList")->count(), 0);
  EXPECT_EQ(Find<QListWidget>("resultsList")->count(), 0);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(SectionCalcWindowTest, EscapeCancelsARunningRunAndTheEarlierResultsStay) {
  EnterRectangle();
  Click("runButton");
  const std::vector<std::string> results = Entries(Find<QListWidget>("resultsList"));
  ASSERT_EQ(results.size(), 16u);
  // A copy, not a reference, so that it still holds the first run's items when the second run has
  // ended.
  const std::vector<DrawItem> drawing = window.model().drawing().items();
  // A large count keeps the run going long enough for the timer below to fire in the middle of it.
  TypeInto("iterationsText", "1000000");
  bool busy = false;
  // The timer has to be set before the click, because Click returns only when the run has ended.
  // Its callback can then run only while the run lets the window handle events, which is also why
  // capturing the test's locals by reference works here.
  QTimer::singleShot(0, &window, [&] {
    busy = services.pointer == Pointer::Hourglass;
    Click("clearAllButton");  // held back while the run is under way
    QTest::keyClick(Find<QPushButton>("runButton"), Qt::Key_Escape);
  });
  Click("runButton");
  // The flag stays false if the callback never ran or if the pointer was not the hourglass at that
  // moment, so it covers both.
  EXPECT_TRUE(busy) << "the run shows the hourglass while the window takes events";
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"The run was cancelled. The earlier results are kept."});
  // A cancelled run must replace neither the results nor the drawing, not even in part. The four
  // lines checked below also show that the Clear All click during the run had no effect.
  EXPECT_EQ(Entries(Find<QListWidget>("resultsList")), results);
  EXPECT_EQ(window.model().drawing().items(), drawing);
  EXPECT_EQ(Find<QListWidget>("lineList")->count(), 4);
  EXPECT_EQ(services.pointer, Pointer::Normal);

  // The old message is dropped first, so the empty list below speaks for this run alone. Sixteen
  // results again show that the cancel does not carry over to the next run.
  services.messages.clear();
  TypeInto("iterationsText", "2000");
  Click("runButton");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Entries(Find<QListWidget>("resultsList")).size(), 16u);
}

TEST_F(SectionCalcWindowTest, ChangeAndIterationsReachTheModel) {
  EnterRectangle();
  TypeInto("limitText", "-3");
  Click("changeButton");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Limits must be greater than 0!"});
  // A refused limit still empties the outline: the four lines entered above are gone although -3
  // was not accepted.
  EXPECT_EQ(Find<QListWidget>("lineList")->count(), 0);
  TypeInto("limitText", "20");
  Click("changeButton");
  EXPECT_EQ(window.model().workSpaceLimit(), 20.0f);
  // No button is pressed here: typing in the box is enough to reach the model. For 1000 iterations
  // the model holds 1003 horizontal strips, three more than the count.
  TypeInto("iterationsText", "1000");
  EXPECT_EQ(window.model().iterationCount(), 1000.0f);
  EXPECT_EQ(window.model().horizontalStrips().size(), 1003u);
}

TEST_F(SectionCalcWindowTest, MouseClicksOnTheDrawingAreaBuildTheOutline) {
  window.show();
  const QPoint a = Pixel(1, 1), b = Pixel(5, 1), c = Pixel(5, 4);
  // The first left click already counts as a line, so three left clicks make three lines and the
  // right click that closes the shape adds the fourth.
  QTest::mouseClick(outline(), Qt::LeftButton, {}, a);
  QTest::mouseClick(outline(), Qt::LeftButton, {}, b);
  QTest::mouseClick(outline(), Qt::LeftButton, {}, c);
  QTest::mouseClick(outline(), Qt::RightButton, {}, c);
  const SectionCalc& model = window.model();
  ASSERT_EQ(model.lineCount(), 4);
  // The click landed on a rounded pixel, so the expected end is that pixel converted back, not (5,
  // 4). Narrowing it to float makes the exact comparison with the model possible.
  const QPointF end = outline()->ToUser(c);
  EXPECT_EQ(model.line(3).X2, static_cast<float>(end.x()));
  EXPECT_EQ(model.line(3).Y2, static_cast<float>(end.y()));
  EXPECT_EQ(model.line(4).X1, model.line(1).X1);
  EXPECT_EQ(Find<QListWidget>("lineList")->count(), 4);

  // A move shows the pointer position in the read-outs.
  QMouseEvent move(QEvent::MouseMove, QPointF(b), outline()->mapToGlobal(QPointF(b)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers the event before it returns and does not take ownership. The event can live
  // on the stack, and the read-outs can be checked straight away.
  QApplication::sendEvent(outline(), &move);
  const QPointF user = outline()->ToUser(b);
  EXPECT_EQ(Find<QLabel>("xReadout")->text().toStdString(),
            FormatFixed(static_cast<float>(user.x()), 2));
  EXPECT_EQ(Find<QLabel>("yReadout")->text().toStdString(),
            FormatFixed(static_cast<float>(user.y()), 2));
}

// On a very large work space the pointer position is too long for its box: it
// keeps its leading digits and its magnitude, the tooltip every digit.
TEST_F(SectionCalcWindowTest, ALongPointerPositionKeepsItsMagnitude) {
  window.show();
  TypeInto("limitText", "1e30");
  Click("changeButton");
  ASSERT_TRUE(services.messages.empty());
  // Both values are inside the 1e30 limit and have 30 digits before the decimal point. With the
  // point and two decimals that makes 33 characters, hence the check for more than 30 below.
  const QPoint at = Pixel(9e29, 8e29);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), outline()->mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(outline(), &move);
  const QPointF user = outline()->ToUser(at);
  const struct {
    const char* box;
    double value;
  } readouts[] = {{"xReadout", user.x()}, {"yReadout", user.y()}};
  for (const auto& r : readouts) {
    QLabel* box = Find<QLabel>(r.box);
    // The expected text is built from the position of the rounded pixel, so the comparison with
    // the tooltip is exact even though the pixel is not quite at 9e29 or 8e29.
    const std::string full = FormatFixed(static_cast<float>(r.value), 2);
    ASSERT_GT(full.size(), 30u) << r.box;
    EXPECT_EQ(box->toolTip().toStdString(), full) << r.box;
    const QString shown = box->text();
    EXPECT_TRUE(shown.endsWith("E+29")) << r.box << ": " << shown.toStdString();
    // The leading digit is taken from the full text instead of being fixed, because rounding to a
    // pixel can move 8e29 to just under 8. The short form must begin with that digit and a point.
    EXPECT_EQ(shown.left(2), QString::fromStdString(full.substr(0, 1)) + ".") << r.box;
    // Measured in the label's own font against the space inside its frame, so a text that would be
    // cut off fails here.
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(shown), box->contentsRect().width())
        << r.box;
  }
}

// The area keeps the outline and hatching as a picture and draws the band over
// it: what it shows is always the whole drawing painted afresh.
TEST_F(SectionCalcWindowTest, TheDrawingAreaShowsTheDrawingAsTheBandMovesAfterARun) {
  window.show();
  // Paints the model's drawing into a new image and compares it with a grab of the area, pixel by
  // pixel. Both use RGB32, so a difference in format cannot count as a difference in colour. A new
  // QImage has undefined contents, so the comparison also depends on PaintDrawing filling the
  // background.
  const auto expectShown = [&](const char* when) {
    QImage expected(outline()->size(), QImage::Format_RGB32);
    PaintDrawing(window.model().drawing(), expected);
    const QImage shown = outline()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Counting the differences gives one assertion for each stage instead of one for each pixel.
    // With the area at 217 by 217, the loops compare 215 by 215 pixels.
    int differing = 0;
    for (int y = 1; y < expected.height() - 1; ++y) {  // inside the area's border
      for (int x = 1; x < expected.width() - 1; ++x)
        differing += shown.pixel(x, y) != expected.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << when;
  };
  // Sends a move that reports no pressed button. The band started by mousePress has to follow it
  // all the same, as the check for an active band below confirms.
  const auto move = [&](double x, double y) {
    const QPointF at(Pixel(x, y));
    QMouseEvent event(QEvent::MouseMove, at, outline()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(outline(), &event);
  };
  EnterRectangle();
  Click("runButton");
  expectShown("after the run");
  // A press without a release keeps the band alive, so the moves below stretch it from this point.
  QTest::mousePress(outline(), Qt::LeftButton, {}, Pixel(3, 3));
  // The band is moved out, back and then into the 4 by 2 rectangle, where (1, 1.5) lies. There it
  // crosses the hatching, so anything left over from an earlier position, or any hatching wiped
  // out with it, shows as differing pixels.
  for (const QPointF p : {QPointF(6, 5), QPointF(2, 7), QPointF(1, 1.5)}) {
    move(p.x(), p.y());
    // Without an active band the comparison would pass without testing anything, so the test stops
    // here if it has ended.
    ASSERT_TRUE(window.model().rubberBandActive());
    expectShown("with the band moved");
  }
  QTest::mouseRelease(outline(), Qt::LeftButton, {}, Pixel(1, 1.5));  // a new line
  expectShown("after the band became a line");
  Click("clearAllButton");
  expectShown("after Clear All");
}

TEST_F(SectionCalcWindowTest, ShiftOnTheDrawingAreaSwitchesOrthoMode) {
  window.show();
  QTest::keyPress(outline(), Qt::Key_Shift);
  EXPECT_TRUE(window.model().orthoMode());
  QTest::keyRelease(outline(), Qt::Key_Shift);
  EXPECT_FALSE(window.model().orthoMode());
  // A press with Shift held also snaps.
  QTest::mouseClick(outline(), Qt::LeftButton, {}, Pixel(1, 1));
  // No key event is sent for Shift this time; the mode has to come from the modifier carried by
  // the press. From (1, 1) to (6, 2) is 5 across and 1 up, so the line snaps to the horizontal and
  // keeps the first point's Y.
  QTest::mousePress(outline(), Qt::LeftButton, Qt::ShiftModifier, Pixel(6, 2));
  EXPECT_TRUE(window.model().orthoMode());
  QTest::mouseRelease(outline(), Qt::LeftButton, Qt::ShiftModifier, Pixel(6, 2));
  EXPECT_EQ(window.model().line(2).Y2, window.model().line(1).Y1) << "snapped horizontal";
}

TEST_F(SectionCalcWindowTest, ShiftReleasedAfterTheFocusLeftEndsOrthoMode) {
  window.show();
  window.activateWindow();
  // setFocus takes effect at once only in the active window. The test stops if activation does not
  // arrive, since the change of focus it is about would not happen.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  outline()->setFocus(Qt::MouseFocusReason);
  QTest::keyPress(outline(), Qt::Key_Shift);
  ASSERT_TRUE(window.model().orthoMode());
  // Shift+Tab: the focus moves on before Shift is let go.
  Find<QLineEdit>("x1Text")->setFocus(Qt::BacktabFocusReason);
  // The release goes to the text box, so the drawing area does not receive it. Ortho mode must end
  // even so, or the next line would still snap.
  QTest::keyRelease(Find<QLineEdit>("x1Text"), Qt::Key_Shift);
  EXPECT_FALSE(window.model().orthoMode());
  // The next line drawn without Shift is not snapped.
  QTest::mouseClick(outline(), Qt::LeftButton, {}, Pixel(1, 1));
  QTest::mouseClick(outline(), Qt::LeftButton, {}, Pixel(6, 2));
  ASSERT_EQ(window.model().lineCount(), 2);
  // These are the points that snap to the horizontal in the test above; here the line must keep
  // its rise from 1 to 2.
  EXPECT_NE(window.model().line(2).Y2, window.model().line(1).Y1);
}

TEST_F(SectionCalcWindowTest, SpaceOrEnterPressesTheFocusedButton) {
  window.show();
  struct Case {
    const char* button;
    Qt::Key key;
    int lines;  // lines in the outline afterwards
  };
  // Only X2 is filled in; the boxes left empty do not prevent the entry.
  TypeInto("x2Text", "4");
  // The cases share one window and must run in this order, as each count builds on the one before:
  // two entries make 1 and 2, closing makes 3, undo goes back to 2 and clearing ends at 0.
  // Key_Return is the main key and Key_Enter the one on the keypad.
  for (const Case& c : {Case{"enterButton", Qt::Key_Return, 1},
                        {"enterButton", Qt::Key_Space, 2},
                        {"closeLineButton", Qt::Key_Enter, 3},
                        {"undoButton", Qt::Key_Return, 2},
                        {"clearAllButton", Qt::Key_Space, 0}}) {
    QPushButton* button = Find<QPushButton>(c.button);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, c.key);
    EXPECT_EQ(window.model().lineCount(), c.lines) << c.button << " " << c.key;
    EXPECT_EQ(Find<QListWidget>("lineList")->count(), c.lines) << c.button << " " << c.key;
  }
}

TEST_F(SectionCalcWindowTest, ReturnInTheY2BoxEntersTheLine) {
  window.show();
  TypeInto("x1Text", "0");
  TypeInto("y1Text", "0");
  TypeInto("x2Text", "4");
  TypeInto("y2Text", "0");
  QLineEdit* y2 = Find<QLineEdit>("y2Text");
  y2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(y2, Qt::Key_Return);
  ASSERT_EQ(window.model().lineCount(), 1);
  // The widget's rows must equal the model's own entries, so a line entered from the keyboard
  // reaches both.
  EXPECT_EQ(Entries(Find<QListWidget>("lineList")), window.model().lineList().entries);
  TypeInto("x1Text", "4");
  TypeInto("x2Text", "4");
  TypeInto("y2Text", "6");
  QTest::keyClick(y2, Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(window.model().lineCount(), 2);
  // Return in another box enters nothing.
  QTest::keyClick(Find<QLineEdit>("x1Text"), Qt::Key_Return);
  EXPECT_EQ(window.model().lineCount(), 2);
}

TEST_F(SectionCalcWindowTest, LineListEntriesFitTheListWidth) {
  window.show();
  // Fills the outline to its limit with the longest text: signed coordinates of two digits, and a
  // three-digit number on the last line. From (10, -10) to (-10, 10) the length is the root of 20²
  // + 20², or 28.28.
  for (int i = 0; i < kMaxLines; ++i) EnterLine("10", "-10", "-10", "10");
  const QListWidget* list = Find<QListWidget>("lineList");
  ASSERT_EQ(list->count(), kMaxLines);
  const QString widest = list->item(kMaxLines - 1)->text();
  EXPECT_EQ(widest, "Line  100 ,(10.00,-10.00)-(-10.00,10.00) LEN = 28.28");
  // The viewport's width leaves out the frame and any vertical scroll bar in use, so it is the
  // room an entry really has.
  EXPECT_LE(list->fontMetrics().horizontalAdvance(widest), list->viewport()->width())
      << "no sideways scrolling";
}

TEST_F(SectionCalcWindowTest, MenusShowTheExplanationPrintAndHelp) {
  Find<QAction>("iterations")->trigger();
  ASSERT_EQ(services.messages.size(), 1u);
  // Only the first 30 characters are compared, so the rest of the explanation can be reworded
  // without breaking the test.
  EXPECT_EQ(services.messages[0].substr(0, 30), "The iterations, shown below ar");
  Find<QAction>("prt")->trigger();
  EXPECT_EQ(services.reports.size(), 1u);
  Find<QAction>("hlp")->trigger();
  ASSERT_EQ(services.helpCalls.size(), 1u);
  EXPECT_EQ(services.helpCalls[0],
            (test::HelpCall{test::HelpCall::Kind::Context, "QRVsw.HLP", 300}));
}

TEST_F(SectionCalcWindowTest, ActivationRedrawsTheOutlineAlone) {
  EnterRectangle();
  Click("runButton");
  ASSERT_EQ(window.model().drawing().items().size(), 10u);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
  // Activation leaves the four outline lines and drops the six items of hatching and axes, while
  // the 16 results stay in their list.
  EXPECT_EQ(window.model().drawing().items().size(), 4u);
  EXPECT_EQ(Find<QListWidget>("resultsList")->count(), 16) << "the results stay";
}

TEST_F(SectionCalcWindowTest, ComingBackFromAMessageBoxIsNoActivation) {
  EnterRectangle();
  Click("runButton");
  ASSERT_EQ(window.model().drawing().items().size(), 10u);
  QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
  {
    // The box is a modal child of the window and is opened with show(), because exec() would block
    // the test. The deactivation is sent while the box is up, and the box is destroyed at the end
    // of the block, before the window is activated again.
    QMessageBox box(QMessageBox::NoIcon, "QRV", "YOUR AREA IS 0!", QMessageBox::Ok, &window);
    box.setModal(true);
    box.show();  // as a message box of this window takes the focus
    QApplication::sendEvent(&window, &deactivate);
  }
  QApplication::sendEvent(&window, &activate);
  EXPECT_EQ(window.model().drawing().items().size(), 10u) << "hatching and axes stay";
  // Coming back from elsewhere is an activation.
  QApplication::sendEvent(&window, &deactivate);
  QApplication::sendEvent(&window, &activate);
  EXPECT_EQ(window.model().drawing().items().size(), 4u);
}

TEST(SectionCalcWindowClose, DoneClosesAndClearsTheWindow) {
  RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  auto* window = new SectionCalcWindow(context);
  // With this attribute off the object survives its own closing, so the test can still look at its
  // model afterwards. The test owns the window and deletes it at the end.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->show();
  window->findChild<QLineEdit*>("x2Text")->setText("3");
  QTest::mouseClick(window->findChild<QPushButton*>("enterButton"), Qt::LeftButton);
  ASSERT_EQ(window->model().lineCount(), 1);
  QTest::mouseClick(window->findChild<QPushButton*>("doneButton"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->model().lineCount(), 0);
  delete window;
}

TEST_F(SectionCalcWindowTest, ReportPrintsToARealPdf) {
  EnterRectangle();
  Click("runButton");
  Find<QAction>("prt")->trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  const std::string file = ::testing::TempDir() + "section_report.pdf";
  ASSERT_TRUE(PrintReportToPdf(services.reports.back(), QString::fromStdString(file)));
  const std::string text = test::PdfLines(file);
  // The text has already been read, so the file can go before the checks and does not stay behind
  // when one of them fails.
  std::remove(file.c_str());
  // For the 4 by 2 rectangle IX = 4 × 2³ / 12 = 2.67 and IY = 2 × 4³ / 12 = 10.67; the radii are
  // the roots of these over the area of 8. The centroid is expected as the window computes it at
  // its default iteration count, 2.01 and 1.01, slightly off the exact 2 and 1.
  for (const char* line :
       {"AREA = 8.00", "PERIMETER = 12.00", "IX = 2.67", "IY = 10.67", "SX left = 2.69",
        "SX right = 2.69", "SY top = 5.36", "SY bottom = 5.36", "Rx = 0.58", "Ry = 1.15",
        "COORD OF CG X = 2.01 Y = 1.01", "COORD OF LINES, (X1,Y1)-(X2,Y2)",
        "Line 1 ,(0.00,0.00)-(4.00,0.00) LEN = 4.00",
        "Line 4 ,(0.00,2.00)-(0.00,0.00) LEN = 2.00"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST_F(SectionCalcWindowTest, TheReportPreviewsAndExportsBesidePrint) {
  EnterRectangle();
  Click("runButton");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QApplication::processEvents();
  // Print is reached through its shortcut, not by triggering the action, so the single report
  // counted below also proves that the key works. That is why the window was activated first.
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  Find<QAction>("prtv")->trigger();
  // The answer must be queued before the export is triggered, because the export asks for a file
  // name at once.
  services.fileAnswers.push_back("/home/user/Documents/section-report.pdf");
  Find<QAction>("prtpdf")->trigger();
  EXPECT_EQ(Find<QAction>("prtv")->text(), "Print Pre&view");
  EXPECT_EQ(Find<QAction>("prtpdf")->text(), "Export P&DF...");
  EXPECT_EQ(Find<QAction>("prt")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  ASSERT_EQ(services.reports.size(), 1u);
  ASSERT_EQ(services.previews.size(), 1u);
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  EXPECT_EQ(services.reports[0].title(), "Section Prop. Calculator - section report");
  // Print, preview and export must carry the same lines; the printed report is the reference for
  // the other two.
  EXPECT_EQ(services.previews[0].Lines(), services.reports[0].Lines());
  EXPECT_EQ(services.pdfFiles[0].report.Lines(), services.reports[0].Lines());
  EXPECT_EQ(services.fileDialogs[0].folder, "/home/user/Documents/section-report.pdf");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("section.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.pdfFiles[0].report, pdf));
  EXPECT_EQ(test::FirstLineMissing(pdf.toStdString(), services.reports[0].Lines()), "");
}

TEST_F(SectionCalcWindowTest, ResultsCopyAsLabelAndValueColumns) {
  EnterRectangle();
  Click("runButton");
  QListWidget* results = Find<QListWidget>("resultsList");
  ASSERT_GE(results->count(), 2);
  test::ChooseFromContextMenu(results, "copyAll");
  ASSERT_EQ(services.clipboard.size(), 1u);
  const std::string& all = services.clipboard[0];
  EXPECT_EQ(all.substr(0, all.find('\n')), "AREA\t8.00");  // 4 x 2
  // Rows are separated by line breaks with none after the last, so 16 rows would have 15 breaks.
  // Each row has one tab, which takes the place of the " = " in the list.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), results->count() - 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), '\t'), results->count());
  EXPECT_EQ(all.find(" = "), std::string::npos);
}

}  // namespace
}  // namespace qrv
