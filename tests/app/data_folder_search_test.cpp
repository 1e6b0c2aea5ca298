// Both programs, copied away from the build's sample, look for the steel
// shape tables in the same folders in the same order: the window lists them
// with --list-data-folders, the command line reads the first that holds
// I.CSV.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// An invented table of one W shape.
constexpr char kTable[] =
    "1,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
    "\"W99X1\",1.5,9.9,.25,4,.3,1.1,20,4,3.6,3,1.5,1.4,5,2\n0\n0\n0\n";

class DataFolderSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    ASSERT_TRUE(QDir().mkpath(Path("prefix/bin")) && QDir().mkpath(Path("elsewhere")));
    for (const char* program : {QRV_PROGRAM, QRV_CALC}) {
      const QString copy = Path("prefix/bin/") + QFileInfo(program).fileName();
      ASSERT_TRUE(QFile::copy(program, copy)) << program;
    }
  }

  QString Path(const QString& relative) const { return temp_.filePath(relative); }

  // Makes `relative`/quorvane/data holding the invented I.CSV; its path with "/".
  QString MakeTables(const QString& relative) const {
    const QString folder = Path(relative + "/quorvane/data");
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/I.CSV");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTable);
    return folder + "/";
  }

  // Runs the copy of `program` from an empty folder with only these
  // variables; its standard output.
  QString Run(const char* program, const QStringList& arguments, const QString& dataHome,
              const QString& dataDirs) const {
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", Path("home"));
    environment.insert("XDG_DATA_HOME", dataHome);
    environment.insert("XDG_DATA_DIRS", dataDirs);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(Path("elsewhere"));
    process.start(Path("prefix/bin/") + QFileInfo(program).fileName(), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << ": " << process.readAllStandardError().data();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

 private:
  QTemporaryDir temp_;
};

TEST_F(DataFolderSearch, TheUsersAndTheSystemsDataFoldersInTheSameOrder) {
  const QString user = MakeTables("user");
  const QString system1 = MakeTables("system1");
  const QString system2 = MakeTables("system2");
  const QString nowhere = Path("nowhere");
  const struct {
    const char* name;
    QString dataHome, dataDirs;
    QStringList folders;
  } cases[] = {
      {"the user's data folder first",
       Path("user"),
       Path("system1") + ":" + Path("system2"),
       {user, system1, system2}},
      {"the system's data folders in their order",
       nowhere,
       Path("system2") + ":" + Path("system1"),
       {system2, system1}},
  };
  for (const auto& c : cases) {
    const QString listed = Run(QRV_PROGRAM, {"--list-data-folders"}, c.dataHome, c.dataDirs);
    EXPECT_EQ(listed, c.folders.join("\n") + "\n") << c.name;
    const QString found = Run(QRV_CALC, {"--json", "shapes", "list", "I"}, c.dataHome, c.dataDirs);
    EXPECT_TRUE(found.contains("\"folder\":\"" + c.folders.front() + "\""))
        << c.name << ": " << found.toStdString();
    EXPECT_TRUE(found.contains("W99X1")) << c.name << ": " << found.toStdString();
  }
}

}  // namespace
