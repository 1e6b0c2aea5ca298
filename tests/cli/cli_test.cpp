#include "cli/cli.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "concrete_mix/concrete_mix.h"
#include "frequency/natural_frequency.h"
#include "rebar/bar_data.h"
#include "reference/material_weights.h"
#include "reference/thermal_expansion.h"
#include "reference/units_conversion.h"
#include "section_calc/section_builder.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_dxf.h"
#include "section_calc/section_exact.h"
#include "section_calc/section_geometry.h"
#include "section_calc/section_torsion_view.h"
#include "shapes/shape_browser.h"
#include "steel_aids/bolt_edge.h"
#include "steel_aids/gages.h"
#include "steel_aids/k_values.h"
#include "steel_aids/weld_sizes.h"
#include "support/recording_services.h"

namespace qrv::cli {
namespace {

using Strings = std::vector<std::string>;
using nlohmann::json;

CliResult Calc(const Strings& args, const std::string& input = "") {
  std::istringstream in(input);
  return RunCli(args, in, {QRV_SAMPLE_DATA_FOLDER});
}

// The output lines of a run that must succeed.
Strings Lines(const Strings& args, const std::string& input = "") {
  const CliResult result = Calc(args, input);
  EXPECT_EQ(result.exitCode, 0) << args.front() << ": " << result.err;
  EXPECT_EQ(result.err, "");
  Strings lines;
  std::istringstream out(result.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  return lines;
}

json Json(Strings args, const std::string& input = "") {
  args.insert(args.begin(), "--json");
  const CliResult result = Calc(args, input);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return json::parse(result.out);
}

// --- Program options and help ----------------------------------------------------

TEST(CliProgram, VersionIsTheProjectVersion) {
  const CliResult result = Calc({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "quorvane-calc 1.0\n");
}

TEST(CliProgram, HelpListsEveryCommandAndEachCommandHelpHasAnExample) {
  const Strings commands = {"units",   "weight",    "expansion", "bolt",    "weld",
                            "gage",    "kvalue",    "rebar",     "develop", "mix",
                            "section", "frequency", "shapes"};
  const CliResult help = Calc({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const std::string& command : commands) {
    EXPECT_NE(help.out.find("\n  " + command + " "), std::string::npos) << command;
  }
  Strings subcommands;
  for (const std::string& command : commands) subcommands.push_back(command);
  for (const Strings& args :
       std::vector<Strings>{{"frequency", "system"}, {"shapes", "list"}, {"shapes", "show"}}) {
    subcommands.push_back(args[0] + " " + args[1]);
  }
  for (const std::string& command : subcommands) {
    Strings args;
    std::istringstream words(command);
    for (std::string word; words >> word;) args.push_back(word);
    args.push_back("--help");
    const CliResult result = Calc(args);
    EXPECT_EQ(result.exitCode, 0) << command;
    EXPECT_NE(result.out.find("Usage: quorvane-calc " + command), std::string::npos) << command;
    EXPECT_NE(result.out.find("Example:\n  quorvane-calc " + command.substr(0, command.find(' '))),
              std::string::npos)
        << command;
  }
}

TEST(CliProgram, UsageErrorsExitWithTwoAndSayWhy) {
  const struct {
    Strings args;
    const char* says;
  } cases[] = {
      {{}, "A subcommand is required"},
      {{"furlongs"},
       "Unknown command \"furlongs\"; use units, weight, expansion, bolt, weld, "
       "gage, kvalue, rebar, develop, mix, section, frequency or shapes\n"},
      {{"--json", "furlongs", "--help"}, "Unknown command \"furlongs\""},
      {{"units", "length", "12", "in"}, "TO is required"},
      {{"rebar", "#8", "--colour", "red"}, "--colour"},
      {{"mix", "--size", "3/4", "--strength", "4300"}, "--exposure is required"},
      {{"shapes"}, "A subcommand is required"},
      // After "--" a word is never an option, not even help or the version.
      {{"section", "-", "--", "-h"}, "The following argument was not expected: -h\n"},
      {{"--json", "units", "length", "2", "in", "ft", "--", "--help"},
       "The following argument was not expected: --help\n"},
      {{"frequency", "system", "1", "--", "-xh", "--version"},
       "The following argument was not expected: -xh\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = Calc(c.args);
    EXPECT_EQ(result.exitCode, 2) << c.says;
    EXPECT_EQ(result.out, "") << c.says;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

// Hostile and odd input: a clear message, exit 1, nothing on standard output.
TEST(CliProgram, HostileInputIsRefusedWithAClearMessage) {
  std::string outline(10 * 1024 * 1024, '1');
  std::string hundredAndOne;
  for (int i = 0; i < 101; ++i) hundredAndOne += "0 0 1 1\n";
  Strings manyFrequencies = {"frequency", "system"};
  for (int i = 0; i < 101; ++i) manyFrequencies.push_back("10");
  Strings manyMasses = {"frequency", "--i", "100", "--length", "20"};
  for (int i = 0; i < 101; ++i) manyMasses.insert(manyMasses.end(), {"--mass", "10@10"});
  const struct {
    const char* name;
    Strings args;
    std::string input;
    std::string err;
  } cases[] = {
      {"1e400", {"units", "length", "1e400", "in", "ft"}, "", "Overflow\n"},
      {"nan", {"units", "length", "nan", "in", "ft"}, "", "VALUE: \"nan\" is not a number\n"},
      {"inf", {"rebar", "8", "--fy", "inf"}, "", "--fy: \"inf\" is not a number\n"},
      {"trailing words",
       {"rebar", "8", "--fc", "4000 psi"},
       "",
       "--fc: \"4000 psi\" is not a number\n"},
      {"a long number",
       {"units", "length", std::string(100, '9'), "in", "ft"},
       "",
       "VALUE: the number is longer than 64 characters\n"},
      {"unknown unit",
       {"units", "length", "1", "in", "parsec"},
       "",
       "TO: unknown unit \"parsec\" for Length; use in, ft, yd, mile, mm, cm, m, km or Rod\n"},
      {"unknown category",
       {"units", "luminosity", "1", "in", "ft"},
       "",
       "CATEGORY: unknown category \"luminosity\"; use length, force, moment, volume, pressure, "
       "area, velocity, acceleration, mass, angle or temperature\n"},
      {"10 MB outline",
       {"section", "-"},
       outline,
       "standard input: larger than 1024 KiB, not read\n"},
      {"1e9 iterations",
       {"section", "-", "--iterations", "1e9"},
       "0 0 1 0\n1 0 1 1\n1 1 0 0\n",
       "Iterations must be a number from 1 to 1000000! Larger counts would take too long.\n"},
      {"101 outline lines",
       {"section", "-"},
       hundredAndOne,
       "The outline can have at most 100 lines!\n(standard input, line 101)\n"},
      {"three fields",
       {"section", "-"},
       "0 0 1\n",
       "standard input, line 1: expected four numbers X1 Y1 X2 Y2, found 3 fields\n"},
      {"a word in the outline",
       {"section", "-"},
       "\n# a square\n0 0 1 zero\n",
       "standard input, line 3: Y2: \"zero\" is not a number\n"},
      {"101 frequencies", manyFrequencies, "",
       "NO MORE THAN 100 ENTRIES FIT IN THE COMBINATION LIST\n"},
      {"a frequency of 0",
       {"frequency", "system", "10", "0"},
       "",
       "frequency: 0 Hz; a natural frequency is a number greater than 0\n"},
      {"101 masses", manyMasses, "", "NO MORE THAN 100 MASSES CAN BE ENTERED\n(--mass 10@10)\n"},
      {"binary outline",
       {"section", "-"},
       std::string("\x7f"
                   "ELF\x02\x01\x00\x00 1 2 3\n",
                   15),
       "standard input, line 1: X1: \"\\x7FELF\\x02\\x01\\x00\\x00\" is not a number\n"},
      {"empty outline",
       {"section", "-"},
       "",
       "There are no lines to run! Enter or draw a closed shape first.\n"},
      {"one field",
       {"section", "-"},
       "0\n",
       "standard input, line 1: expected four numbers X1 Y1 X2 Y2, found 1 field\n"},
      {"a missing file",
       {"section", "no-such-outline.txt"},
       "",
       "no-such-outline.txt: the file cannot be opened\n"},
      {"a mass without @",
       {"frequency", "--i", "100", "--length", "20", "--mass", "10"},
       "",
       "--mass 10: write the mass as WEIGHT@DISTANCE_FT, e.g. 1000@10\n"},
      {"a word for a case", {"kvalue", "one"}, "", "CASE: \"one\" is not a whole number\n"},
      {"a huge case",
       {"frequency", "--case", "99999999999999", "--i", "100"},
       "",
       "--case: 99999999999999 is out of range\n"},
      {"a word for a bundle",
       {"rebar", "#8", "--bundle", "three"},
       "",
       "--bundle: \"three\" is not a whole number\n"},
      {"1e400 gradation",
       {"mix", "--size", "1", "--strength", "3500", "--exposure", "none", "--aggregate", "1e400"},
       "",
       "--aggregate: \"1e400\" is not a whole number\n"},
      {"a huge bolt", {"bolt", "1e400"}, "", "Overflow\n"},
      {"an unknown bar",
       {"rebar", "#12"},
       "",
       "BAR: no bar size \"#12\"; use #3, #4, #5, #6, #7, #8, #9, #10, #11, #14 or #18\n"},
      {"a missing shape file",
       {"shapes", "--data", "/nonexistent", "list"},
       "",
       "/nonexistent/I.CSV: File not found (give the folder of the shape files with --data "
       "FOLDER)\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = Calc(c.args, c.input);
    EXPECT_EQ(result.exitCode, 1) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
  }
}

TEST(CliProgram, ModelMessagesGoToStandardErrorExactlyAsTheWindowShowsThem) {
  const struct {
    Strings args;
    const char* err;
  } cases[] = {
      {{"rebar", "8", "--fc", "0"}, "ENTER A VALUE FOR Fc'\n"},
      {{"rebar", "8", "--fy", "-60000"}, "ENTER A VALUE FOR Fy\n"},
      {{"bolt", "1.25"}, "You need to enter a bolt dia., over 1 1/4 inches!\n"},
      {{"frequency", "--w", "50", "--length", "20"}, "YOU NEED A VALUE FOR MOMENT OF INERTIA\n"},
      {{"frequency", "--i", "100", "--length", "20"},
       "ENTER A UNIFORM WEIGHT OR A CONCENTRATED WEIGHT\n"},
      {{"frequency", "--i", "100", "--w", "50", "--length", "20", "--mass", "10@25"},
       "Your mass is off the beam !\n(--mass 10@25)\n"},
      {{"section", "-", "--limit", "0"}, "Limits must be greater than 0!\n"},
      {{"expansion", "Brass", "1e39", "10"}, "Overflow\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = Calc(c.args, "0 0 1 0\n1 0 0 0\n");
    EXPECT_EQ(result.exitCode, 1) << c.err;
    EXPECT_EQ(result.out, "") << c.err;
    EXPECT_EQ(result.err, c.err);
  }
  const CliResult open = Calc({"section", "-"}, "0 0 4 0\n4 0 4 6\n");
  EXPECT_EQ(open.err, "YOUR MEMBER IS NOT A CLOSED SHAPE,  !\n");
}

// --- The same texts as the windows ----------------------------------------------------

// Every pair of units of every category, typed as the window would take them.
TEST(CliMatchesWindow, UnitsPrintTheWindowsPrintListLineForEveryPairOfUnits) {
  for (int category = 1; category <= kUnitCategoryCount; ++category) {
    const Strings units = UnitNames(category);
    for (int from = 0; from < static_cast<int>(units.size()); ++from) {
      for (int to = 0; to < static_cast<int>(units.size()); ++to) {
        test::RecordingServices services;
        UnitsConversion window(services);
        window.Load();
        window.ClickCategory(category);
        static_cast<void>(window.ClickFromList(from));
        static_cast<void>(window.ClickToList(to));
        static_cast<void>(window.ChangeValueText("-12.5"));
        window.AddToPrintList();
        EXPECT_EQ(Lines({"units", CategoryCaption(category), "-12.5", units[from], units[to]}),
                  window.printList().lines());
      }
    }
  }
}

TEST(CliProgram, UnitsAcceptPlainWordsAndAnyCase) {
  EXPECT_EQ(Lines({"units", "length", "12", "in", "ft"}), Strings{"12 in =  1 ft"});
  EXPECT_EQ(Lines({"units", "MOMENT", "1", "ft-kip", "in-lb"}), Strings{"1 ft-kip =  12000 in-lb"});
  EXPECT_EQ(Lines({"units", "pressure", "1", "KSI", "psi"}), Strings{"1 ksi =  1000 psi"});
  EXPECT_EQ(Lines({"units", "Temp.", "100", "c", "f"}), Strings{"100 C =  212 F"});
  EXPECT_EQ(Lines({"units", "temperature", "-40", "F", "C"}), Strings{"-40 F = -40 C"});
  const json j = Json({"units", "volume", "1", "Gallons(US)", "ft^3"});
  EXPECT_EQ(j["result"]["text"], " .1336816");
  EXPECT_DOUBLE_EQ(j["result"]["value"].get<double>(), 0.1336816);
  EXPECT_EQ(j["printList"], json::array({"1 Gallons(US) =  .1336816 ft^3"}));
}

TEST(CliMatchesWindow, RebarShowsTheWindowsBoxesForTheWorkedBars) {
  using O = BarOption;
  const struct {
    Strings args;
    std::vector<BarOption> options;  // as clicked in the window after it loads
    const char* development;
    const char* lap;
  } cases[] = {
      {{"8", "--fy", "60000", "--fc", "4000", "--other", "--less-than-lapped"},
       {O::OtherBars, O::FractionLess},
       "29.98",
       "29.98"},
      {{"#8", "--fy", "60000", "--fc", "4000", "--top", "--less-than-lapped"},
       {O::TopBars, O::FractionLess},
       "41.97",
       "41.97"},
      {{"8", "--fy", "60000", "--fc", "4000", "--top", "--hooked", "--less-than-lapped"},
       {O::TopBars, O::HookedBar, O::FractionLess},
       "15.93",
       "41.97"},
      {{"18", "--fy", "75000", "--fc", "5000", "--spacing-over-6", "--cover-over-3", "--other",
        "--less-than-lapped"},
       {O::SpacingOver6, O::CoverOver3, O::OtherBars, O::FractionLess},
       "112.01",
       "112.01"},
      {{"8", "--fy", "60000", "--fc", "4000", "--bundle", "4", "--other", "--less-than-lapped"},
       {O::Bundle4, O::OtherBars, O::FractionLess},
       "39.87",
       "39.87"},
      {{"8", "--fy", "60000", "--fc", "4000", "--high-stress", "--more-than-lapped", "--other"},
       {O::HighStress, O::FractionMore, O::OtherBars},
       "29.98",
       "50.96"},
      {{"8", "--fy", "60000", "--fc", "4000", "--tie", "--other"},
       {O::TieBars, O::OtherBars},
       "29.98",
       "59.96"},
      // No flag: the window as it loads (top bars, more than 3/4 lapped): 1.3 x 12.
      {{"3"}, {}, "12.00", "15.60"},
      // Every panel the other way, then every panel back by its other flag.
      {{"8", "--fy", "60000", "--fc", "4000", "--other", "--hooked", "--cover-over-3",
        "--spacing-over-6", "--bundle", "3", "--tie", "--high-stress", "--less-than-lapped"},
       {O::OtherBars, O::HookedBar, O::CoverOver3, O::SpacingOver6, O::Bundle3, O::TieBars,
        O::HighStress, O::FractionLess},
       "16.38",
       "57.56"},
      {{"8", "--straight", "--top", "--cover-under-3", "--spacing-under-6", "--bundle", "0",
        "--not-tie", "--low-stress", "--more-than-lapped"},
       {},
       "37.39",
       "48.61"},
  };
  for (const auto& c : cases) {
    test::RecordingServices services;
    ProgramState state;
    BarData window(services, state);
    window.Load();
    for (BarOption option : c.options) window.ClickOption(option);
    const auto arg = [&](const char* name, const char* fallback) {
      for (std::size_t i = 0; i + 1 < c.args.size(); ++i) {
        if (c.args[i] == name) return c.args[i + 1];
      }
      return std::string(fallback);
    };
    window.SetFcText(arg("--fc", "3500"));
    window.SetFyText(arg("--fy", "50000"));
    const std::string bar = c.args[0][0] == '#' ? c.args[0] : "#" + c.args[0];
    const auto& entries = window.barList().entries;
    window.ClickBar(
        static_cast<int>(std::find(entries.begin(), entries.end(), bar) - entries.begin()));
    EXPECT_EQ(window.developmentInchesText(), c.development) << bar;
    EXPECT_EQ(window.lapInchesText(), c.lap) << bar;

    Strings args = c.args;
    args.insert(args.begin(), "rebar");
    EXPECT_EQ(Lines(args), (Strings{"Bar size = " + window.title(), "Fy (psi) = " + window.fyText(),
                                    "Fc' (psi) = " + window.fcText(),
                                    "Bar Weight (lbs/ft) = " + window.weightText(),
                                    "Bar Diameter (in) = " + window.diameterText(),
                                    "Bar Area (in\u00b2) = " + window.areaText(),
                                    "Bar Perimeter (in) = " + window.perimeterText(),
                                    "Development Length (in) = " + window.developmentInchesText(),
                                    "Development length (ft) = " + window.developmentFeetText(),
                                    "Lap Length (in) = " + window.lapInchesText(),
                                    "Lap Length (ft) = " + window.lapFeetText()}))
        << bar;

    window.PrintBarReport();
    args.push_back("--report");
    Strings report;
    for (std::string line : services.LastReportLines()) {
      if (!line.empty() && line[0] == '\t') line.erase(0, 1);
      report.push_back(line);
    }
    EXPECT_EQ(Lines(args), report) << bar;
  }
}

TEST(CliProgram, RebarJsonGivesNumbersAndTheChosenOptions) {
  // The worked top bar with a hook: 15.93 in, the lap on the straight 41.97 in.
  const json j = Json(
      {"rebar", "8", "--fy", "60000", "--fc", "4000", "--hooked", "--top", "--less-than-lapped"});
  EXPECT_EQ(j["bar"], "#8");
  EXPECT_EQ(j["developmentInches"]["text"], "15.93");
  EXPECT_DOUBLE_EQ(j["developmentInches"]["value"].get<double>(), 15.93);
  EXPECT_DOUBLE_EQ(j["lapInches"]["value"].get<double>(), 41.97);
  EXPECT_DOUBLE_EQ(j["area"]["value"].get<double>(), 0.79);
  EXPECT_EQ(j["options"],
            json::array({"Hooked Bar", "Top Bars", "Cover < 3\"", "Spacing < 6\"",
                         "Bars not bundled", "Not Tie Bars", "Bars in low stress area",
                         "Less than 3/4 of the bars, within lap length are lapped."}));
}

TEST(CliMatchesWindow, BoltWeldGageAndKValueShowTheWindowsBoxes) {
  for (int n = 1; n < kOverSizeButton; ++n) {
    for (bool angle : {false, true}) {
      test::RecordingServices services;
      BoltEdge window(services);
      window.Load();
      window.ClickBoltButton(n);
      window.ClickOption(angle);
      Strings args = {"bolt", BoltEdge::Caption(n)};
      if (angle) args.push_back("--angle-edge");
      EXPECT_EQ(Lines(args),
                (Strings{"Nominal Bolt Size = " + BoltEdge::Caption(n),
                         "Min. Edge Distance for Sheared Edge = " + window.shearedEdge(),
                         "Min. Edge Distance for Plates, Shapes or Bars - rolled, Gas Cut or Saw "
                         "Cut Edge = " +
                             window.rolledEdge()}));
    }
  }
  // Over 1 1/4: 1.75 d sheared, 1.25 d rolled.
  EXPECT_EQ(Lines({"bolt", "2"})[1], "Min. Edge Distance for Sheared Edge = 3.50");
  EXPECT_EQ(Lines({"bolt", "1000"})[2].substr(80), "= 1250.00");

  for (int row = 1; row <= kWeldRowCount; ++row) {
    WeldSizes window;
    window.Load();
    window.ShowWeldSize(row);
    const Strings expected = {
        "Material Thickness of Thicker Part Joined = " + WeldSizes::Caption(row),
        "Min. Leg Size of Fillet Weld = " + window.legSize()};
    EXPECT_EQ(Lines({"weld", std::to_string(row)}), expected);
    EXPECT_EQ(Lines({"weld", WeldSizes::Caption(row)}), expected);
  }

  for (int system = 1; system <= kGageSystemCount; ++system) {
    Gages window;
    window.Load();
    window.SelectSystem(system);
    for (int p = 0; p < window.gageList().count(); ++p) {
      window.ClickGage(p);
      EXPECT_EQ(Lines({"gage", std::to_string(system), window.gageList().entries[p]}),
                (Strings{"Material Type = " + Gages::SystemCaption(system),
                         "Gage = " + window.gageList().entries[p],
                         "Equiv. thickness (inches) = " + window.thickness()}));
    }
  }

  for (int n = 1; n <= kKCaseCount; ++n) {
    KValues window;
    window.Load();
    window.ShowKCase(n);
    EXPECT_EQ(Lines({"kvalue", std::to_string(n)}),
              (Strings{"Case = " + window.caseNumber(), "Theoretical K = " + window.theoreticalK(),
                       "Recommended K = " + window.recommendedK()}));
    EXPECT_EQ(Json({"kvalue", std::to_string(n)})["sketch"], window.sketchDescription());
  }
  EXPECT_EQ(Lines({"kvalue", "1"})[1], "Theoretical K = .5");
  EXPECT_EQ(Calc({"kvalue", "7"}).err, "CASE: no case 7; use 1 to 6\n");
}

TEST(CliMatchesWindow, WeightAndExpansionPrintTheWindowsPrintListLines) {
  const Strings materials = Lines({"weight", "--list"});
  ASSERT_GT(materials.size(), 100u);
  for (const std::string& material : materials) {
    const Strings lines = Lines({"weight", material});
    ASSERT_EQ(lines.size(), 1u) << material;
    EXPECT_EQ(lines[0].rfind(material + " wt = ", 0), 0u) << lines[0];
  }
  MaterialWeights weights;
  weights.Load();
  weights.ClickGeneralCategory(1);
  weights.ClickGeneralMaterial(1);
  weights.AddGeneralToPrintList();
  weights.ClickBuildingCategory(5);
  weights.ClickBuildingMaterial(19);  // curtain walls: no weight given
  weights.AddBuildingToPrintList();
  EXPECT_EQ(Lines({"weight", "Ashlar masonry, Granite, Syenite, Gneiss"}),
            Strings{weights.printList().lines()[0]});
  EXPECT_EQ(Lines({"weight", "curtain walls"}), Strings{weights.printList().lines()[1]});
  EXPECT_EQ(weights.printList().lines()[1], "Walls, Curtain Walls wt = VARIES lb/sf");
  const CliResult ambiguous = Calc({"weight", "Limestone, Marble"});
  EXPECT_EQ(ambiguous.exitCode, 1);
  EXPECT_NE(ambiguous.err.find("\"Ashlar masonry, Limestone, Marble\""), std::string::npos);

  for (int row = 1; row <= kExpansionMaterialCount; ++row) {
    for (bool celsius : {false, true}) {
      test::RecordingServices services;
      ThermalExpansion window(services);
      window.Load();
      window.SetTempChangeText("75");
      window.SetOrigLengthText("120.5");
      celsius ? window.ClickCentigrade() : window.ClickFahrenheit();
      static_cast<void>(window.ClickMaterial(row));
      window.AddToPrintList();
      Strings args = {"expansion", ExpansionMaterialName(row), "120.5", "75"};
      if (celsius) args.push_back("--celsius");
      const Strings& list = window.printList().lines();
      EXPECT_EQ(Lines(args), Strings(list.begin(), list.end() - 1));  // without the blank line
    }
  }
  // 100 ft of mild steel, 50 F: 100 x (1 + 0.00065 / 100 x 50) = 100.0325 ft.
  EXPECT_EQ(Lines({"expansion", "steel, MILD", "100", "50"}),
            (Strings{"100 ft of Steel, mild expands to 100.03250 ft, with ",
                     "50 F deg. temp. increase. e = 0.000650 in/in per 100 deg."}));
}

TEST(CliMatchesWindow, MixPrintsTheWindowsReportList) {
  const struct {
    Strings args;
    int size, strength;
    Exposure exposure;
    int aggregate, fines;
  } cases[] = {
      {{"--size", "3/4", "--strength", "4300", "--exposure", "severe"},
       2,
       1,
       Exposure::Severe,
       0,
       0},
      {{"--size", "1.5", "--strength", "3000", "--exposure", "none", "--aggregate", "4", "--fines",
        "2"},
       4,
       6,
       Exposure::None,
       4,
       2},
      {{"--size", "2", "--strength", "2200", "--exposure", "Moderate", "--fines", "3"},
       5,
       7,
       Exposure::Moderate,
       0,
       3},
  };
  for (const auto& c : cases) {
    test::RecordingServices services;
    ProgramState state;
    ConcreteMix window(services, state);
    window.Load();
    window.ClickSizeList(c.size);
    window.SelectExposure(c.exposure);
    window.ClickStrengthList(c.strength);
    if (c.aggregate) window.ClickAggregateGradationList(c.aggregate);
    if (c.fines) window.ClickFinesGradationList(c.fines);
    static_cast<void>(window.BuildMixReport());
    Strings args = c.args;
    args.insert(args.begin(), "mix");
    EXPECT_EQ(Lines(args), window.reportList().entries) << c.args[1];
  }
  const CliResult wrong =
      Calc({"mix", "--size", "3/4", "--strength", "5400", "--exposure", "severe"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.err,
            "--strength: no strength \"5400\" psi for exposure severe; use \"4300\", \"3900\", "
            "\"3500\", \"3100\", \"2700\", \"2400\" or \"2200\"\n");
}

// A b x h rectangle: A = b h, Ix = b h^3 / 12, Iy = h b^3 / 12, r = (I / A)^0.5.
TEST(CliMatchesWindow, SectionPrintsTheSixteenResultLinesOfTheRun) {
  const std::string rectangle = "0 0 4 0\n4 0 4 6\n4 6 0 6\n0,6,0,0\n";
  const Strings lines = Lines({"section", "-", "--iterations", "100000"}, rectangle);

  test::RecordingServices services;
  ProgramState state;
  SectionCalc window(services, state);
  window.Load();
  window.ChangeIterationsText("100000");
  for (const auto& line : {Strings{"0", "0", "4", "0"}, Strings{"4", "0", "4", "6"},
                           Strings{"4", "6", "0", "6"}, Strings{"0", "6", "0", "0"}}) {
    window.ChangeX1Text(line[0]);
    window.ChangeY1Text(line[1]);
    window.ChangeX2Text(line[2]);
    window.ChangeY2Text(line[3]);
    static_cast<void>(window.Enter());
  }
  static_cast<void>(window.Run());
  EXPECT_EQ(lines, window.resultsList().entries);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "AREA = 24.00");                 // 4 x 6
  EXPECT_EQ(lines[2], "IX = 72.00");                   // 4 x 6^3 / 12
  EXPECT_EQ(lines[7], "Rx = 1.73");                    // (72 / 24)^0.5
  EXPECT_EQ(lines[9], "IY = 32.00");                   // 6 x 4^3 / 12
  EXPECT_EQ(lines[13], "SY, to bottom side = 16.00");  // 32 / 2
  EXPECT_EQ(lines[15], "Perimeter = 20.00");

  const json j = Json({"section", "-", "--limit", "20"}, rectangle);
  EXPECT_EQ(j["lines"], 4);
  EXPECT_EQ(j["limit"], 20.0);
  EXPECT_EQ(j["iterations"], 500.0);
  EXPECT_EQ(j["results"].size(), 16u);
}

TEST(CliProgram, SectionOutlinesEndTheirLinesWithLfCrLfOrACrAlone) {
  const Strings expected = Lines({"section", "-"}, "0 0 4 0\n4 0 4 6\n4 6 0 6\n0 6 0 0\n");
  ASSERT_EQ(expected.size(), 16u);
  for (const char* ending : {"\r\n", "\r"}) {
    std::string outline = "0 0 4 0\n4 0 4 6\n4 6 0 6\n0 6 0 0\n";
    for (std::size_t at = 0; (at = outline.find('\n', at)) != std::string::npos;) {
      outline.replace(at, 1, ending);
      at += std::strlen(ending);
    }
    EXPECT_EQ(Lines({"section", "-"}, outline), expected) << (ending[1] ? "CR LF" : "CR");
  }
  const CliResult bad = Calc({"section", "-"}, "0 0 4 0\r4 0 4\r");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("standard input, line 2: expected"), std::string::npos) << bad.err;
}

// The exact figures need no scan: where the scan refuses a closed outline (at
// x < 0, or beyond the work space), the EXACT FIGURES block still prints,
// and the refusal goes to standard error with status 1.
TEST(CliMatchesWindow, SectionExactFiguresStandBesideTheScansRefusal) {
  const struct {
    const char* name;
    Strings args;
    std::vector<Line> outline;
  } cases[] = {
      {"left of the work space",
       {"section", "-", "--exact"},
       {{-6, 0, -2, 0}, {-2, 0, -2, 6}, {-2, 6, -6, 6}, {-6, 6, -6, 0}}},
      {"beyond the work space",
       {"section", "-", "--exact", "--limit", "10"},
       {{20, 20, 24, 20}, {24, 20, 24, 26}, {24, 26, 20, 26}, {20, 26, 20, 20}}},
  };
  for (const auto& c : cases) {
    std::string input;
    for (const Line& l : c.outline) {
      input += ShortNumber(l.x1) + " " + ShortNumber(l.y1) + " " + ShortNumber(l.x2) + " " +
               ShortNumber(l.y2) + "\n";
    }
    std::string block = "EXACT FIGURES\n\n";
    for (const std::string& line : ExactLines(ComputeExactSection(c.outline))) block += line + "\n";
    const CliResult text = Calc(c.args, input);
    EXPECT_EQ(text.exitCode, 1) << c.name;
    EXPECT_NE(text.err, "") << c.name;
    EXPECT_EQ(text.out, block) << c.name;
    EXPECT_NE(text.out.find("AREA = 24.0000\n"), std::string::npos) << c.name;

    Strings args = c.args;
    args.insert(args.begin(), "--json");
    const CliResult jsonRun = Calc(args, input);
    EXPECT_EQ(jsonRun.exitCode, 1) << c.name;
    EXPECT_EQ(jsonRun.err, text.err) << c.name;
    const auto figures = json::parse(jsonRun.out)["exact"]["figures"];
    ASSERT_EQ(figures.size(), static_cast<std::size_t>(kExactFigureCount)) << c.name;
    EXPECT_EQ(figures[0]["value"], 24.0) << c.name;
  }
}

// A plate 8 × 4 with a hole of diameter 2 at its centre: A = 32 − π,
// Ix = 8·4³/12 − π·2⁴/64.
TEST(CliSectionBuild, PrintsTheBuildersFiguresAndWritesTheSectionAsDxf) {
  if (!qrv::HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  if (!qrv::HasDxf()) GTEST_SKIP() << "this build reads and writes no DXF files";
  const std::string file = R"({"parts": [{"plate": {"width": 8, "thickness": 4, "x": 1, "y": 2}},
      {"circle": {"diameter": 2, "x": 1, "y": 2}, "hole": true}]})";
  std::string error;
  const BuiltSection built = BuildSection(*ReadSectionJson(file, "-", error), nullptr);
  EXPECT_EQ(Lines({"section", "build", "-"}, file), FigureLines(built));
  const json j = Json({"section", "build", "-"}, file);
  const double pi = 3.14159265358979323846;
  EXPECT_NEAR(j["properties"]["A"], 32 - pi, 1e-12);
  EXPECT_NEAR(j["properties"]["Ix"], 8 * 64 / 12.0 - pi / 4, 1e-6);
  EXPECT_NEAR(j["properties"]["cx"], 1, 1e-12);
  EXPECT_NEAR(j["properties"]["cy"], 2, 1e-12);
  for (const char* key : {"A", "cx", "cy", "Ix", "Iy", "Ixy", "I1", "I2", "alpha", "Zx", "Zy"}) {
    EXPECT_TRUE(j["properties"].contains(key)) << key;
  }
  EXPECT_EQ(j["units"]["Ix"], "in⁴");

  // --dxf writes it; the DXF file reads back with the same figures.
  const std::string dxf = testing::TempDir() + "cli-section-build.dxf";
  const json written = Json({"section", "build", "-", "--dxf", dxf}, file);
  EXPECT_EQ(written["dxf"], dxf);
  const json back = Json({"section", "build", dxf});
  for (const auto& [key, value] : j["properties"].items()) {
    EXPECT_NEAR(back["properties"][key].get<double>(), value.get<double>(),
                1e-9 * (std::fabs(value.get<double>()) + 1))
        << key;
  }
  std::remove(dxf.c_str());
}

// --torsion adds J, Cw and the shear centre by finite elements: a 6 × 2 plate
// centred at (1, 2), J = a b³ / 3 · (1 − 192 b / (π⁵ a) Σ tanh(n π a / 2b) / n⁵)
// (Timoshenko & Goodier §109).
TEST(CliSectionBuild, TorsionAddsJCwAndTheShearCentre) {
  if (!TorsionAvailable()) GTEST_SKIP() << "this build has no torsion figures";
  const std::string file =
      R"({"parts": [{"plate": {"width": 6, "thickness": 2, "x": 1, "y": 2}}]})";
  const double pi = 3.14159265358979323846;
  double sum = 0.0;
  for (int n = 1; n < 200; n += 2) sum += std::tanh(n * pi * 6 / 4.0) / std::pow(n, 5);
  const double jSeries = 6 * 8 / 3.0 * (1 - 192 * 2 / (std::pow(pi, 5) * 6) * sum);

  const json j = Json({"section", "build", "-", "--torsion"}, file);
  EXPECT_NEAR(j["properties"]["J"].get<double>(), jSeries, 0.005 * jSeries);
  EXPECT_GT(j["properties"]["Cw"].get<double>(), 0.0);
  EXPECT_NEAR(j["properties"]["xs"].get<double>(), 1, 1e-6);
  EXPECT_NEAR(j["properties"]["ys"].get<double>(), 2, 1e-6);
  EXPECT_EQ(j["units"]["J"], "in⁴");
  EXPECT_EQ(j["units"]["Cw"], "in⁶");
  EXPECT_EQ(j["torsion"]["settled"], true);
  EXPECT_GT(j["torsion"]["triangles"].get<int>(), 0);
  EXPECT_FALSE(Json({"section", "build", "-"}, file)["properties"].contains("J"));

  std::string error;
  const BuiltSection built = BuildSection(*ReadSectionJson(file, "-", error), nullptr);
  std::vector<std::string> lines = FigureLines(built);
  for (const std::string& line : TorsionLines(ComputeTorsion(built.region))) lines.push_back(line);
  EXPECT_EQ(Lines({"section", "build", "-", "--torsion"}, file), lines);

  // A section too thin to mesh is refused, and no DXF file is written.
  const std::string dxf = testing::TempDir() + "cli-section-torsion.dxf";
  std::remove(dxf.c_str());
  const CliResult thin = Calc({"section", "build", "-", "--torsion", "--dxf", dxf},
                              R"({"parts": [{"plate": {"width": 10, "thickness": 0.00001}}]})");
  EXPECT_EQ(thin.exitCode, 1);
  EXPECT_EQ(thin.out, "");
  EXPECT_TRUE(thin.err.starts_with("standard input: No torsion figures: the mesh would need more"))
      << thin.err;
  EXPECT_FALSE(std::ifstream(dxf).good());
}

// A build without the geometry library (the Windows build) says so plainly for
// a section of more than one part, and still works out a single plate; one
// without dxflib refuses DXF files.
TEST(CliSectionBuild, ABuildWithoutTheGeometryLibrariesSaysWhatItLacks) {
  if (qrv::HasBooleanOperations() && qrv::HasDxf()) GTEST_SKIP() << "this build has them";
  if (!qrv::HasBooleanOperations()) {
    const CliResult two = Calc({"section", "build", "-"},
                               R"({"parts": [{"plate": {"width": 6, "thickness": 1}},
                                             {"plate": {"width": 1, "thickness": 5}}]})");
    EXPECT_EQ(two.exitCode, 1);
    EXPECT_EQ(two.out, "");
    EXPECT_NE(two.err.find("this build of the program has no Boolean operations"),
              std::string::npos)
        << two.err;
    const CliResult one =
        Calc({"section", "build", "-"}, R"({"parts": [{"plate": {"width": 6, "thickness": 1}}]})");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    // A = 6 x 1; Ix = 6 x 1^3 / 12.
    EXPECT_TRUE(one.out.starts_with("Area = 6.00000 in\u00b2\n")) << one.out;
    EXPECT_NE(one.out.find("Ix, about the centroid = 0.500000 in"), std::string::npos) << one.out;
  }
}

TEST(CliSectionBuild, BadSectionsAreRefusedNamingThePart) {
  if (!qrv::HasBooleanOperations()) GTEST_SKIP() << "this build has no Boolean operations";
  const struct {
    Strings args;
    std::string input;
    std::string err;
  } cases[] = {
      {{"section", "build", "-"},
       R"({"parts": [{"plate": {"width": 8, "thickness": 4}}, {"plate": {"width": 8}}]})",
       "standard input: part 2 (plate): \"thickness\" is missing.\n"},
      {{"section", "build", "-"},
       R"({"parts": [{"plate": {"width": 8, "thickness": 0}}]})",
       "standard input: Part 1 (plate): its thickness must be greater than 0.\n"},
      {{"section", "build", "-"},
       R"({"parts": [{"plate": {"width": 2, "thickness": 2}},
                     {"circle": {"diameter": 4, "hole": true}}]})",
       "standard input: The section has no area: its holes take away all of its material.\n"},
      {{"section", "build", "-", "--data", "/no/such/folder"},
       R"({"parts": [{"shape": {"name": "W14X90"}}]})",
       "standard input: Part 1 (shape): a shape part needs imported shape tables, and none were "
       "found in /no/such/folder/.\n"},
      {{"section", "build", "-"}, "{", "standard input: not a JSON file of a section.\n"},
      {{"section", "build", "no-such-section.json"},
       "",
       "no-such-section.json: the file cannot be opened\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = Calc(c.args, c.input);
    EXPECT_EQ(result.exitCode, 1) << c.input;
    EXPECT_EQ(result.out, "") << c.input;
    EXPECT_EQ(result.err, c.err) << c.input;
  }
  // The section command without a file still asks for one.
  EXPECT_EQ(Calc({"section"}).exitCode, 2);
  EXPECT_TRUE(Calc({"section"}).err.starts_with("FILE is required")) << Calc({"section"}).err;
}

TEST(CliMatchesWindow, FrequencyPrintsTheResultLineOfTheRun) {
  const struct {
    Strings args;
    int beamCase;
    Strings masses;  // weight, feet
    const char* line;
  } cases[] = {
      {{"--case", "1"}, 1, {}, "Fund. Natural freq. = 14.38 hz"},
      {{"--case", "2"}, 2, {}, "Fund. Natural freq. = 32.36 hz"},
      {{"--case", "4"}, 4, {}, "Fund. Natural freq. = 5.13 hz"},
      {{"--case", "5"}, 5, {}, "Fund. Natural freq. = 14.38 hz"},
      {{"--mass", "1000@10", "--mass", "500@5"},
       1,
       {"1000", "10", "500", "5"},
       "Fund. Natural freq. = 7.58 hz"},
      {{"--case", "4", "--mass", "1000@20"}, 4, {"1000", "20"}, ""},
  };
  for (const auto& c : cases) {
    test::RecordingServices services;
    ProgramState state;
    NaturalFrequency window(services, state);
    window.Load();
    window.SelectCase(c.beamCase);
    static_cast<void>(window.ChangeUniformWeight("50"));
    window.ChangeYoungsModulus("30000000");
    window.ChangeInertia("100");
    static_cast<void>(window.ChangeLength("20"));
    for (std::size_t k = 0; k < c.masses.size(); k += 2) {
      if (k > 0) static_cast<void>(window.NextMass());
      window.ChangeDistance(c.masses[k + 1]);
      window.ChangeWeight(c.masses[k]);
      static_cast<void>(window.EnterMass());
    }
    static_cast<void>(window.RunSpecificFrequency());
    ASSERT_EQ(window.results().count(), 1);
    if (*c.line) {
      EXPECT_EQ(window.results().entries[0], c.line);
    }

    Strings args = {"frequency", "--e", "30000000", "--i", "100", "--w", "50", "--length", "20"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Lines(args), window.results().entries) << c.line;
  }
  const json j = Json({"frequency", "--i", "100", "--w", "50", "--length", "20"});
  EXPECT_EQ(j["case"], 1);
  EXPECT_DOUBLE_EQ(j["frequency"].get<double>(), 14.38);
  // The material's modulus is the window's: aluminum is a third as stiff, so
  // the frequency is 14.38 / 3^0.5 = 8.30 hz.
  EXPECT_EQ(
      Lines({"frequency", "--material", "aluminum", "--i", "100", "--w", "50", "--length", "20"}),
      Strings{"Fund. Natural freq. = 8.30 hz"});
}

// 1 / f^2 = 1 / 10^2 + 1 / 10^2: f = 10 / 2^0.5 = 7.07 Hz.
TEST(CliMatchesWindow, SystemFrequencyCombinesAsTheCombinationList) {
  EXPECT_EQ(Lines({"frequency", "system", "10", "10"}),
            (Strings{"Nat. freq = 10.00", "Nat. freq = 10.00", "System Freq = 7.07 hz"}));
  EXPECT_EQ(Lines({"frequency", "system", "--file", "-"}, "10\n10, 10 10\n"),
            (Strings{"Nat. freq = 10.00", "Nat. freq = 10.00", "Nat. freq = 10.00",
                     "Nat. freq = 10.00", "System Freq = 5.00 hz"}));

  // The window's own list, from the runs of cases 1 and 2 of the worked beam.
  test::RecordingServices services;
  ProgramState state;
  NaturalFrequency window(services, state);
  window.Load();
  static_cast<void>(window.ChangeUniformWeight("50"));
  window.ChangeInertia("100");
  static_cast<void>(window.ChangeLength("20"));
  Strings runs;
  for (int beamCase : {1, 2}) {
    window.SelectCase(beamCase);
    static_cast<void>(window.RunSpecificFrequency());
    static_cast<void>(window.AddToCombinationList());
    char text[32];  // with the point whatever the locale, as a script writes it
    const auto written = std::to_chars(text, text + sizeof text, window.combinationEntry(beamCase));
    runs.emplace_back(text, written.ptr);
  }
  static_cast<void>(window.RunSystemFrequency());
  Strings expected = window.combinationList().entries;
  expected.push_back(window.results().entries[0]);
  Strings args = {"frequency", "system"};
  args.insert(args.end(), runs.begin(), runs.end());
  EXPECT_EQ(Lines(args), expected);
}

TEST(CliMatchesWindow, ShapesShowAndListWhatTheBrowserShows) {
  test::RecordingServices services;
  ProgramState state;
  ShapeBrowser window(services, state, QRV_SAMPLE_DATA_FOLDER);
  window.Load();
  window.PressFamily(0);
  const std::vector<std::string>& w = window.list(1).entries;
  const int position = static_cast<int>(std::find(w.begin(), w.end(), "W24X55") - w.begin());
  window.ClickList(1, position);
  Strings shown = {window.propertyCaption()};
  shown.insert(shown.end(), window.propertyList().entries.begin(),
               window.propertyList().entries.end());
  EXPECT_EQ(Lines({"shapes", "show", "w24x55"}), shown);
  EXPECT_EQ(shown[1], "AREA =  16.2");

  Strings listed = {window.listCaption(1)};
  listed.insert(listed.end(), w.begin() + 1, w.end());
  EXPECT_EQ(Lines({"shapes", "list", "W"}), listed);
  EXPECT_EQ(Lines({"shapes", "--data", QRV_SAMPLE_DATA_FOLDER, "list", "w"}), listed);

  const json j = Json({"shapes", "show", "W24X55"});
  EXPECT_EQ(j["family"], "W,M,S,HP");
  EXPECT_EQ(j["list"], "'W' MEMBERS");
  EXPECT_EQ(j["values"][0], (json{{"label", "AREA"}, {"text", " 16.2"}, {"value", 16.2}}));
  EXPECT_EQ(j["values"][2]["text"], " .395");

  // Every list of a family, with its caption, and a blank line between lists.
  const Strings pipes = Lines({"shapes", "list", "pipes"});
  EXPECT_EQ(pipes.front(), "STANDARD");
  EXPECT_EQ(std::count(pipes.begin(), pipes.end(), ""), 2);
  EXPECT_NE(std::find(pipes.begin(), pipes.end(), "DBL. EX. STRONG"), pipes.end());
  const CliResult missing = Calc({"shapes", "show", "W99X1"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "DESIGNATION: no shape \"W99X1\" in the tables of " +
                             std::string(QRV_SAMPLE_DATA_FOLDER) + "\n");
}

// --- Pieces --------------------------------------------------------------------

TEST(CliPieces, TheCommandsArePlainFunctions) {
  ConsoleServices services;
  const Outcome outcome = RunUnits({"length", "1", "ft", "in"}, services);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.lines, Strings{"1 ft =  12 in"});
  EXPECT_EQ(outcome.json["result"]["value"], 12.0);

  const Outcome refused = RunBolt({"1", false}, services);
  EXPECT_EQ(refused.lines,
            (Strings{"Nominal Bolt Size = 1", "Min. Edge Distance for Sheared Edge = 1 3/4",
                     "Min. Edge Distance for Plates, Shapes or Bars - rolled, Gas Cut "
                     "or Saw Cut Edge = 1 1/4"}));
  const Outcome small = RunBolt({"1.2", false}, services);
  EXPECT_EQ(small.exitCode, 1);
  EXPECT_TRUE(small.lines.empty());
  EXPECT_EQ(small.errors, Strings{"You need to enter a bolt dia., over 1 1/4 inches!"});
}

}  // namespace
}  // namespace qrv::cli
