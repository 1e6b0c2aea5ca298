/*
 * Drives the shown window with simulated mouse and key events, then checks its controls, their
 * accessible texts and the calls recorded in services. The window has two independent halves: a
 * click in a category list (List1, List3) fills the material list beside it (List2, List4), and a
 * click on a material writes its weight to a label (Label3, Label4). Command3D1 and Command3D2
 * append category, material and weight to the shared List5, which Command3D3 empties. Tests queue
 * dialog answers in services before triggering an action and read the recorded calls afterwards.
 */
#include "reference/material_weights_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <QTemporaryDir>
#include "common/qt/report_printer.h"
#include "support/pdf_text.h"
#include "support/window_test_support.h"

namespace qrv {
namespace {

class MaterialWeightsWindowTest : public test::WindowTest<MaterialWeightsWindow> {
 protected:
  // Clicks, focus and row geometry need a window that is on screen. A fatal failure in SetUp makes
  // gtest skip the test body, so no test runs against a window that was not exposed.
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST_F(MaterialWeightsWindowTest, ControlsCarryTheirCaptionsAndNames) {
  EXPECT_EQ(window.windowTitle(), "Material Weight Estimate for Design");
  EXPECT_EQ(window.client()->size(), QSize(503, 374));
  const std::pair<const char*, const char*> panels[] = {{"Panel3D1", "General Material"},
                                                        {"Panel3D2", "Weight lb/cf"},
                                                        {"Panel3D3", "Building Materials"},
                                                        {"Panel3D4", "Weight lb/sf"}};
  for (const auto& [name, title] : panels) {
    auto* panel = Find<QGroupBox>(name);
    EXPECT_EQ(panel->title(), title);
    // A screen reader names a panel inside a panel by its own caption.
    EXPECT_EQ(test::AccessibleName(panel), title) << name;
  }
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "Category"}, {"Label2", "Material"},   {"Label6", "Category"},
      {"Label5", "Material"}, {"Label7", "Print List"}, {"Label3", ""},
      {"Label4", ""}};
  for (const auto& [name, text] : labels) EXPECT_EQ(Text(name), text) << name;
  const std::pair<const char*, const char*> buttons[] = {{"Command3D1", "Add to Print List"},
                                                         {"Command3D2", "Add to Print List"},
                                                         {"Command3D3", "Clear Print List"}};
  for (const auto& [name, caption] : buttons) EXPECT_EQ(Find<QPushButton>(name)->text(), caption);
  EXPECT_EQ(Entries("List1").size(), 18);
  // Nothing has been clicked yet, so these are the materials that belong to the blank first
  // category.
  EXPECT_EQ(Entries("List2"), (QStringList{"", "Granite, Syenite, Gneiss", "Limestone, Marble",
                                           "Sandstone, Bluestone"}));
  EXPECT_EQ(Entries("List3"),
            (QStringList{"", "Ceilings", "Floors", "Roofs", "Partitions", "Walls"}));
  EXPECT_EQ(Entries("List4").size(), 7);
  EXPECT_TRUE(Entries("List5").isEmpty());
  EXPECT_EQ(Find<QListWidget>("List2")->accessibleName(), "Material");
  // The label shows a bare value, so its description repeats the panel caption to supply the unit.
  EXPECT_EQ(Find<QLabel>("Label4")->accessibleDescription(), "Weight lb/sf");
}

TEST_F(MaterialWeightsWindowTest, ClicksShowWeightsAndFillThePrintList) {
  ClickRow("List1", 13);  // Metals / Ores
  EXPECT_EQ(Entries("List2").size(), 33);
  ClickRow("List2", 18);  // Lead
  EXPECT_EQ(Text("Label3"), "710.0000");
  // The spoken name must be the weight itself; a fixed caption set as the accessible name would
  // replace the number.
  QAccessibleInterface* weight = QAccessible::queryAccessibleInterface(Find<QLabel>("Label3"));
  ASSERT_NE(weight, nullptr);
  EXPECT_EQ(weight->text(QAccessible::Name), "710.0000");
  Click("Command3D1");

  ClickRow("List3", 2);  // Floors
  ClickRow("List4", 1);  // Steel deck
  // A weight may be a word instead of a number. It goes into the print line as it stands, with the
  // unit still added.
  EXPECT_EQ(Text("Label4"), "VARIES");
  Click("Command3D2");
  EXPECT_EQ(Entries("List5"), (QStringList{"Metals / Ores, Lead wt = 710.0000 lb/cf",
                                           "Floors, Steel deck wt = VARIES lb/sf"}));

  ClickRow("List1", 14);  // a new category blanks the weight
  EXPECT_EQ(Text("Label3"), "");
  EXPECT_TRUE(Find<QListWidget>("List2")->selectedItems().isEmpty());
  // The click in List1 leaves the other half alone: Label4 keeps the weight chosen through List3
  // and List4.
  EXPECT_EQ(Text("Label4"), "VARIES");

  Click("Command3D3");
  EXPECT_TRUE(Entries("List5").isEmpty());
}

// A click on the category already chosen is a category click: the material
// list is filled afresh and the weight waits for a material click.
TEST_F(MaterialWeightsWindowTest, AClickOnTheChosenCategoryRefillsItsMaterials) {
  ClickRow("List1", 13);  // Metals / Ores
  ClickRow("List2", 18);  // Lead
  // Without a weight on show here, the check for a blank label after the next click would prove
  // nothing.
  ASSERT_EQ(Text("Label3"), "710.0000");
  // The current row does not change on this click, so a handler tied to row changes alone would
  // miss it.
  ClickRow("List1", 13);
  EXPECT_EQ(Text("Label3"), "");
  EXPECT_TRUE(Find<QListWidget>("List2")->selectedItems().isEmpty());
  // Still 33 and not 66: the refill replaces the old entries instead of appending to them.
  EXPECT_EQ(Entries("List2").size(), 33);
  ClickRow("List2", 18);  // and a click on the chosen material shows its weight again
  ClickRow("List2", 18);
  EXPECT_EQ(Text("Label3"), "710.0000");
}

TEST_F(MaterialWeightsWindowTest, BlankEntriesAreReadAsBlankAfterARefill) {
  // These two clicks refill List2 and List4, so their blank rows are checked on newly made items;
  // List1 and List3 keep the rows they had.
  ClickRow("List1", 13);
  ClickRow("List3", 0);
  for (const char* name : {"List1", "List2", "List3", "List4"}) {
    QAccessibleInterface* blank =
        QAccessible::queryAccessibleInterface(Find<QListWidget>(name))->child(0);
    ASSERT_NE(blank, nullptr) << name;
    EXPECT_EQ(blank->text(QAccessible::Name), "blank") << name;
  }
}

TEST_F(MaterialWeightsWindowTest, TheListsKeepFiveRowsAndShowAWideEntryInATooltip) {
  // Sums what the row checks return over the material lists of each category and the two category
  // lists. The total must exceed 0, otherwise the tooltip half of the test would have met no wide
  // entry and passed without testing anything.
  int wide = 0;
  for (int category = 0; category < List("List1")->count(); ++category) {
    ClickRow("List1", category);
    wide += test::ExpectDesignedRows(List("List2"), 5);
  }
  for (int category = 0; category < List("List3")->count(); ++category) {
    ClickRow("List3", category);
    wide += test::ExpectDesignedRows(List("List4"), 5);
  }
  wide += test::ExpectDesignedRows(List("List1"), 5) + test::ExpectDesignedRows(List("List3"), 5);
  EXPECT_GT(wide, 0) << "no entry wider than its list";
}

TEST_F(MaterialWeightsWindowTest, EnterPressesTheFocusedButton) {
  // No category is clicked first, so the category part of the print line is empty and the line
  // begins with a comma.
  ClickRow("List2", 1);
  auto* add = Find<QPushButton>("Command3D1");
  add->setFocus();
  QTest::keyClick(add, Qt::Key_Return);
  EXPECT_EQ(Entries("List5"), QStringList{", Granite, Syenite, Gneiss wt = 165.0000 lb/cf"});
  auto* clear = Find<QPushButton>("Command3D3");
  clear->setFocus();
  QTest::keyClick(clear, Qt::Key_Return);
  EXPECT_TRUE(Entries("List5").isEmpty());
}

// Eight Tab presses give nine names, the starting control included. The ninth is List1 again,
// which shows that the ring closes after eight stops.
TEST_F(MaterialWeightsWindowTest, TabFollowsTheLayout) {
  EXPECT_EQ(TabStops(8), (QStringList{"List1", "List2", "Command3D1", "List3", "List4",
                                      "Command3D2", "List5", "Command3D3", "List1"}));
}

TEST_F(MaterialWeightsWindowTest, F1OpensTheHelpTopic) {
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(services.helpCalls.size(), 1u);
  EXPECT_EQ(services.helpCalls[0].context, 1100);
}

TEST_F(MaterialWeightsWindowTest, ThePrintListExportsAPdfHoldingItsLines) {
  ClickRow("List1", 13);  // Metals / Ores
  ClickRow("List2", 18);  // Lead
  Click("Command3D1");
  QTemporaryDir dir;
  // The folder ends in a slash because the proposed file name is joined straight onto it, as the
  // folder check below shows.
  services.documentsFolder = dir.path().toStdString() + "/";
  services.fileAnswers.push_back(dir.filePath("weights.pdf").toStdString());
  Find<QAction>("prtpdf")->trigger();
  ASSERT_EQ(services.pdfFiles.size(), 1u);
  const std::vector<std::string> lines{"Material Weight Estimate for Design", "",
                                       "\tMetals / Ores, Lead wt = 710.0000 lb/cf"};
  EXPECT_EQ(services.pdfFiles[0].report.Lines(), lines);
  EXPECT_EQ(services.fileDialogs[0].folder,
            dir.filePath("material-weights-print-list.pdf").toStdString());
  const QString pdf = QString::fromStdString(services.pdfFiles[0].path);
  // The recorded export holds a report and a path. The test writes the PDF itself here, since the
  // text check that follows reads that file.
  ASSERT_TRUE(PrintReportToPdf(services.pdfFiles[0].report, pdf));
  EXPECT_EQ(test::FirstLineMissing(pdf.toStdString(), lines), "");
  // The next export starts where this one went.
  Find<QAction>("prtpdf")->trigger();
  ASSERT_EQ(services.fileDialogs.size(), 2u);
  // The folder carries over but the chosen name does not: the proposal is the default name again,
  // not weights.pdf.
  EXPECT_EQ(services.fileDialogs[1].folder,
            dir.filePath("material-weights-print-list.pdf").toStdString());
}

TEST_F(MaterialWeightsWindowTest, AnEmptyPrintListPreviewsItsHeadingAndTheWeightsCopy) {
  Find<QAction>("prtv")->trigger();
  ASSERT_EQ(services.previews.size(), 1u);
  EXPECT_EQ(services.previews[0].Lines(),
            (std::vector<std::string>{"Material Weight Estimate for Design", ""}));
  ClickRow("List1", 13);
  ClickRow("List2", 18);
  test::ChooseFromContextMenu(Find<QLabel>("Label3"), "copy");
  QListWidget* materials = Find<QListWidget>("List2");
  materials->setFocus();
  // Ctrl+C goes to the focused list and copies the selected entry's text, "Lead", without its
  // weight. The label above was copied through its context menu, so the clipboard record holds the
  // two texts in that order.
  QTest::keyClick(materials, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(services.clipboard.size(), 2u);
  EXPECT_EQ(services.clipboard[0], "710.0000");
  EXPECT_EQ(services.clipboard[1], "Lead");
}

}  // namespace
}  // namespace qrv
