// The program asked for a window where none can be opened ends with a
// message and status 2, never by aborting inside Qt.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(NoDisplay, AWindowAskedForEndsWithAMessageAndStatusTwo) {
  const QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const struct {
    const char* name;
    QStringList arguments;
    QStringList variables;  // NAME=value, beside PATH and HOME
    QString message;
  } cases[] = {
      {"no display", {"--tool", "units"}, {}, "there is no display"},
      {"no display, the main menu", {}, {}, "there is no display"},
      {"a display that is not there",
       {"--tool", "units"},
       {"DISPLAY=:987", "QT_QPA_PLATFORM=xcb"},
       "the display or the Qt platform could not be started"},
      {"an unknown platform",
       {},
       {"QT_QPA_PLATFORM=nonsense"},
       "the display or the Qt platform could not be started"},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    for (const QString& variable : c.variables) {
      environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QRV_PROGRAM, c.arguments);
    ASSERT_TRUE(process.waitForFinished(30000)) << c.name;
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.name << ": " << err.toStdString();
    EXPECT_EQ(process.exitCode(), 2) << c.name << ": " << err.toStdString();
    EXPECT_TRUE(err.contains("quorvane: no window can be opened: " + c.message))
        << c.name << ": " << err.toStdString();
  }
}

}  // namespace
