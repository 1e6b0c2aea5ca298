// The Qt services that reach the platform: settings and data locations.

#include <gtest/gtest.h>

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "common/qt_services.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

// An empty string is a stored value and reads back as one, while a key never written gives
// nullopt. Callers can therefore tell "set to nothing" from "not set".
TEST(QtServicesSettings, WrittenValuesReadBackAndUnsetKeysAreEmpty) {
  QtServices services;
  services.WriteSetting("test/folder", "/home/me/shapes/");
  EXPECT_EQ(services.ReadSetting("test/folder"), "/home/me/shapes/");
  services.WriteSetting("test/folder", "");
  EXPECT_EQ(services.ReadSetting("test/folder"), "");
  EXPECT_EQ(services.ReadSetting("test/never written"), std::nullopt);
}

TEST(QtServicesSettings, NonsenseInTheSettingsFileIsIgnored) {
  QtServices services;
  services.WriteSetting("test/probe", "x");
  // This QSettings object serves only to learn where the native per-user file lies on this
  // platform.
  const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, "quorvane", "quorvane")
                           .fileName();
  {
    // Truncating throws away the valid contents, and the inner scope closes the file so that the
    // bytes are on disk before the next service is created.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\x01\x02[[[not=an ini\n\xff\xfe garbage = = =\n");
  }
  QtServices reread;
  // Only the absence of an exception is required; which value comes back from the damaged file is
  // left open.
  EXPECT_NO_THROW((void)reread.ReadSetting("test/probe"));
  EXPECT_NO_THROW(reread.WriteSetting("test/after", "ok"));
}

TEST(QtServicesDataFolders, TheBuildTreeCopyIsFoundBesideTheProgram) {
  // Test programs live in build/tests/<dir>/, the build's data copy in
  // build/share/quorvane/data: the candidate beside the program is
  // ../share/quorvane/data, so a test program does not find it, and that is
  // the rule under test: every folder listed exists and ends with "/".
  QtServices services;
  // An empty list is accepted here. It must have an entry only after the folder has been created
  // below.
  for (const std::string& folder : services.ShippedDataFolders()) {
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists()) << folder;
    EXPECT_EQ(folder.back(), '/') << folder;
  }
  // cleanPath resolves the ".." so that the later comparison is between plain path texts.
  const QString besideProgram =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quorvane/data");
  QDir().mkpath(besideProgram);
  // The same service object is asked again, so a folder that appeared after the first call must be
  // found, and ahead of the others.
  const std::vector<std::string> folders = services.ShippedDataFolders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.front(), besideProgram.toStdString() + "/");
  // Removes the created tree, since a leftover would change what later runs find beside the
  // program.
  QDir(QCoreApplication::applicationDirPath() + "/../share").removeRecursively();
}

TEST(QtServicesDataFolders, DocumentsFolderEndsWithASlash) {
  QtServices services;
  const std::string folder = services.DocumentsFolder();
  // Stops the test before back(), which is undefined on an empty string.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
}

TEST(QtServicesPdf, TheSaveDialogStartsWhereTheLastReportWentWhileThatIsAFolder) {
  test::RecordingServices services;
  services.documentsFolder = "/home/me/Documents/";
  // The temporary folder serves as one that exists. Cleaning drops a trailing slash, so adding
  // "/report.pdf" gives exactly one.
  const QString existing = QDir::cleanPath(QDir::tempPath());
  // A remembered value counts only if it is an absolute path to an existing folder; everything
  // else falls back to the documents folder. The relative "tmp" is refused because its meaning
  // would depend on the working directory.
  const struct {
    const char* name;
    std::optional<std::string> remembered;
    std::string suggested;
  } cases[] = {
      {"nothing remembered", std::nullopt, "/home/me/Documents/report.pdf"},
      {"a folder", existing.toStdString(), existing.toStdString() + "/report.pdf"},
      {"a folder with a slash", existing.toStdString() + "/", existing.toStdString() + "/report.pdf"},
      {"a folder since removed", "/no/such/folder", "/home/me/Documents/report.pdf"},
      {"a file, not a folder", "/etc/hostname", "/home/me/Documents/report.pdf"},
      {"a relative name", "tmp", "/home/me/Documents/report.pdf"},
      {"empty", "", "/home/me/Documents/report.pdf"},
      {"nonsense", "\x01\xff;;", "/home/me/Documents/report.pdf"},
  };
  for (const auto& c : cases) {
    services.settings.clear();
    // The key stays absent for nullopt, which keeps "nothing remembered" apart from the stored
    // empty string.
    if (c.remembered) services.settings[kPdfFolderSetting] = *c.remembered;
    EXPECT_EQ(SuggestedPdfFile(services), c.suggested) << c.name;
  }
}

TEST(QtServicesPdf, AWrittenReportRemembersItsFolder) {
  test::RecordingServices services;
  services.documentsFolder = "/home/me/Documents/";
  const QString folder = QDir::cleanPath(QDir::tempPath());
  // The path holds "reports/.." on purpose: the folder is remembered in its cleaned form, here the
  // temporary folder itself.
  RememberPdfFolder(services, (folder + "/reports/../beam.pdf").toStdString());
  EXPECT_EQ(services.settings[kPdfFolderSetting], folder.toStdString());
  EXPECT_EQ(SuggestedPdfFile(services), folder.toStdString() + "/report.pdf");
}

}  // namespace
}  // namespace qrv
