#include "section_calc/section_builder_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/qt/report_printer.h"
#include "section_calc/section_calc_window.h"
#include "section_calc/section_dxf.h"
#include "support/pdf_text.h"
#include "support/recording_services.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

using test::Get;

class SectionBuilderWindowTest : public ::testing::Test {
 protected:
  SectionBuilderWindowTest() : window(new SectionBuilderWindow(context)) { window->show(); }
  ~SectionBuilderWindowTest() override { delete window.data(); }

  void Click(const char* button) {
    QTest::mouseClick(&Get<QPushButton>(*window, button), Qt::LeftButton);
  }
  void TypeInto(const char* box, const QString& text) {
    QLineEdit& edit = Get<QLineEdit>(*window, box);
    edit.setFocus();
    test::TypeOver(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);  // ends the editing
  }
  // The shown value of the figure with this caption.
  QString Figure(const char* caption) {
    QTableWidget& table = Get<QTableWidget>(*window, "builderFigures");
    for (int r = 0; r < table.rowCount(); ++r) {
      if (table.item(r, 0)->text() == caption) return table.item(r, 1)->text();
    }
    return "(no row)";
  }
  QListWidget& Parts() { return Get<QListWidget>(*window, "partsList"); }
  std::string Temp(const char* name) { return ::testing::TempDir() + name; }

  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  QPointer<SectionBuilderWindow> window;
};

TEST_F(SectionBuilderWindowTest, AddedAndEditedPartsReachTheFiguresAndUndo) {
  EXPECT_EQ(window->windowTitle(), "Section Builder");
  Click("addPlate");  // 12 × 1
  ASSERT_EQ(Parts().count(), 1);
  EXPECT_EQ(Parts().item(0)->text(), "1. Plate 12 × 1 at (0, 0)");
  EXPECT_EQ(Figure("Area"), "12.0000");
  EXPECT_EQ(window->windowTitle(), "Section Builder *");
  TypeInto("partThickness", "2");
  EXPECT_EQ(Figure("Area"), "24.0000");
  EXPECT_EQ(Figure("Ix, about the centroid"), "8.00000");  // 12 · 2³ / 12
  Click("addCircle");                                      // diameter 2 at (0, 0), then a hole
  Get<QCheckBox>(*window, "partHole").click();
  EXPECT_EQ(Parts().item(1)->text(), "2. Hole: circle ⌀ 2 at (0, 0)");
  EXPECT_EQ(Figure("Area"), "20.8584");  // 24 − π

  QUndoStack* undo = window->undoStack();
  undo->undo();  // the hole: the circle is material again, inside the plate
  EXPECT_EQ(Parts().item(1)->text(), "2. Circle ⌀ 2 at (0, 0)");
  EXPECT_EQ(Figure("Area"), "24.0000");
  undo->undo();  // the circle
  EXPECT_EQ(Parts().count(), 1);
  undo->undo();  // the thickness
  EXPECT_EQ(Figure("Area"), "12.0000");
  undo->redo();
  EXPECT_EQ(Figure("Area"), "24.0000");
}

TEST_F(SectionBuilderWindowTest, ATextThatIsNotANumberIsMarkedAndNotUsed) {
  Click("addPlate");
  QLineEdit& width = Get<QLineEdit>(*window, "partWidth");
  TypeInto("partWidth", "1O");
  EXPECT_EQ(Figure("Area"), "12.0000");  // still 12 × 1
  EXPECT_EQ(test::AccessibleDescription(&width), "not a number: not used");
  EXPECT_EQ(window->undoStack()->count(), 1);  // only the added plate
  TypeInto("partWidth", "10");
  EXPECT_EQ(Figure("Area"), "10.0000");
  EXPECT_EQ(test::AccessibleDescription(&width), "");
}

TEST_F(SectionBuilderWindowTest, DuplicateMoveAndDeleteEachUndo) {
  Click("addPlate");
  TypeInto("partY", "5");
  Click("addCircle");
  ASSERT_EQ(Parts().count(), 2);
  Click("moveUp");
  EXPECT_TRUE(Parts().item(0)->text().contains("ircle")) << Parts().item(0)->text().toStdString();
  Click("duplicatePart");
  EXPECT_EQ(Parts().count(), 3);
  EXPECT_EQ(Parts().currentRow(), 1);
  Click("deletePart");
  Click("deletePart");
  ASSERT_EQ(Parts().count(), 1);
  EXPECT_TRUE(Parts().item(0)->text().contains("ircle"));
  while (window->undoStack()->canUndo()) window->undoStack()->undo();
  EXPECT_EQ(Parts().count(), 0);
  EXPECT_EQ(Get<QLabel>(*window, "builderNote").text(),
            "No parts yet: add a plate, a polygon, a circle or a shape.");
}

TEST_F(SectionBuilderWindowTest, SaveOpenRecentAndUnsavedChangesOnClose) {
  const std::string path = Temp("builder-window.json");
  std::remove(path.c_str());
  Click("addPlate");
  services.fileAnswers.push_back(path);
  Get<QAction>(*window, "saveSection").trigger();
  EXPECT_EQ(window->windowTitle(), "Section Builder - builder-window.json");
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"plate\""), std::string::npos) << text;
  EXPECT_EQ(window->document().RecentFiles(), std::vector<std::string>{path});

  Get<QAction>(*window, "newSection").trigger();  // nothing unsaved: no question
  EXPECT_TRUE(services.questions.empty());
  EXPECT_EQ(Parts().count(), 0);
  services.fileAnswers.push_back(path);
  Get<QAction>(*window, "openSection").trigger();
  EXPECT_EQ(Parts().count(), 1);
  EXPECT_FALSE(window->undoStack()->canUndo());

  // Unsaved changes: Yes saves them into the file, and the window closes.
  Click("addCircle");
  services.yesNoAnswers = {true};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(services.questions.back(), "Save the changes to builder-window.json?");
  std::ifstream again(path);
  const std::string saved((std::istreambuf_iterator<char>(again)),
                          std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("\"circle\""), std::string::npos) << saved;
  std::remove(path.c_str());
}

TEST_F(SectionBuilderWindowTest, CancellingTheSaveOfANewSectionKeepsTheWindowOpen) {
  Click("addPlate");
  services.yesNoAnswers = {true};  // save, but the save dialog is cancelled
  EXPECT_FALSE(window->close());
  EXPECT_EQ(services.questions.back(), "Save the changes to the new section?");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Parts().count(), 1);
  services.yesNoAnswers = {false};  // No: discarded
  EXPECT_TRUE(window->close());
}

TEST_F(SectionBuilderWindowTest, AFileThatCannotBeReadKeepsThePartsAndSaysWhy) {
  Click("addPlate");
  const std::string path = Temp("builder-bad.json");
  std::ofstream(path) << "{\"parts\": [{\"plate\": {\"width\": 0}}]}";
  services.yesNoAnswers = {false};
  services.fileAnswers.push_back(path);
  Get<QAction>(*window, "openSection").trigger();
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back(), path + ": part 1 (plate): \"thickness\" is missing.");
  EXPECT_EQ(Parts().count(), 1);
  std::remove(path.c_str());
  window->document().builder().SetParts({});  // nothing left to ask about
}

TEST_F(SectionBuilderWindowTest, TheReportHasTheDrawingAndEveryFigure) {
  Click("addPlate");
  Get<QAction>(*window, "prtt").trigger();
  ASSERT_EQ(services.reports.size(), 1u);
  const std::vector<std::string> lines = services.LastReportLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Area = 12.0000 in²"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Zx (plastic) = 3.00000 in³"), lines.end());
  int drawn = 0;
  for (const ReportStep& step : services.reports.back().steps()) {
    drawn += step.kind == ReportStep::Kind::DrawLine ? 1 : 0;
  }
  EXPECT_EQ(drawn, 4 + 2);  // the plate's sides and the centroid's cross
  const std::string file = Temp("builder-report.pdf");
  ASSERT_TRUE(PrintReportToPdf(services.reports.back(), QString::fromStdString(file)));
  EXPECT_EQ(
      test::FirstLineMissing(file, {"SECTION BUILDER", "1. Plate 12 × 1 at (0, 0)",
                                    "Area = 12.0000 in²", "Ip = Ix + Iy (polar) = 145.000 in⁴"}),
      "");
  std::remove(file.c_str());
  window->document().builder().SetParts({});
}

TEST_F(SectionBuilderWindowTest, DxfWithoutAUnitIsAskedForAndExportedInInches) {
  // A 100 × 50 rectangle with no $INSUNITS; the user says millimetres.
  const std::string in = Temp("builder-in.dxf"), out = Temp("builder-out.dxf");
  std::ofstream(in) << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n"
                       "10\n0\n20\n0\n10\n100\n20\n0\n10\n100\n20\n50\n10\n0\n20\n50\n"
                       "0\nENDSEC\n0\nEOF\n";
  services.fileAnswers.push_back(in);
  services.inputAnswers = {std::string("furlongs"), std::string("mm")};
  Get<QAction>(*window, "importDxf").trigger();
  ASSERT_EQ(services.inputBoxes.size(), 2u);  // asked again after a unit it does not know
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"\"furlongs\" is not one of in, ft, mm, cm or m."});
  ASSERT_EQ(Parts().count(), 1);
  const double area = 5000 / (25.4 * 25.4);
  EXPECT_NEAR(window->document().builder().built().figures->area, area, 1e-12 * area);
  window->undoStack()->undo();  // the import is one step
  EXPECT_EQ(Parts().count(), 0);
  window->undoStack()->redo();

  services.fileAnswers.push_back(out);
  Get<QAction>(*window, "exportDxf").trigger();
  std::string error;
  std::ifstream written(out);
  const std::string text((std::istreambuf_iterator<char>(written)),
                         std::istreambuf_iterator<char>());
  const auto back = ReadSectionDxf(text, out, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->inchesPerUnit, 1.0);
  EXPECT_NEAR(BuildSection(back->parts, nullptr).figures->area, area, 1e-9 * area);
  std::remove(in.c_str());
  std::remove(out.c_str());
  window->document().builder().SetParts({});
}

TEST_F(SectionBuilderWindowTest, ScreenReadersFindEveryControlByName) {
  Click("addPlate");
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) ||
                         qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QListWidget*>(w) || qobject_cast<QTableWidget*>(w);
    if (!control || w->objectName().startsWith("qt_")) continue;
    EXPECT_FALSE(test::AccessibleName(w).isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(test::AccessibleName(&Get<QLineEdit>(*window, "partWidth")), "Width (in)");
  EXPECT_EQ(test::AccessibleName(&Get<QWidget>(*window, "sectionDrawing")), "Section drawing");
  window->document().builder().SetParts({});
}

TEST_F(SectionBuilderWindowTest, F1OpensItsTopicAndTheCalculatorOpensTheWindow) {
  QTest::keyClick(window, Qt::Key_F1);
  ASSERT_FALSE(services.helpCalls.empty());
  EXPECT_EQ(services.helpCalls.back().context, kSectionBuilderHelpContext);
  delete window.data();
  auto* calc = new SectionCalcWindow(context);
  Get<QAction>(*calc, "sectionBuilder").trigger();
  SectionBuilderWindow* opened = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<SectionBuilderWindow*>(w)) opened = b;
  }
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_EQ(ShowSectionBuilder(context), opened);  // one window
  EXPECT_TRUE(CloseSectionBuilder());
  delete calc;
}

}  // namespace
}  // namespace qrv
