// Runs quorvane-calc on the cases of the golden files and compares the whole
// standard output, standard error and exit status.
//
// A golden file holds cases, one after the other:
//   $ units length 12 in ft      the command line (quotes group words, as in a shell)
//   < outline.txt                 optional: standard input from a file of this folder
//   ? 1                           optional: the exit status (0 when not given)
//   ! posix                       optional: run only where /dev and the like exist
//   > 12 in =  1 ft               one line of standard output (">" alone: an empty line)
//   2> Overflow                   one line of standard error
// Blank lines and lines starting with "#" are skipped.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "concrete_mix/concrete_mix.h"
#include "frequency/natural_frequency.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_exact_view.h"
#include "shapes/shape_selection.h"
#include "support/published_database.h"
#include "support/recording_services.h"
#include "support/test_platform.h"

namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  std::string file;
  int line = 0;
  std::vector<std::string> args;
  std::string input;  // file name, or empty
  int exitCode = 0;
  bool posixOnly = false;
  std::string out, err;
};

// The words of a command line: blanks separate them, '...' and "..." group.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from word.empty() so that an empty pair of quotes counts: a "" b gives three words,
  // the second one empty, while two blanks in a row add nothing.
  bool inWord = false;
  // The quote character that opened the group, or 0 outside quotes. The other kind is plain text
  // inside it, so "it's" gives it's; a backslash has no special meaning.
  char quote = 0;
  for (char c : line) {
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      // A quote does not end the word before it: a" b"c is the single word a bc.
      inWord = true;
    } else if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // The last word has no blank after it to push it, so it is added here.
  if (inWord) words.push_back(word);
  return words;
}

std::vector<GoldenCase> ReadCases(const fs::path& path) {
  std::vector<GoldenCase> cases;
  std::ifstream file(path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const auto rest = [&](std::size_t prefix) {
      return line.size() > prefix ? line.substr(prefix + 1) : std::string();
    };
    if (line.rfind("$ ", 0) == 0) {
      cases.push_back(
          {path.filename().string(), number, Words(line.substr(2)), "", 0, false, "", ""});
      continue;
    }
    if (cases.empty()) {
      ADD_FAILURE() << path << ":" << number << ": a case starts with \"$ \"";
      continue;
    }
    GoldenCase& current = cases.back();
    if (line.rfind("2>", 0) == 0) {
      current.err += rest(2) + "\n";
    } else if (line[0] == '>') {
      current.out += rest(1) + "\n";
    } else if (line.rfind("? ", 0) == 0) {
      current.exitCode = std::stoi(line.substr(2));
    } else if (line.rfind("< ", 0) == 0) {
      current.input = line.substr(2);
      // An endless stream on every system, /dev/zero or not.
      if (current.input == "/dev/zero") current.input = qrv::test::kEndlessInput;
    } else if (line == "! posix") {
      current.posixOnly = true;
    } else {
      ADD_FAILURE() << path << ":" << number << ": unknown line " << line;
    }
  }
  return cases;
}

// Reads the bytes as they are, so the comparison sees each blank and line end. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Ran {
  int exitCode = -1;
  std::string out, err;
  bool nativeLineEnds = true;  // every line end the platform's own
};

// Runs the program in the golden folder with standard input from `input`
// (or the null device) and its output caught in files (standard output in
// `output` when given). The outputs come back with plain "\n" line ends.
Ran RunProgram(const std::vector<std::string>& args, const std::string& input,
               const fs::path& scratch, const std::string& output = "") {
  const std::string outPath = output.empty() ? (scratch / "out").string() : output;
  const std::string errPath = (scratch / "err").string();
  Ran ran;
  const qrv::test::ChildRun child = qrv::test::RunChild(QRV_CALC, args, input, outPath, errPath);
  ran.exitCode = child.exitCode;
  EXPECT_TRUE(child.started) << QRV_CALC << " was not started: " << child.whyNotStarted;
  const qrv::test::TextOutput out =
      qrv::test::FromNativeLineEnds(output.empty() ? ReadFile(outPath) : "");
  const qrv::test::TextOutput err = qrv::test::FromNativeLineEnds(ReadFile(errPath));
  ran.out = out.text;
  ran.err = err.text;
  ran.nativeLineEnds = out.nativeLineEnds && err.nativeLineEnds;
  return ran;
}

// The parameter is the name of a golden file inside the golden folder.
class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, EveryCaseGivesItsWholeOutput) {
  const fs::path folder = QRV_GOLDEN_FOLDER;
  const std::vector<GoldenCase> cases = ReadCases(folder / GetParam());
  ASSERT_FALSE(cases.empty()) << "no cases in " << GetParam();
  const fs::path scratch =
      fs::temp_directory_path() / ("qrv_golden_" + std::to_string(qrv::test::ProcessNumber()));
  fs::remove_all(scratch);  // what a killed run of an earlier process with this id left
  fs::create_directories(scratch);
  const fs::path before = fs::current_path();
  fs::current_path(folder);  // fixtures and --data folders are named from here
  for (const GoldenCase& c : cases) {
    if (c.posixOnly && !qrv::test::kPosixSpecialFiles) continue;
    const Ran ran = RunProgram(c.args, c.input, scratch);
    const std::string where = c.file + ":" + std::to_string(c.line);
    EXPECT_EQ(ran.exitCode, c.exitCode) << where;
    EXPECT_EQ(ran.out, c.out) << where;
    EXPECT_EQ(ran.err, c.err) << where;
    EXPECT_TRUE(ran.nativeLineEnds) << where << ": a line end not the platform's own";
  }
  fs::current_path(before);
  fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(Commands, GoldenTest,
                         ::testing::Values("units.txt", "reference.txt", "steel_aids.txt",
                                           "rebar.txt", "develop.txt", "mix.txt", "section.txt",
                                           "section_exact.txt", "frequency.txt", "shapes.txt",
                                           "shapes_find.txt", "shapes_published.txt",
                                           "program.txt"),
                         [](const auto& test) {
                           std::string name = test.param.substr(0, test.param.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

// The executable against the window's model, driven with the same input
// and read back as the window shows it.
std::string Joined(const std::vector<std::string>& lines) {
  // Ends each line with "\n", the last one too, as the program writes them; no lines give an empty
  // string.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ =
        fs::temp_directory_path() / ("qrv_exe_" + std::to_string(qrv::test::ProcessNumber()));
    fs::remove_all(scratch_);  // what a killed run of an earlier process with this id left
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }
  Ran Calc(const std::vector<std::string>& args, const std::string& input = "") {
    return RunProgram(args, input, scratch_);
  }
  fs::path scratch_;
};

// Types the lines of an outline file ("X1 Y1 X2 Y2" a line, # comments) into
// the calculator as the window's boxes and Enter do.
void TypeOutline(qrv::SectionCalc& window, const fs::path& outline) {
  std::ifstream file(outline);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string x1, y1, x2, y2;
    words >> x1 >> y1 >> x2 >> y2;
    window.ChangeX1Text(x1);
    window.ChangeY1Text(y1);
    window.ChangeX2Text(x2);
    window.ChangeY2Text(y2);
    static_cast<void>(window.Enter());
  }
}

TEST_F(ExecutableTest, SectionPrintsWhatTheWindowsRunShowsForTheTee) {
  const fs::path tee = fs::path(QRV_GOLDEN_FOLDER) / "tee.txt";
  qrv::test::RecordingServices services;
  qrv::ProgramState state;
  qrv::SectionCalc window(services, state);
  window.Load();
  window.ChangeIterationsText("20000");
  TypeOutline(window, tee);
  static_cast<void>(window.Run());
  ASSERT_TRUE(services.messages.empty());
  ASSERT_EQ(window.resultsList().count(), 16);
  EXPECT_EQ(window.resultsList().entries[0], "AREA = 11.00");  // 6 x 1 + 1 x 5
  const Ran ran = Calc({"section", "-", "--iterations", "20000"}, tee.string());
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, Joined(window.resultsList().entries));
}

TEST_F(ExecutableTest, FrequencyAndMixPrintWhatTheWindowsShow) {
  qrv::test::RecordingServices services;
  qrv::ProgramState state;
  qrv::NaturalFrequency beam(services, state);
  beam.Load();
  beam.SelectCase(3);  // fixed and pinned
  beam.ChangeYoungsModulus("29000000");
  beam.ChangeInertia("250");
  static_cast<void>(beam.ChangeUniformWeight("80"));
  static_cast<void>(beam.ChangeLength("24"));
  static_cast<void>(beam.RunSpecificFrequency());
  ASSERT_EQ(beam.results().count(), 1);
  // f = (1.25 pi)^2 / (2 pi) (E I g / (w L^4))^0.5 with w = 80 / 12 lb/in, L = 288 in and
  // g = 386.4 in/s^2.
  EXPECT_EQ(beam.results().entries[0], "Fund. Natural freq. = 19.18 hz");
  const Ran frequency = Calc(
      {"frequency", "--case", "3", "--e", "29000000", "--i", "250", "--w", "80", "--length", "24"});
  EXPECT_EQ(frequency.exitCode, 0) << frequency.err;
  EXPECT_EQ(frequency.out, Joined(beam.results().entries));

  qrv::ConcreteMix mix(services, state);
  mix.Load();
  mix.ClickSizeList(3);  // 1 in
  mix.SelectExposure(qrv::Exposure::Moderate);
  mix.ClickStrengthList(2);
  mix.ClickAggregateGradationList(2);
  static_cast<void>(mix.BuildMixReport());
  ASSERT_TRUE(services.messages.empty());
  const std::string strength = mix.strengthList().entries[2];
  const Ran report = Calc(
      {"mix", "--size", "1", "--strength", strength, "--exposure", "moderate", "--aggregate", "2"});
  EXPECT_EQ(report.exitCode, 0) << report.err;
  EXPECT_EQ(report.out, Joined(mix.reportList().entries));
}

// What reaches the terminal when the input is bad: the window's message alone
// on standard error, nothing on standard output, whatever the input stream.
TEST_F(ExecutableTest, BadStreamsAreRefusedWithoutOutput) {
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::string err;
  } cases[] = {
      {{"section", "-"},
       qrv::test::kEndlessInput,
       "standard input: larger than 1024 KiB, not read\n"},
      {{"section", "-"},
       qrv::test::kNoInput,
       "There are no lines to run! Enter or draw a closed shape first.\n"},
      {{"frequency", "system", "--file", "-"},
       qrv::test::kNoInput,
       "standard input: no frequencies in it\n"},
      {{"frequency", "--i", "100", "--length", "20", "--masses", "-"},
       qrv::test::kEndlessInput,
       "standard input: larger than 1024 KiB, not read\n"},
  };
  for (const auto& c : cases) {
    const Ran ran = Calc(c.args, c.input);
    EXPECT_EQ(ran.exitCode, 1) << c.args[0] << " < " << c.input;
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, c.err);
  }
}

TEST_F(ExecutableTest, SectionExactPrintsTheReportsExactBlockAndTheWindowsRows) {
  const fs::path tee = fs::path(QRV_GOLDEN_FOLDER) / "tee.txt";
  qrv::test::RecordingServices services;
  qrv::ProgramState state;
  qrv::SectionCalc window(services, state);
  window.Load();
  TypeOutline(window, tee);
  static_cast<void>(window.Run());
  window.PrintSectionReport();
  ASSERT_TRUE(services.messages.empty());
  // The report's lines from its "EXACT FIGURES" on, without their tab stop.
  const std::vector<std::string> printed = services.LastReportLines();
  const auto heading = std::find(printed.begin(), printed.end(), "\tEXACT FIGURES");
  ASSERT_NE(heading, printed.end());
  std::string block;
  for (auto line = heading; line != printed.end(); ++line) {
    block += (line->starts_with('\t') ? line->substr(1) : *line) + "\n";
  }
  const Ran ran = Calc({"section", "-", "--exact"}, tee.string());
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, Joined(window.resultsList().entries) + "\n" + block);
  EXPECT_NE(block.find("ZX (plastic) = 15.4583\n"), std::string::npos) << block;

  // The JSON figures are the exact window's rows: scan, exact and error.
  qrv::SectionExactView view;
  view.Follow(window);
  const Ran json = Calc({"--json", "section", "-", "--exact"}, tee.string());
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto figures = nlohmann::json::parse(json.out)["exact"]["figures"];
  ASSERT_EQ(figures.size(), view.rows().size());
  for (std::size_t i = 0; i < view.rows().size(); ++i) {
    const qrv::ComparisonRow& row = view.rows()[i];
    EXPECT_EQ(figures[i]["label"], row.label);
    EXPECT_EQ(figures[i]["text"], row.exact);
    EXPECT_EQ(figures[i].value("scanText", ""), row.scan) << row.label;
    EXPECT_EQ(figures[i].value("scanErrorText", ""), row.error) << row.label;
  }
}

TEST_F(ExecutableTest, ShapesFindPrintsTheSelectionWindowsRows) {
  // The folder is joined as text here and not as a path, so the macro has to end in a slash.
  const std::string folder = std::string(QRV_GOLDEN_FOLDER) + "shapes_fixture/";
  qrv::ShapeSelection window(folder, false);
  window.Load();
  window.ChooseList(0);          // W
  window.SetMinimum(12, "100");  // Zx
  window.SetMaximum(1, "16");    // D
  ASSERT_EQ(window.results().count(), 2) << window.status();
  const Ran ran =
      Calc({"shapes", "--data", folder, "find", "W", "--min", "Zx=100", "--max", "D=16"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, Joined(window.results().entries));
  // The two limits come in the other order this time, and the status must still be the window's.
  const Ran json =
      Calc({"--json", "shapes", "--data", folder, "find", "W", "--max", "D=16", "--min", "Zx=100"});
  EXPECT_EQ(nlohmann::json::parse(json.out)["status"], window.status());
}

TEST_F(ExecutableTest, ShapesFindSaysWhenItReadsTheSample) {
  const Ran ran = Calc({"shapes", "find", "W", "--min", "Zx=50"});
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out.substr(0, ran.out.find('\n')), "W18X35   AREA =  10.3   Zx =  66.5");
  // The folder in the note depends on where the program is installed, so only its beginning and
  // end are compared.
  EXPECT_TRUE(ran.err.starts_with("Tables from ")) << ran.err;
  EXPECT_TRUE(
      ran.err.ends_with("share/quorvane/data/: the sample shipped with the program, "
                        "not a complete table\n"))
      << ran.err;
  const Ran json = Calc({"--json", "shapes", "find", "W", "--min", "Zx=50"});
  EXPECT_EQ(nlohmann::json::parse(json.out)["sample"], true);
  // With --json the note still goes to standard error, which leaves standard output as pure JSON.
  EXPECT_EQ(json.err, ran.err);
}

// The published database, imported into a scratch folder: the browser's
// summary, and the lightest W shape with Zx >= 100 and D <= 16.
TEST_F(ExecutableTest, ImportsThePublishedDatabaseAndFindsTheLightestShape) {
  QRV_REQUIRE_PUBLISHED_DATABASE(database);
  const std::string tables = (scratch_ / "tables").string();
  const Ran ran = Calc({"shapes", "import", database, "--to", tables});
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.out, "Imported 1324 shapes from " + database + " into " + tables +
                         "/:\n"
                         "I.CSV: W 283, M 18, S 28, HP 22\n"
                         "C.CSV: C 32, MC 40\n"
                         "L.CSV: L 137\n"
                         "T.CSV: WT 283, MT 14, ST 28\n"
                         "PIPE.CSV: Pipe STD 21, Pipe XS 21, Pipe XXS 9\n"
                         "TUBE.CSV: HSS square 107, HSS rectangular 281\n"
                         "PROPERTIES.CSV: every published property of 2091 shapes, U.S. and "
                         "metric\n"
                         "Left out, having no list in the browser: 639 2L, 128 round HSS.\n"
                         "The shape commands read them with --data " +
                         tables + "/.\n");

  // W14X61 (A 17.9, d 13.9, Zx 102) is lighter than any other I-shape that meets them:
  // W12X65 (Zx 96.8) and W16X57 (d 16.4) just miss.
  const Ran found = Calc({"shapes", "--data", tables, "find", "I", "--min", "Zx=100", "--max",
                          "D=16", "--limit", "2"});
  ASSERT_EQ(found.exitCode, 0) << found.err;
  EXPECT_EQ(found.err, "") << "complete tables carry no note";
  EXPECT_EQ(found.out,
            "W14X61   AREA =  17.9   D =  13.9   Zx =  102\n"
            "W14X68   AREA =  20     D =  14     Zx =  115\n");
  const Ran json =
      Calc({"--json", "shapes", "--data", tables, "find", "W", "--min", "zx=100", "--max", "d=16"});
  const auto result = nlohmann::json::parse(json.out);
  EXPECT_EQ(result["shapes"][0]["designation"], "W14X61");
  EXPECT_EQ(result["shapes"][0]["values"]["Zx"], 102.0);
  EXPECT_EQ(result["count"], result["shapes"].size());

  // Again, without --replace: refused, the tables as they were.
  const std::string before = ReadFile(tables + "/I.CSV");
  const Ran again = Calc({"shapes", "import", database, tables});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err, tables +
                           "/ already holds I.CSV, C.CSV, L.CSV, T.CSV, PIPE.CSV, TUBE.CSV; "
                           "they were left as they were. Add --replace to replace them.\n");
  EXPECT_EQ(ReadFile(tables + "/I.CSV"), before);
  const Ran replaced = Calc({"--json", "shapes", "import", database, "--to", tables, "--replace"});
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(ReadFile(tables + "/I.CSV"), before);
  const auto summary = nlohmann::json::parse(replaced.out);
  EXPECT_EQ(summary["written"], 1324);
  EXPECT_EQ(summary["leftOut"], (nlohmann::json{{"2L", 639}, {"round HSS", 128}}));
  EXPECT_EQ(summary["files"][5]["lists"]["HSS rectangular"], 281);
  EXPECT_EQ(summary["summary"].size(), 10u);
}

// Every fault: status 1, one message naming the file (and the row and column
// of a bad field), nothing on standard output and nothing written.
TEST_F(ExecutableTest, ImportFaultsAreRefusedAndWriteNothing) {
  QRV_REQUIRE_PUBLISHED_DATABASE(database);
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(scratch_ / name, std::ios::binary) << text;
    return (scratch_ / name).string();
  };
  const std::string empty = write("empty.csv", "");
  std::string noise(4096, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i)
    noise[i] = static_cast<char>((i * 7919 + 13) % 256);
  const std::string binary = write("binary.csv", noise);
  // Two W shapes of an invented database; the second has a word for its Zx.
  const std::string badField = write("bad.csv",
                                     "Type,AISC_Manual_Label,A,d,tw,bf,tf,Ix,Zx,Sx,rx,Iy,Zy,Sy,ry\n"
                                     "W,W8X1,3,8,.2,5,.3,40,11,10,3.3,5,3,2,1.2\n"
                                     "W,W8X2,3.5,8.1,.2,5,.35,45,twelve,11,3.4,6,3.2,2.2,1.25\n");
  const std::string afile = write("afile", "not a folder");
  const std::string tables = (scratch_ / "tables").string();
  const std::string missing = (scratch_ / "no-such.csv").string();
  const std::string sample =
      (fs::path(QRV_CALC).parent_path().parent_path() / "share/quorvane/data/").string();
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{missing, "--to", tables}, missing + " was not found."},
      {{scratch_.string(), "--to", tables}, scratch_.string() + " is no file."},
      {{empty, "--to", tables}, empty + " is empty. Nothing was imported."},
      {{binary, "--to", tables},
       binary + " has no column Type: it is not a shapes database. Nothing was imported."},
      {{badField, "--to", tables}, ""},  // checked below: names row 3 and column Zx
      {{database, "--to", afile},
       "The folder " + afile + "/ cannot be made: File exists. Nothing was imported."},
      {{database, "--to", afile + "/sub"},
       "The folder " + afile + "/sub/ cannot be made: Not a directory. Nothing was imported."},
      {{database, "--to", "/proc/1"},
       "The shape tables cannot be written in /proc/1/: No such file or directory. Nothing was "
       "imported."},
      {{database, "--to", sample},
       sample + " holds the sample shipped with the program. "
                "Choose another folder for the complete tables."},
      {{database}, "FOLDER: give the folder for the shape tables with --to FOLDER"},
  };
  for (const auto& c : cases) {
    if (c.args.back() == "/proc/1" && !qrv::test::kPosixSpecialFiles) continue;
    std::vector<std::string> args = {"shapes", "import"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Ran ran = Calc(args);
    EXPECT_EQ(ran.exitCode, 1) << c.args[0];
    EXPECT_EQ(ran.out, "") << c.args[0];
    if (c.err.empty()) {
      EXPECT_NE(ran.err.find("row 3"), std::string::npos) << ran.err;
      EXPECT_NE(ran.err.find("Zx"), std::string::npos) << ran.err;
      EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << "one line: " << ran.err;
    } else {
      EXPECT_EQ(ran.err, c.err + "\n");
    }
    EXPECT_FALSE(fs::exists(tables)) << c.args[0];
  }
  EXPECT_EQ(ReadFile(afile), "not a folder");
  EXPECT_TRUE(fs::is_directory(sample) && fs::exists(sample + "I.CSV"));

  // Two folders named: a usage error.
  const Ran twice = Calc({"shapes", "import", database, tables, "--to", tables + "2"});
  EXPECT_EQ(twice.exitCode, 2);
  EXPECT_FALSE(fs::exists(tables));
}

// Names outside ASCII, as arguments in UTF-8: the files they name are read
// and written (Windows takes them through its wide-character calls).
TEST_F(ExecutableTest, FileAndFolderNamesOutsideAsciiReachTheirFiles) {
  const auto u8 = [](const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
  };
  const std::string golden = QRV_GOLDEN_FOLDER;
  const std::string outline = scratch_.generic_string() + "/Träger \xC3\xB8 \xE2\x80\x94 T.txt";
  fs::copy_file(fs::path(golden) / "tee.txt", u8(outline));
  const Ran plain = Calc({"section", golden + "tee.txt"});
  const Ran named = Calc({"section", outline});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(named.out, plain.out);

  const std::string tables = scratch_.generic_string() + "/Tabellen \xC3\xA9\xE6\xBC\xA2/";
  fs::create_directories(u8(tables));
  fs::copy_file(fs::path(golden) / "shapes_fixture" / "I.CSV", u8(tables + "I.CSV"));
  const Ran fromAscii = Calc({"shapes", "--data", golden + "shapes_fixture/", "find", "W"});
  const Ran fromNamed = Calc({"shapes", "--data", tables, "find", "W"});
  ASSERT_EQ(fromAscii.exitCode, 0) << fromAscii.err;
  EXPECT_EQ(fromNamed.exitCode, 0) << fromNamed.err;
  EXPECT_EQ(fromNamed.out, fromAscii.out);
  const Ran missing = Calc({"section", tables + "\xC3\xB6.txt"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(tables + "\xC3\xB6.txt"), std::string::npos) << missing.err;
}

TEST_F(ExecutableTest, AResultThatCannotBeWrittenIsNoSuccess) {
  const Ran full =
      RunProgram({"units", "length", "12", "in", "ft"}, "", scratch_, qrv::test::kFailingOutput);
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, "quorvane-calc: the output could not be written\n");

  // An import whose summary cannot be printed still says that it wrote the tables.
  const std::string csv = (scratch_ / "one.csv").string();
  std::ofstream(csv, std::ios::binary)
      << "Type,AISC_Manual_Label,W,A,d,bf,tw,tf,Ix,Zx,Sx,rx,Iy,Zy,Sy,ry\n"
         "W,W10X50,50,14.7,10,10,.5,.75,300,70,60,4.52,125,38,25,2.92\n";
  const std::string tables = (scratch_ / "tables").string() + "/";
  const Ran import = RunProgram({"shapes", "import", csv, "--to", tables}, "", scratch_,
                                qrv::test::kFailingOutput);
  EXPECT_EQ(import.exitCode, 1);
  EXPECT_EQ(import.err,
            "quorvane-calc: the output could not be written; the shape tables were "
            "written in " +
                tables + "\n");
  EXPECT_TRUE(fs::is_regular_file(tables + "I.CSV"));
}

// A shape table that is a folder or a pipe is reported as what it is, and a
// pipe is never waited on.
TEST_F(ExecutableTest, ATableThatIsNoFileIsSaidToBeWhatItIs) {
  const fs::path folder = scratch_ / "odd";
  fs::create_directories(folder / "I.CSV");
  const std::string data = folder.string() + "/";
  const Ran list = Calc({"shapes", "--data", data, "list", "W"});
  EXPECT_EQ(list.exitCode, 1);
  EXPECT_EQ(list.err, data + "I.CSV is a folder, not a shape table\n");
  if (!qrv::test::kPosixSpecialFiles) return;  // Windows has no named pipes among files
  ASSERT_TRUE(qrv::test::MakeNamedPipe((folder / "C.CSV").string()));
  const Ran find = Calc({"shapes", "--data", data, "find", "C"});
  EXPECT_EQ(find.exitCode, 1);
  EXPECT_EQ(find.err, data + "C.CSV is not a plain file (a device or a pipe), not a shape table\n");
}

// Two imports into one folder at once, as two processes: they take turns, so
// that the folder always ends with every table of one database, never a mix.
TEST_F(ExecutableTest, TwoImportsAtOnceLeaveTheTablesOfOneDatabase) {
  const auto database = [&](char tag) {
    std::string text = "Type,AISC_Manual_Label,W,A,d,bf,tw,tf,x,eo,Ix,Zx,Sx,rx,Iy,Zy,Sy,ry\n";
    for (int i = 0; i < 400; ++i) {
      const std::string n = std::to_string(i);
      text += "W,W" + std::string(1, tag) + n +
              ",50,14.7,10,10,.5,.75,,,300,70,60,4.52,125,38,25,2.92\n";
      text += "C,C" + std::string(1, tag) + n +
              ",20,5.88,10,2.74,.379,.436,.606,.796,78.9,19.8,15.8,3.66,2.81,2.5,1.32,.692\n";
    }
    const fs::path path = scratch_ / (std::string(1, tag) + ".csv");
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  };
  const std::string a = database('A'), b = database('B');
  const std::string tables = (scratch_ / "tables").string() + "/";
  const auto spawn = [&](const std::string& csv) {
    static int serial = 0;
    return qrv::test::StartChild(QRV_CALC, {"shapes", "import", csv, "--to", tables, "--replace"},
                                 qrv::test::NullDevice(),
                                 (scratch_ / ("err" + std::to_string(serial++))).string());
  };
  const auto tag = [&](const std::string& file) {
    const std::string text = ReadFile(tables + file);
    const bool hasA = text.find("WA1\"") != std::string::npos ||
                      text.find("CA1\"") != std::string::npos ||
                      text.find(",WA1,") != std::string::npos;
    const bool hasB = text.find("WB1\"") != std::string::npos ||
                      text.find("CB1\"") != std::string::npos ||
                      text.find(",WB1,") != std::string::npos;
    return hasA == hasB ? '?' : hasA ? 'A' : 'B';
  };
  for (int pair = 0; pair < 25; ++pair) {
    const qrv::test::StartedChild one = spawn(pair % 2 ? a : b), two = spawn(pair % 2 ? b : a);
    EXPECT_EQ(qrv::test::WaitChild(one), 0) << "pair " << pair;
    EXPECT_EQ(qrv::test::WaitChild(two), 0) << "pair " << pair;
    const char i = tag("I.CSV"), c = tag("C.CSV"), p = tag("PROPERTIES.CSV");
    ASSERT_NE(i, '?') << "pair " << pair;
    ASSERT_EQ(c, i) << "pair " << pair << ": C.CSV of one import, I.CSV of the other";
    ASSERT_EQ(p, i) << "pair " << pair;
  }
}

}  // namespace
