#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

namespace qrv {
namespace {

CommandLine Parse(QStringList arguments) {
  arguments.prepend("quorvane");
  return ParseCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsOpenTheMainMenu) {
  const CommandLine line = Parse({});
  EXPECT_FALSE(line.exitCode);
  EXPECT_FALSE(line.tool);
  EXPECT_EQ(line.dataFolder, "");
  EXPECT_FALSE(line.listDataFolders);
}

TEST(CommandLine, VersionAndHelpPrintAndEndWithoutError) {
  for (const char* option : {"--version", "-v"}) {
    const CommandLine line = Parse({option});
    EXPECT_EQ(line.exitCode, 0) << option;
    EXPECT_EQ(line.out, "quorvane 1.0\n") << option;
    EXPECT_EQ(line.err, "") << option;
  }
  for (const char* option : {"--help", "-h"}) {
    const CommandLine line = Parse({option, "--tool", "nonsense"});
    EXPECT_EQ(line.exitCode, 0) << option;
    EXPECT_EQ(line.err, "");
    for (const char* text : {"--tool <NAME>", "--data <FOLDER>", "--list-data-folders", "--version",
                             "units", "shapes", "gage"}) {
      EXPECT_NE(line.out.find(text), std::string::npos) << option << " lacks " << text;
    }
    // Qt's own options are accepted but not offered.
    EXPECT_EQ(line.out.find("platform"), std::string::npos) << line.out;
  }
}

TEST(CommandLine, EveryToolNameOpensItsWindow) {
  const struct {
    const char* name;
    ToolId tool;
  } cases[] = {
      {"units", ToolId::UnitsConversion},
      {"rebar", ToolId::BarData},
      {"bolt", ToolId::BoltEdge},
      {"weld", ToolId::WeldSizes},
      {"gage", ToolId::Gages},
      {"kvalue", ToolId::KValues},
      {"weight", ToolId::MaterialWeights},
      {"expansion", ToolId::ThermalExpansion},
      {"mix", ToolId::ConcreteMix},
      {"section", ToolId::SectionCalc},
      {"frequency", ToolId::Frequency},
      {"shapes", ToolId::ShapeBrowser},
  };
  for (const auto& c : cases) {
    const CommandLine line = Parse({"--tool", c.name});
    EXPECT_FALSE(line.exitCode) << c.name << ": " << line.err;
    EXPECT_EQ(line.tool, c.tool) << c.name;
    const CommandLine joined = Parse({QString("--tool=") + c.name});
    EXPECT_EQ(joined.tool, c.tool) << c.name;
  }
}

TEST(CommandLine, UsageErrorsEndWithStatusTwoAndSayWhatIsWrong) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QString file = temp.filePath("I.CSV");
  std::ofstream(file.toStdString()) << "0\n";
  const struct {
    QStringList arguments;
    std::string message;
  } cases[] = {
      {{"--tool", "Units"},
       "unknown tool 'Units'; the tools are: shapes, section, kvalue, weld, "
       "bolt, frequency, mix, rebar, units, weight, expansion, gage"},
      {{"--tool", ""}, "unknown tool ''"},
      {{"--tool", "about"}, "unknown tool 'about'"},
      {{"--tool"}, "Missing value after '--tool'"},
      {{"--data"}, "Missing value after '--data'"},
      {{"--data", temp.filePath("missing")},
       "the data folder '" + temp.filePath("missing").toStdString() + "' does not exist"},
      {{"--data", ""}, "the data folder '' does not exist"},
      {{"--data", file}, "'" + file.toStdString() + "' is not a folder"},
      {{"--bogus"}, "Unknown option 'bogus'"},
      {{"-x"}, "Unknown option 'x'"},
      {{"units"}, "unexpected argument 'units'"},
      {{"--tool", "units", "extra"}, "unexpected argument 'extra'"},
  };
  for (const auto& c : cases) {
    const CommandLine line = Parse(c.arguments);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.exitCode, 2) << what;
    EXPECT_EQ(line.out, "") << what;
    EXPECT_NE(line.err.find(c.message), std::string::npos) << what << " gave: " << line.err;
    EXPECT_NE(line.err.find("quorvane --help"), std::string::npos) << what;
  }
}

TEST(CommandLine, TheDataFolderIsMadeAbsoluteAndEndsWithOneSlash) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  ASSERT_TRUE(QDir(temp.path()).mkpath("my shapes"));
  const std::string expected = QDir(temp.filePath("my shapes")).canonicalPath().toStdString() + "/";
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QDir(temp.path()).canonicalPath()));
  for (const QString& given :
       {temp.filePath("my shapes"), temp.filePath("my shapes/"), temp.filePath("my shapes//"),
        QString("my shapes"), QString("./my shapes/../my shapes")}) {
    const CommandLine line = Parse({"--data", given});
    EXPECT_FALSE(line.exitCode) << given.toStdString() << ": " << line.err;
    EXPECT_EQ(QDir(QString::fromStdString(line.dataFolder)).canonicalPath().toStdString() + "/",
              expected)
        << given.toStdString();
    EXPECT_EQ(line.dataFolder.back(), '/');
    EXPECT_EQ(line.dataFolder.find("//"), std::string::npos) << line.dataFolder;
    EXPECT_EQ(line.dataFolder.find("/./"), std::string::npos) << line.dataFolder;
    EXPECT_EQ(line.dataFolder.front(), '/') << line.dataFolder;
  }
  QDir::setCurrent(saved);
  EXPECT_EQ(Parse({"--data", "/"}).dataFolder, "/");
}

TEST(CommandLine, QtOptionsAreLeftToQtAndOthersCombine) {
  const CommandLine line = Parse({"-platform", "offscreen", "-style", "fusion", "--reverse",
                                  "--tool", "gage", "--list-data-folders"});
  EXPECT_FALSE(line.exitCode) << line.err;
  EXPECT_EQ(line.tool, ToolId::Gages);
  EXPECT_TRUE(line.listDataFolders);
}

}  // namespace
}  // namespace qrv
