// Select Steel Shapes over the published properties: the table view reads
// its cells from the model row by row and follows it by the rows that come
// and go. Whatever the steps, it shows the rows a plain pass over the whole
// table gives (every shape tested, sorted by weight, every cell formatted),
// in the same order and with the same texts, and copies them as such.

#include "shapes/published_selection_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "shapes/shape_import.h"
#include "shapes/text_table_model.h"
#include "support/published_database.h"
#include "support/window_test_support.h"
#include "temp_folder.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

// Invented shapes of several types: equal weights (W), fractions as the
// database writes them (T), values that do not apply (blank), and the kinds
// of HSS told apart by Ht, B and OD.
std::string Fixture(const std::string& lightW = "40.0") {
  PublishedTable table;
  table.usNames = {"W", "A", "Zx", "T", "Ht", "B", "OD"};
  table.metricNames = {"W", "A", "Zx", "T", "Ht", "B", "OD"};
  const auto add = [&](std::string type, std::string us, std::string metric, Lines a, Lines b) {
    table.shapes.push_back({std::move(type), std::move(us), std::move(metric), a, b});
  };
  add("W", "WQ12X40", "WQ310X60", {lightW, "11.7", "57.0", "10  1/2", "", "", ""},
      {"59.5", "7550", "934", "267", "", "", ""});
  add("W", "WQ10X50", "WQ250X74", {"50.0", "14.7", "70.0", "7  5/8", "", "", ""},
      {"74.4", "9480", "1150", "194", "", "", ""});
  add("W", "WQ8X40", "WQ200X60", {"40.0", "11.7", "39.8", "15/16", "", "", ""},
      {"59.5", "7550", "652", "23.8", "", "", ""});
  add("W", "WQ14X30", "WQ360X44", {"30.0", "8.85", "47.3", "", "", "", ""},
      {"44.6", "5710", "775", "", "", "", ""});
  add("2L", "2LQ4X4X1/4", "2LQ102X102X6.4", {"13.2", "3.88", "4.27", "", "", "", ""},
      {"19.6", "2500", "70.0", "", "", "", ""});
  add("2L", "2LQ3-1/2X2-1/2X5/16LLBB", "2LQ89X64X7.9LLBB", {"14.4", "4.22", "3.40", "", "", "", ""},
      {"21.4", "2720", "55.7", "", "", "", ""});
  add("HSS", "HSSQ6X4X1/4", "HSSQ152X102X6.4", {"15.6", "4.30", "8.53", "", "6", "4", ""},
      {"23.2", "2770", "140", "", "152", "102", ""});
  add("HSS", "HSSQ5X5X1/4", "HSSQ127X127X6.4", {"15.6", "4.30", "7.61", "", "5", "5", ""},
      {"23.2", "2770", "125", "", "127", "127", ""});
  add("HSS", "HSSQ6.000X0.250", "HSSQ152.4X6.4", {"15.0", "4.22", "8.07", "", "", "", "6.000"},
      {"22.3", "2720", "132", "", "", "", "152"});
  add("HSS", "HSSQ4.500X0.237", "HSSQ114.3X6.0", {"10.8", "2.96", "3.93", "", "", "", "4.500"},
      {"16.1", "1910", "64.4", "", "", "", "114"});
  return PublishedTableText(table);
}

// The rows a plain pass gives: every shape of `group` in table order, kept
// when each bound holds for the number its text stands for, sorted by W
// (stable, none last); the designation and the texts of W and each bound's
// property, as published. The copy's text, with its header.
std::string PlainSelection(const PublishedTable& table, const std::string& groupName,
                           const std::vector<PublishedBound>& bounds, UnitSystem system) {
  const PublishedGroup& group = *FindPublishedGroup(groupName);
  std::vector<std::pair<double, const PublishedShape*>> kept;
  for (const PublishedShape& shape : table.shapes) {
    if (!group.holds(table, shape)) continue;
    bool meets = true;
    for (const PublishedBound& bound : bounds) {
      const std::optional<double> value = PublishedNumber(table.Text(shape, system, bound.name));
      meets = meets && value && (!bound.minimum || *value >= *bound.minimum) &&
              (!bound.maximum || *value <= *bound.maximum);
    }
    if (meets) {
      kept.emplace_back(PublishedNumber(table.Text(shape, system, "W"))
                            .value_or(std::numeric_limits<double>::infinity()),
                        &shape);
    }
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Lines shown = {"W"};
  for (const PublishedBound& bound : bounds) shown.push_back(bound.name);
  std::string text = "Shape";
  for (const std::string& name : shown) text += "\t" + PublishedHeading(name, system);
  text += '\n';
  for (const auto& [weight, shape] : kept) {
    text += system == UnitSystem::US ? shape->usName : shape->metricName;
    for (const std::string& name : shown) text += "\t" + table.Text(*shape, system, name);
    text += '\n';
  }
  return text;
}

std::string PlainSelection(const std::string& folder, const std::string& groupName,
                           const std::vector<PublishedBound>& bounds, UnitSystem system) {
  return PlainSelection(ReadPublishedTable(folder).table, groupName, bounds, system);
}

class PublishedSelectionWindowTest : public ::testing::Test {
 public:  // the steps below take the window through these
  void Open(const std::string& folder) {
    window = std::make_unique<PublishedSelectionWindow>(
        context, folder, [this](const std::string& type, const std::string& name, bool listed) {
          picks.push_back(type + " " + name + (listed ? "" : " (no list in the browser)"));
        });
    window->show();
    view = test::Find<QTableView>(*window, "Results");
  }
  void ChooseGroup(const std::string& name) {
    test::Find<QComboBox>(*window, "GroupChoice")
        ->setCurrentIndex(static_cast<int>(FindPublishedGroup(name) - PublishedGroups().data()));
  }
  // Requirement `row` on the property named `name` (as published).
  void ChooseProperty(int row, const std::string& name) {
    auto* box = test::Find<QComboBox>(*window, ("Property" + std::to_string(row + 1)).c_str());
    const std::vector<std::string> choices = window->model().PropertyChoices();
    const std::string heading = PublishedHeading(name, window->model().system());
    const int index =
        static_cast<int>(std::find(choices.begin(), choices.end(), heading) - choices.begin()) + 1;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Types `text` over the box's text; "" clears it as Backspace does.
  void Type(const char* box, const char* text) {
    QLineEdit* line = test::Find<QLineEdit>(*window, box);
    if (*text == '\0') {
      line->selectAll();
      QTest::keyClick(line, Qt::Key_Backspace);
    }
    test::TypeOver(line, text);
  }
  // The table as the view shows it in the model's order, copied as Ctrl+C copies it.
  std::string Shown() {
    view->sortByColumn(-1, Qt::AscendingOrder);
    return TableText(*view->model());
  }

  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  test::TempFolder data;
  std::unique_ptr<PublishedSelectionWindow> window;
  QTableView* view = nullptr;
  Lines picks;
};

// Each step as the user takes it, then the group, units and bounds it leaves.
struct Step {
  const char* name;
  std::function<void(PublishedSelectionWindowTest&)> take;
  std::string group;
  UnitSystem system;
  std::vector<PublishedBound> bounds;
};

TEST_F(PublishedSelectionWindowTest, TheTableShowsWhatAPlainPassGivesThroughEveryChange) {
  data.Write("PROPERTIES.CSV", Fixture());
  services.settings.erase("shapes/unitSystem");
  Open(data.folder());
  using T = PublishedSelectionWindowTest;
  const auto zx = [](std::optional<double> at, std::optional<double> most) {
    return PublishedBound{"Zx", at, most};
  };
  const std::vector<Step> steps = {
      {"opened", [](T&) {}, "W", UnitSystem::US, {}},
      {"Zx chosen, no bound yet", [](T& t) { t.ChooseProperty(0, "Zx"); }, "W", UnitSystem::US, {}},
      {"Zx at least 4",
       [](T& t) { t.Type("Minimum1", "4"); },
       "W",
       UnitSystem::US,
       {zx(4, std::nullopt)}},
      {"Zx at least 45: rows go from the middle",
       [](T& t) { t.Type("Minimum1", "45"); },
       "W",
       UnitSystem::US,
       {zx(45, std::nullopt)}},
      {"Zx at least 4 again: they come back",
       [](T& t) { t.Type("Minimum1", "4"); },
       "W",
       UnitSystem::US,
       {zx(4, std::nullopt)}},
      {"Zx at most 60 too",
       [](T& t) { t.Type("Maximum1", "60"); },
       "W",
       UnitSystem::US,
       {zx(4, 60)}},
      {"a text that is not a number is not used",
       [](T& t) { t.Type("Maximum1", "6O"); },
       "W",
       UnitSystem::US,
       {zx(4, std::nullopt)}},
      {"T at least 1: fractions read as numbers, blanks left out",
       [](T& t) {
         t.ChooseProperty(1, "T");
         t.Type("Minimum2", "1");
       },
       "W",
       UnitSystem::US,
       {zx(4, std::nullopt), {"T", 1.0, std::nullopt}}},
      {"metric: the same properties, metric texts",
       [](T& t) {
         QTest::mouseClick(test::Find<QRadioButton>(*t.window, "UnitsMetric"), Qt::LeftButton);
       },
       "W",
       UnitSystem::Metric,
       {zx(4, std::nullopt), {"T", 1.0, std::nullopt}}},
      {"T cleared",
       [](T& t) { t.Type("Minimum2", ""); },
       "W",
       UnitSystem::Metric,
       {zx(4, std::nullopt)}},
      {"double angles",
       [](T& t) { t.ChooseGroup("2L"); },
       "2L",
       UnitSystem::Metric,
       {zx(4, std::nullopt)}},
      {"round HSS",
       [](T& t) { t.ChooseGroup("HSS round"); },
       "HSS round",
       UnitSystem::Metric,
       {zx(4, std::nullopt)}},
      {"every HSS, U.S.",
       [](T& t) {
         t.ChooseGroup("HSS");
         QTest::mouseClick(test::Find<QRadioButton>(*t.window, "UnitsUS"), Qt::LeftButton);
       },
       "HSS",
       UnitSystem::US,
       {zx(4, std::nullopt)}},
      {"Zx at least 8",
       [](T& t) { t.Type("Minimum1", "8"); },
       "HSS",
       UnitSystem::US,
       {zx(8, std::nullopt)}},
      {"the file imported again, a W lighter: read afresh",
       [](T& t) {
         t.ChooseGroup("W");
         t.data.Write("PROPERTIES.CSV", Fixture("20.0"));
         t.window->model().Load(t.data.folder());
         t.window->Render();
       },
       "W",
       UnitSystem::US,
       {zx(8, std::nullopt)}},
  };
  for (const Step& step : steps) {
    step.take(*this);
    const std::string expected =
        PlainSelection(data.folder(), step.group, step.bounds, step.system);
    EXPECT_EQ(Shown(), expected) << step.name;
    EXPECT_EQ(window->model().TableText(), expected) << step.name << ": Copy All";
  }
  // The last step's lightest W is the one made lighter; a click on it picks it.
  ASSERT_GE(view->model()->rowCount(), 1);
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "WQ12X40");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 0)).center());
  EXPECT_EQ(picks, Lines{"W WQ12X40"});
}

// A header click sorts by the numbers the texts stand for (a fraction by its
// value, a blank after every number), and the order holds while the rows
// change under it; the copy is the table as sorted.
TEST_F(PublishedSelectionWindowTest, ASortedColumnStaysSortedAsRowsComeAndGo) {
  data.Write("PROPERTIES.CSV", Fixture());
  services.settings.erase("shapes/unitSystem");
  Open(data.folder());
  ChooseProperty(0, "T");
  Type("Maximum1", "20");
  const auto column = [&](int c) {
    QStringList texts;
    for (int r = 0; r < view->model()->rowCount(); ++r)
      texts << view->model()->index(r, c).data().toString();
    return texts;
  };
  view->sortByColumn(2, Qt::AscendingOrder);
  EXPECT_EQ(column(2), (QStringList{"15/16", "7  5/8", "10  1/2"}));
  Type("Maximum1", "8");
  EXPECT_EQ(column(2), (QStringList{"15/16", "7  5/8"}));
  Type("Maximum1", "20");
  EXPECT_EQ(column(2), (QStringList{"15/16", "7  5/8", "10  1/2"}));
  Type("Maximum1", "");
  EXPECT_EQ(column(0), (QStringList{"WQ14X30", "WQ12X40", "WQ8X40", "WQ10X50"}))
      << "no bound on T, no column of it: every W in the model's order";
  view->sortByColumn(1, Qt::DescendingOrder);
  EXPECT_EQ(column(1), (QStringList{"50.0", "40.0", "40.0", "30.0"}));
  Type("Maximum1", "10");
  EXPECT_EQ(column(0), (QStringList{"WQ10X50", "WQ8X40"}));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(services.clipboard.empty());
  EXPECT_EQ(services.clipboard.back(),
            "Shape\tW (lb/ft)\tT (in)\nWQ10X50\t50.0\t7  5/8\nWQ8X40\t40.0\t15/16\n");
}

// The designations' column is as wide as the group's widest name, in each
// group and unit system; a keystroke in a box leaves it as the user set it.
TEST_F(PublishedSelectionWindowTest, TheDesignationsFitTheirColumn) {
  data.Write("PROPERTIES.CSV", Fixture());
  services.settings.erase("shapes/unitSystem");
  Open(data.folder());
  const PublishedTable table = ReadPublishedTable(data.folder()).table;
  for (const char* units : {"UnitsUS", "UnitsMetric"}) {
    QTest::mouseClick(test::Find<QRadioButton>(*window, units), Qt::LeftButton);
    for (const char* group : {"2L", "HSS", "W"}) {
      ChooseGroup(group);
      for (const PublishedShape& shape : table.shapes) {
        if (!FindPublishedGroup(group)->holds(table, shape)) continue;
        const QString name = QString::fromStdString(
            window->model().system() == UnitSystem::US ? shape.usName : shape.metricName);
        EXPECT_GT(view->columnWidth(0), view->fontMetrics().horizontalAdvance(name))
            << name.toStdString() << " " << units;
      }
    }
  }
  ChooseProperty(0, "Zx");
  Type("Minimum1", "7");  // a column for Zx (10³ mm³)
  view->horizontalHeader()->resizeSection(0, 300);
  Type("Minimum1", "700");
  ASSERT_EQ(view->model()->rowCount(), 3);
  EXPECT_EQ(view->columnWidth(0), 300);
}

// The whole published database: every group, each with bounds that keep
// some of its shapes, in both unit systems.
TEST_F(PublishedSelectionWindowTest, EveryGroupOfThePublishedDatabaseAsAPlainPassGivesIt) {
  QRV_REQUIRE_PUBLISHED_DATABASE(database);
  ASSERT_TRUE(ImportShapeDatabase(database, data.folder(), true).ok());
  services.settings.erase("shapes/unitSystem");
  Open(data.folder());
  const PublishedTable table = ReadPublishedTable(data.folder()).table;
  ChooseProperty(0, "A");
  ChooseProperty(1, "Zx");
  struct Bounds {
    const char* minimumA;
    const char* maximumZx;
  };
  for (const UnitSystem system : {UnitSystem::US, UnitSystem::Metric}) {
    QTest::mouseClick(
        test::Find<QRadioButton>(*window, system == UnitSystem::US ? "UnitsUS" : "UnitsMetric"),
        Qt::LeftButton);
    const bool us = system == UnitSystem::US;
    for (const PublishedGroup& group : PublishedGroups()) {
      ChooseGroup(std::string(group.name));
      for (const Bounds bounds : {Bounds{"", ""}, Bounds{us ? "5" : "3200", us ? "40" : "650"},
                                  Bounds{us ? "10" : "6450", ""}}) {
        Type("Minimum1", bounds.minimumA);
        Type("Maximum2", bounds.maximumZx);
        std::vector<PublishedBound> expected;
        if (*bounds.minimumA) expected.push_back({"A", WholeNumber(bounds.minimumA), std::nullopt});
        if (*bounds.maximumZx)
          expected.push_back({"Zx", std::nullopt, WholeNumber(bounds.maximumZx)});
        EXPECT_EQ(Shown(), PlainSelection(table, std::string(group.name), expected, system))
            << group.name << " A at least " << bounds.minimumA << ", Zx at most "
            << bounds.maximumZx << (us ? " (U.S.)" : " (metric)");
      }
    }
  }
}

}  // namespace
}  // namespace qrv
