#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "common/tool_names.h"
#include "common/version.h"

namespace qrv {
namespace {

// Qt's own options, which QApplication reads from the arguments itself:
// accepted here, and left out of the help.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet"}) {
    QCommandLineOption option(name, {}, "value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

CommandLine UsageError(const QString& message) {
  CommandLine result;
  result.exitCode = 2;
  result.err =
      "quorvane: " + message.toStdString() + "\nTry 'quorvane --help' for more information.\n";
  return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform, as Qt
  parser.setApplicationDescription(
      "Calculators and reference tables for structural and civil engineers.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption tool(
      "tool",
      "Open the tool window NAME instead of the main menu. NAME is one of: " +
          QString::fromStdString(ToolNameList()) + ".",
      "NAME");
  const QCommandLineOption data("data", "Read the steel shape tables from FOLDER.", "FOLDER");
  const QCommandLineOption list(
      "list-data-folders",
      "Print the folders that hold the data shipped with the program, best first, and exit.");
  parser.addOption(tool);
  parser.addOption(data);
  parser.addOption(list);
  AddQtOptions(parser);

  if (!parser.parse(arguments)) return UsageError(parser.errorText());

  CommandLine result;
  if (parser.isSet(help) || parser.isSet("help-all")) {
    result.exitCode = 0;
    result.out = parser.helpText().toStdString();
    return result;
  }
  if (parser.isSet(version)) {
    result.exitCode = 0;
    result.out = std::string("quorvane ") + kVersion + "\n";
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return UsageError("unexpected argument '" + parser.positionalArguments().first() + "'");
  }
  if (parser.isSet(tool)) {
    const QString name = parser.value(tool);
    result.tool = ToolFromName(name.toStdString());
    if (!result.tool) {
      return UsageError("unknown tool '" + name +
                        "'; the tools are: " + QString::fromStdString(ToolNameList()));
    }
  }
  if (parser.isSet(data)) {
    const QString folder = parser.value(data);
    const QFileInfo info(folder);
    if (!info.exists()) return UsageError("the data folder '" + folder + "' does not exist");
    if (!info.isDir()) return UsageError("'" + folder + "' is not a folder");
    result.dataFolder = QDir::cleanPath(info.absoluteFilePath()).toStdString();
    if (result.dataFolder.back() != '/') result.dataFolder += '/';
  }
  result.listDataFolders = parser.isSet(list);
  return result;
}

}  // namespace qrv
