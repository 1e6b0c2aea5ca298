// Hostile shape data files through the browser window: each loads what it
// can or gives its message, and none hangs the window or fills the memory.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "shapes/shape_browser_window.h"
#include "support/window_test_support.h"
#include "temp_folder.h"

namespace qrv {
namespace {

using Lines = std::vector<std::string>;

const std::string kHeadings = "AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n";
const std::string kRecord =
    "\"W10X20\",5.9,10.2,.25,5.75,.36,1.5,110,21.6,4.3,11.2,3.9,1.38,24.4,6.1\n";

// Opens a real browser window on a temporary data folder and records its prompts and messages. The
// context is built from the services and the state, so both are declared before it. The window is
// deleted in the destructor body, while those members still exist. The pointer clears itself if
// the window goes earlier, and deleting null does nothing.
class HostileFilesTest : public ::testing::Test {
 protected:
  HostileFilesTest() {
    window = new ShapeBrowserWindow(context);
    window->model().SetDataFolder(data.folder());
    window->show();
  }
  ~HostileFilesTest() override { delete window; }

  // Presses the W,M,S,HP button and lets the lists paint.
  void PressW() {
    test::Get<QAbstractButton>(*window, "FamilyW").click();
    // Runs the events the click queued before painting, so that the lists are drawn with what the
    // load left behind. A load that never returns would hang here or in the click.
    QApplication::processEvents();
    window->repaint();
  }
  const ListState& W() const { return window->model().list(1); }

  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  test::TempFolder data;
  QPointer<ShapeBrowserWindow> window;
};

TEST_F(HostileFilesTest, WhatIsNoFileAsksForTheFolderWithoutWaiting) {
  struct Case {
    const char* name;
    // The maker returns nothing, which the fatal assertion in the pipe case needs: it leaves the
    // function with a bare return.
    std::function<void(const std::string&)> make;
  };
  // Opening a pipe for reading normally waits until someone writes to it, and the zero device
  // never reaches an end. The reader must therefore find out what the path is before it opens or
  // reads it.
  const Case cases[] = {
      {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"an endless device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
  };
  for (const Case& c : cases) {
    const std::string path = data.path("I.CSV");
    // Each maker needs the name to be free, so the previous case's entry goes first. A symbolic
    // link is removed itself, not the device it points to.
    std::filesystem::remove_all(path);
    c.make(path);
    services.inputBoxes.clear();
    services.messages.clear();
    PressW();  // the prompt is answered with Cancel
    EXPECT_EQ(services.inputBoxes.size(), 1u) << c.name;
    EXPECT_TRUE(services.messages.empty()) << c.name;
    EXPECT_EQ(W().count(), 0) << c.name;
  }
}

TEST_F(HostileFilesTest, AHugeFileOfOneFieldIsRefusedWithoutHoldingIt) {
  // 200 MB of zero bytes, none of them on disk: one field with no end.
  const std::string path = data.Write("I.CSV", "");
  ASSERT_EQ(::truncate(path.c_str(), 200'000'000), 0);
  PressW();
  // At least one message is asked for because the rest of the load may add others; only the first
  // one is checked. The list still gets its blank first entry, hence a count of 1.
  ASSERT_GE(services.messages.size(), 1u);
  EXPECT_EQ(services.messages.front(),
            "Out of string space\nIn " + data.folder() + "I.CSV: the count of 'W' MEMBERS");
  EXPECT_EQ(W().count(), 1);
}

TEST_F(HostileFilesTest, FilesOfEveryShapeLoadWhatTheyHold) {
  // A count of 1 with the headings on its line, one W record, and then a count of 0 for each of
  // the other three lists.
  const std::string body = "1," + kHeadings + kRecord + "0\n0\n0\n";
  auto replaced = [](std::string text, const std::string& lineEnd) {
    std::string out;
    for (const char c : text) out += c == '\n' ? lineEnd : std::string(1, c);
    return out;
  };
  struct Case {
    const char* name;
    std::string contents;
    int count;           // entries of the W list, the blank first one included
    Lines firstEntries;  // the first entries of the W list
    Lines messages;
  };
  // The 0xD7 literal is split in two because a hex escape would otherwise swallow the digits 20
  // after it. The garbage case passes its length, as a plain C string would end at the zero byte.
  // With a count of 32767 and three records, the entries after them exist but are empty.
  const Case cases[] = {
      {"windows line ends", replaced(body, "\r\n"), 2, {" ", "W10X20"}, {}},
      {"old mac line ends", replaced(body, "\r"), 2, {" ", "W10X20"}, {}},
      {"no final line end", body.substr(0, body.size() - 1), 2, {" ", "W10X20"}, {}},
      {"invalid UTF-8 reads as the code page",
       "1," + kHeadings +
           "\"W10\xD7"
           "20\",5.9,10.2,.25,5.75,.36,1.5,110,21.6,4.3,11.2,3.9,1.38,24.4,"
           "6.1\n0\n0\n0\n",
       2,
       {" ", "W10×20"},
       {}},
      {"a large count with three records",
       "32767," + kHeadings + kRecord + kRecord + kRecord,
       32768,
       {" ", "W10X20", "W10X20", "W10X20", ""},
       {"Input past end of file"}},
      {"binary garbage",
       std::string("\x01\x02\xff\x00\x7f,\"\x80\",\n\n", 13),
       1,
       {" "},
       {"Type mismatch\nIn " + data.folder() + "I.CSV: the count of 'W' MEMBERS",
        "Input past end of file"}},
  };
  for (const Case& c : cases) {
    data.Write("I.CSV", c.contents);
    services.messages.clear();
    services.inputBoxes.clear();
    PressW();
    EXPECT_TRUE(services.inputBoxes.empty()) << c.name;
    ASSERT_EQ(W().count(), c.count) << c.name;
    // The count was asserted just above, so the range of first entries cannot run past the end of
    // the list.
    EXPECT_EQ(Lines(W().entries.begin(), W().entries.begin() + c.firstEntries.size()),
              c.firstEntries)
        << c.name;
    EXPECT_EQ(services.messages, c.messages) << c.name;
    // Whatever was read, the last entry can be shown.
    window->model().ClickList(1, W().count() - 1);
    EXPECT_EQ(window->model().propertyList().count(), 14) << c.name;
  }
}

}  // namespace
}  // namespace qrv
