#include "shapes/shape_selection_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "shape_browser_window_fixture.h"

namespace qrv {
namespace {

// The selection window, opened from the browser's Tables menu.
class ShapeSelectionWindowTest : public ShapeBrowserWindowTest {
 protected:
  ShapeSelectionWindowTest() {
    Action("selectShapes")->trigger();
    selection = window->selectionWindow();
  }
  template <class T>
  T* Pick(const char* name) const {
    return test::Find<T>(*selection, name);
  }
  QString Shown(const char* box) const { return Pick<QLabel>(box)->text(); }

  QPointer<ShapeSelectionWindow> selection;
};

TEST_F(ShapeSelectionWindowTest, OpensOnTheBrowsersTablesWithItsOwnTitleAndHelp) {
  ASSERT_TRUE(selection);
  EXPECT_TRUE(selection->isVisible());
  EXPECT_EQ(selection->windowTitle(), "Select Steel Shapes");
  EXPECT_EQ(Pick<QComboBox>("ListChoice")->count(), 15);
  EXPECT_EQ(Pick<QComboBox>("ListChoice")->currentText(), "W");
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")),
            (QStringList{"W12X26   AREA =  7.65", "W18X35   AREA =  10.3"}));
  EXPECT_EQ(Shown("Status"), "2 W shapes, lightest first.");
  EXPECT_EQ(Shown("Source"), QString::fromStdString("Tables from " + data.folder()));

  QTest::keyClick(selection, Qt::Key_F1);
  EXPECT_EQ(services.helpCalls,
            (std::vector<test::HelpCall>{{test::HelpCall::Kind::Context, "QRVsw.HLP", 302}}));

  // Opening it again brings the same window forward.
  Action("selectShapes")->trigger();
  EXPECT_EQ(window->selectionWindow(), selection);
}

TEST_F(ShapeSelectionWindowTest, EveryBoxIsNamedForScreenReaders) {
  // The list choice is read with its label, "List:", whose buddy it is.
  EXPECT_EQ(Pick<QLabel>("ListLabel")->buddy(), Pick<QComboBox>("ListChoice"));
  EXPECT_EQ(test::AccessibleName(Pick<QLineEdit>("Minimum13")), "Zx at least");
  EXPECT_EQ(test::AccessibleName(Pick<QLineEdit>("Maximum2")), "D at most");
  EXPECT_EQ(test::AccessibleName(Pick<QListWidget>("Results")), "Shapes, lightest first");
  EXPECT_EQ(test::AccessibleDescription(Pick<QLabel>("Status")), "Selection");
  // Pipes have eight properties: the other rows are hidden.
  Pick<QComboBox>("ListChoice")->setCurrentIndex(10);
  EXPECT_EQ(Pick<QComboBox>("ListChoice")->currentText(), "Pipe STD");
  EXPECT_EQ(Pick<QLabel>("PropertyName6")->text(), "I");
  EXPECT_EQ(test::AccessibleName(Pick<QLineEdit>("Minimum6")), "I at least");
  EXPECT_FALSE(Pick<QLineEdit>("Minimum9")->isVisible());
  EXPECT_EQ(Shown("Status"), QString::fromStdString(data.path("PIPE.CSV") + ": File not found."));
}

TEST_F(ShapeSelectionWindowTest, TheListFollowsTheTypingAndAPickShowsInTheBrowser) {
  test::TypeOver(Pick<QLineEdit>("Minimum13"), "4");  // Zx at least 4: both
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")).size(), 2);
  QTest::keyClicks(Pick<QLineEdit>("Minimum13"), "0");  // Zx at least 40: W18X35 alone
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")),
            QStringList{"W18X35   AREA =  10.3   Zx =  66.5"});
  EXPECT_EQ(Shown("Status"), "1 W shape meets these requirements.");
  test::TypeOver(Pick<QLineEdit>("Maximum13"), "30");
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")), QStringList{});
  EXPECT_EQ(Shown("Status"), "No shape can meet these: Zx at least 40 is more than Zx at most 30.");
  Pick<QLineEdit>("Maximum13")->selectAll();
  QTest::keyClick(Pick<QLineEdit>("Maximum13"), Qt::Key_Backspace);
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")).size(), 1);

  test::ClickRow(Pick<QListWidget>("Results"), 0);
  EXPECT_EQ(Pick<QListWidget>("Results")->currentRow(), 0) << "the pick stays selected";
  EXPECT_EQ(window->model().list(1).selected, 2);
  EXPECT_EQ(Find<QListWidget>("List1")->currentRow(), 2);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W18X35");
  EXPECT_EQ(state.selectedShape.ix, 510.0f);
  QTest::mouseClick(Find<QPushButton>("Done"), Qt::LeftButton);
  EXPECT_TRUE(state.shapeReady);
}

// "1OO" (letters O) and "abc" are no numbers: marked, and not used (never
// read as 1 or 0, which would let every shape meet them).
TEST_F(ShapeSelectionWindowTest, ATextThatIsNotANumberIsMarkedAndNotUsed) {
  QLineEdit* zx = Pick<QLineEdit>("Minimum13");
  test::TypeOver(zx, "40");
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")).size(), 1);
  EXPECT_EQ(zx->toolTip(), "");
  for (const char* text : {"1OO", "abc"}) {
    test::TypeOver(zx, text);
    EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")).size(), 2) << text;
    EXPECT_EQ(Shown("Status"), "2 W shapes, lightest first.") << text;
    EXPECT_EQ(zx->toolTip(), "not a number: not used") << text;
    EXPECT_EQ(test::AccessibleDescription(zx), "not a number: not used") << text;
    EXPECT_NE(zx->findChild<QAction*>("numberMark"), nullptr) << text;
  }
  test::TypeOver(zx, "40");
  EXPECT_EQ(zx->findChild<QAction*>("numberMark"), nullptr);
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")).size(), 1);
}

TEST_F(ShapeSelectionWindowTest, TheKeyboardReachesTheListTheBoxesAndTheResults) {
  const QStringList stops = test::TabStops(*selection, 3);
  EXPECT_EQ(stops, (QStringList{"ListChoice", "Minimum1", "Maximum1", "Minimum2"}));
  Pick<QListWidget>("Results")->setFocus();
  // As in the browser's lists: Space picks the entry under the focus.
  QTest::keyClick(Pick<QListWidget>("Results"), Qt::Key_Space);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W12X26");
  QTest::keyClick(Pick<QListWidget>("Results"), Qt::Key_Down);
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W18X35");
  EXPECT_EQ(Pick<QListWidget>("Results")->currentRow(), 1);
}

TEST_F(ShapeSelectionWindowTest, AnImportShowsAtOnceInBothWindows) {
  const std::string csv =
      data.Write("db.csv",
                 "\xEF\xBB\xBFType,AISC_Manual_Label,A,d,tw,bf,tf,Ix,Sx,rx,Iy,Sy,ry,Zx,Zy\n"
                 "W,W8X31,9.77,8.56,0.305,8.56,0.465,118,29.4,3.71,39.7,9.92,2.16,32.5,15.1\n");
  services.fileAnswers = {csv, data.folder() + "imported/"};
  Action("importShapes")->trigger();
  EXPECT_EQ(test::Entries(Find<QListWidget>("List1")), (QStringList{" ", "W8X31"}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(services.messages[0].starts_with("Imported 1 shape from " + csv))
      << services.messages[0];
  EXPECT_EQ(test::Entries(Pick<QListWidget>("Results")), QStringList{"W8X31   AREA =  9.77"});
  EXPECT_EQ(Shown("Source"), QString::fromStdString("Tables from " + data.folder() + "imported/"));
}

TEST_F(ShapeSelectionWindowTest, ClosesWithTheBrowser) {
  ASSERT_TRUE(selection);
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(selection && selection->isVisible());
}

// Where the data folder holds the published properties, Select by
// properties selects over them: a table, lightest first by W, sorted by a
// header click, a text that is not a number marked and not used.
TEST_F(ShapeBrowserWindowTest, TheSelectionOverPublishedPropertiesIsATable) {
  data.Write("PROPERTIES.CSV",
             "QUORVANE PUBLISHED PROPERTIES,1\nUS,3,W,A,Zx\nMETRIC,3,W,A,Zx\n"
             "W,W18X35,W460X52,35.0,10.3,66.5,52.0,6650,1090\n"
             "W,W12X26,W310X38.7,26.0,7.65,37.2,38.7,4940,610\n");
  services.settings.erase("shapes/unitSystem");
  Action("selectShapes")->trigger();
  PublishedSelectionWindow* selection = window->publishedSelectionWindow();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(window->selectionWindow(), nullptr);
  EXPECT_EQ(selection->windowTitle(), "Select Steel Shapes");
  auto* results = test::Find<QTableView>(*selection, "Results");
  const auto cell = [&](int row, int column) {
    return results->model()->index(row, column).data().toString();
  };
  ASSERT_EQ(results->model()->rowCount(), 2);
  EXPECT_EQ(cell(0, 0), "W12X26") << "lightest first";
  EXPECT_EQ(results->model()->headerData(1, Qt::Horizontal).toString(), "W (lb/ft)");

  auto* property = test::Find<QComboBox>(*selection, "Property1");
  property->setCurrentIndex(3);  // (none), W, A, Zx
  emit property->activated(3);
  QLineEdit* minimum = test::Find<QLineEdit>(*selection, "Minimum1");
  test::TypeOver(minimum, "40");
  ASSERT_EQ(results->model()->rowCount(), 1);
  EXPECT_EQ(cell(0, 2), "66.5");
  EXPECT_EQ(results->model()->headerData(2, Qt::Horizontal).toString(), "Zx (in³)");
  test::TypeOver(minimum, "4O");
  EXPECT_EQ(results->model()->rowCount(), 2) << "not a number: not used";
  EXPECT_EQ(minimum->toolTip(), "not a number: not used");
  EXPECT_EQ(test::AccessibleName(minimum), "Zx (in³) at least");

  // A header click sorts by that column (numbers as numbers), again the other way.
  QTest::mouseClick(results->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(results->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
  const QString first = cell(0, 0);
  QTest::mouseClick(results->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(results->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
  EXPECT_NE(cell(0, 0), first);

  results->setFocus();
  QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(services.clipboard.empty());
  // The whole table as shown (sorted), with its header; Zx, not used, has no column.
  EXPECT_EQ(services.clipboard.back(),
            "Shape\tW (lb/ft)\n" + cell(0, 0).toStdString() + "\t" + cell(0, 1).toStdString() +
                "\n" + cell(1, 0).toStdString() + "\t" + cell(1, 1).toStdString() + "\n");

  // A pick shows in the browser.
  test::TypeOver(minimum, "");
  results->sortByColumn(-1, Qt::AscendingOrder);
  const QRect row = results->visualRect(results->model()->index(1, 0));
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W18X35");
}

// A double angle, a round HSS or a schedule pipe, which the browser has no
// list of, opens in All Properties; a shape the browser lists shows in the
// browser, and All Properties follows the browser again.
TEST_F(ShapeBrowserWindowTest, APickTheBrowserHasNoListOfOpensInAllProperties) {
  data.Write("PROPERTIES.CSV",
             "QUORVANE PUBLISHED PROPERTIES,1\nUS,3,W,A,OD\nMETRIC,3,W,A,OD\n"
             "W,W12X26,W310X38.7,26.0,7.65,,38.7,4940,\n"
             "W,W18X35,W460X52,35.0,10.3,,52.0,6650,\n"
             "2L,2L4X4X1/4,2L102X102X6.4,13.2,3.88,,19.6,2500,\n"
             "HSS,HSS6.000X0.250,HSS152.4X6.4,15.0,4.22,6.000,22.3,2720,152\n"
             "PIPE,Pipe2SCH40,Pipe2SCH40,3.66,1.02,2.38,5.45,658,60.3\n");
  services.settings.erase("shapes/unitSystem");
  QTest::mouseClick(Find<QToolButton>("FamilyW"), Qt::LeftButton);
  ClickRow("List1", 1);  // W12X26 in the browser
  Action("selectShapes")->trigger();
  PublishedSelectionWindow* selection = window->publishedSelectionWindow();
  ASSERT_NE(selection, nullptr);
  auto* group = test::Find<QComboBox>(*selection, "GroupChoice");
  auto* results = test::Find<QTableView>(*selection, "Results");
  const auto pick = [&](const char* groupName) {
    group->setCurrentText(groupName);
    ASSERT_GE(results->model()->rowCount(), 1) << groupName;
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualRect(results->model()->index(0, 0)).center());
  };
  const auto allShows = [&]() -> QString {
    AllPropertiesWindow* all = window->allPropertiesWindow();
    return all && all->isVisible() ? test::Find<QLabel>(*all, "Shape")->text() : QString();
  };
  for (const auto& [groupName, caption] : {std::pair{"2L", "2L4X4X1/4 (2L102X102X6.4)"},
                                           std::pair{"HSS round", "HSS6.000X0.250 (HSS152.4X6.4)"},
                                           std::pair{"PIPE", "Pipe2SCH40 (Pipe2SCH40)"}}) {
    pick(groupName);
    EXPECT_EQ(allShows(), caption) << groupName;
    EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W12X26")
        << groupName << ": the browser keeps its shape";
  }
  EXPECT_TRUE(services.messages.empty()) << services.messages.front();
  // The browser drawing itself again leaves the picked shape shown ...
  Action("fnt")->trigger();
  EXPECT_EQ(allShows(), "Pipe2SCH40 (Pipe2SCH40)");
  // ... until it shows another shape; a W goes to the browser.
  ClickRow("List1", 2);
  EXPECT_EQ(allShows(), "W18X35 (W460X52)");
  pick("W");
  EXPECT_EQ(Find<QGroupBox>("PropertyPanel")->title(), "W12X26");
  EXPECT_EQ(allShows(), "W12X26 (W310X38.7)");
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace qrv
