#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "platform/RecordingUserInterface.h"
#include "support/FakeDesktop.h"
#include "platform/process/FakeProgram.h"
#include "wingui/os/ChildPrograms.h"
#include "wingui/os/Clipboard.h"
#include "wingui/os/Desktop.h"
#include "wingui/os/FileUtilities.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/os/KeyboardMouse.h"
#include "wingui/os/MemoryStatus.h"
#include "wingui/os/NumberHelpers.h"
#include "wingui/os/TextHelpers.h"
#include "wingui/os/TextTables.h"
#include "wingui/os/WindowPlacement.h"
#include "support/DirectGuiThreadCaller.h"

namespace fs = std::filesystem;

namespace {

TEST(NumberHelpersTest, RoundDouble) {
  const struct {
    double x;
    double rounded;
  } cases[] = {
      {0.0, 0.0},
      {-0.0, 0.0},
      {2.5, 3.0},
      {-2.5, -3.0},
      {2.49, 2.0},
      {-0.5, -1.0},
      {2147483647.4, 2147483647.0},
      {3e12, 3000000000000.0},
      {-3e12, -3000000000000.0},
      // Beyond the int range the value goes through "%.0lf", which rounds an exact half to even.
      {4294967296.5, 4294967296.0},
      {4294967297.5, 4294967298.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ouRoundDouble(c.x), c.rounded);
  }
  EXPECT_FALSE(std::signbit(ouRoundDouble(-0.0))) << "0 for 0";
}

TEST(NumberHelpersTest, DecimalPlacesOfAField) {
  const struct {
    double v;
    int flags, width, places;
    bool exponent;
  } cases[] = {
      {1234.5, FORMAT_SINGLE, 10, 1, false},  // "500" trimmed to one place
      {0.000001, 0, 12, 1, true},                       // below 1e-5: mantissa digits all zeros
      {1e7, 0, 10, 1, true},                            // exactly 10^(width - 3) counts as reaching it
      {1e9, 0, 7, -4, false},                           // a narrow field never switches by itself
      {3.25, 0, 12, 2, false},
      {-0.125, 0, 10, 3, false},
      {3.14159265, 0, 8, 6, false},                     // cut to the room of the field
      {2.5000001, 0, 8, 1, false},                      // cut, then its trailing zeros dropped
      {1.5, FORMAT_EXPONENT, 12, 1, true},             // exponent notation asked for by the caller
  };
  for (const auto& c : cases) {
    int flags = c.flags;
    EXPECT_EQ(ouDecimalPlaces(c.v, flags, c.width), c.places) << c.v << " width " << c.width;
    EXPECT_EQ((flags & FORMAT_EXPONENT) != 0, c.exponent) << c.v << " width " << c.width;
  }
  int flags = 0;
  EXPECT_EQ(ouDecimalPlaces(std::nan(""), flags, 12), 0);
  EXPECT_EQ(ouDecimalPlaces(INFINITY, flags, 12), 0);
}

TEST(NumberHelpersTest, RoundUpAndOneFlag) {
  EXPECT_EQ(ouRoundUp(0, 8), 0);
  EXPECT_EQ(ouRoundUp(1, 8), 8);
  EXPECT_EQ(ouRoundUp(8, 8), 8);
  EXPECT_EQ(ouRoundUp(9, 4), 12);
  EXPECT_EQ(ouRoundUp(5000000000LL, 1024), 5000000512LL);
  for (unsigned flags : {0x01u, 0x20u, 0x40u | 0x04u}) EXPECT_EQ(ouOneFlagSet(flags), 1) << flags;
  for (unsigned flags : {0x00u, 0x03u, 0x40u, 0x21u}) EXPECT_EQ(ouOneFlagSet(flags), 0) << flags;
}

TEST(TextHelpersTest, ReplaceAppendAndResize) {
  std::string text = "a.dat b.dat";
  EXPECT_TRUE(ouReplaceText(text, ".dat", ".txt"));
  EXPECT_EQ(text, "a.txt b.dat") << "only the first occurrence";
  EXPECT_FALSE(ouReplaceText(text, ".xyz", ""));
  EXPECT_FALSE(ouReplaceText(text, "", "x"));
  EXPECT_EQ(text, "a.txt b.dat");
  EXPECT_EQ(ouAppendText(text, "!"), 0);
  EXPECT_EQ(text, "a.txt b.dat!");

  // A list of zero-separated strings is walked from one string to the next, empty ones included.
  const char list[] = "first\0\0third";
  const char* second = ouNextString(list);
  EXPECT_EQ(second, list + 6);
  EXPECT_STREQ(second, "");
  EXPECT_STREQ(ouNextString(second), "third");

  std::vector<int> values{1, 2, 3};
  ouResizeArray(values, 5);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 0, 0}));
  ouResizeArray(values, 2);
  EXPECT_EQ(values, (std::vector<int>{1, 2}));
  ouResizeArray(values, 0);
  EXPECT_EQ(values.capacity(), 0u);
}

TEST(TextTablesTest, PairAndIdTexts) {
  ouResetTextTables();
  const char* stored = ouSetPairText(3, 4, "first");
  ASSERT_NE(stored, nullptr);
  EXPECT_STREQ(stored, "first");
  EXPECT_STREQ(ouSetPairText(3, 4, "second"), "second") << "an existing pair gets the new text";
  EXPECT_STREQ(ouSetPairText(4, 3, "other"), "other") << "the pair is ordered";
  EXPECT_STREQ(ouSetPairText(3, 4, nullptr), "") << "no text empties an existing pair";
  EXPECT_EQ(ouSetPairText(5, 5, nullptr), nullptr) << "and leaves a missing pair alone";
  EXPECT_EQ(ouSetPairText(0, 4, "x"), nullptr);
  EXPECT_EQ(ouSetPairText(3, -1, "x"), nullptr);

  EXPECT_STREQ(ouSetIdText(7, "seven"), "seven");
  EXPECT_EQ(ouSetIdText(0, "zero"), nullptr);
  ouFreeTextTables();
  EXPECT_EQ(ouSetIdText(7, nullptr), nullptr) << "the one-key table was freed";
  EXPECT_STREQ(ouSetPairText(4, 3, nullptr), "") << "the pair table stays";
  ouResetTextTables();
}

TEST(GuiThreadCallTest, AGuardedCallRefusesToNest) {
  ouClearGuardedResult();
  int innerRuns = 0;
  int nested = 99;
  const int result = ouCallInGuiThreadGuarded([&] {
    EXPECT_EQ(ouGetGuardedResult(), -1);
    nested = ouCallInGuiThreadGuarded([&] { return ++innerRuns; });
    return 5;
  });
  EXPECT_EQ(result, 5);
  EXPECT_EQ(nested, -1);
  EXPECT_EQ(innerRuns, 0) << "the nested routine did not run";
  EXPECT_EQ(ouGetGuardedResult(), 0);
  EXPECT_EQ(ouCallInGuiThreadGuarded([] { return 8; }), 8) << "the guard is released afterwards";
}

TEST(GuiThreadCallTest, TheUiThreadRunsDirectlyAndAGoneFrameAnswersZero) {
  DirectGuiThreadCaller caller;
  ouSetGuiThreadCaller(&caller);
  EXPECT_EQ(ouCallInGuiThread([] { return 3; }), 3);
  EXPECT_EQ(caller.calls, 0) << "on the UI thread the routine runs without the caller";
  EXPECT_EQ(std::async(std::launch::async, [] { return ouCallInGuiThread([] { return 4; }); }).get(), 4);
  EXPECT_EQ(caller.calls, 1);
  ouSetGuiThreadCaller(nullptr);
  bool ran = false;
  EXPECT_EQ(std::async(std::launch::async, [&ran] { return ouCallInGuiThread([&ran] { return ran = true, 5; }); }).get(),
            0);
  EXPECT_FALSE(ran) << "once the frame is gone nothing runs";
}

class FolderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(files.path(), ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  std::string folder(const std::string& name) const {
    const fs::path path = files.path() / name;
    fs::create_directories(path);
    return path.string();
  }

  FakeProgramFolder files;
};

TEST_F(FolderTest, DeleteFolderFiles) {
  const std::string plain = folder("plain");
  files.file("plain/a.txt");
  files.file("plain/b.txt");
  EXPECT_EQ(ouDeleteFolderFiles(plain, true), 1) << "the check finds files";
  EXPECT_TRUE(fs::exists(plain + "/a.txt")) << "and touches nothing";
  EXPECT_EQ(ouDeleteFolderFiles(plain, false), 0);
  EXPECT_FALSE(fs::exists(plain));

  const std::string empty = folder("empty");
  EXPECT_EQ(ouDeleteFolderFiles(empty, true), 0);
  EXPECT_FALSE(fs::exists(empty));

  const std::string nested = folder("nested/inner");
  EXPECT_EQ(ouDeleteFolderFiles(files.path() / "nested", false), 2);
  EXPECT_TRUE(fs::exists(nested)) << "a sub-folder stops the walk";

  folder("locked");
  const std::string locked = files.file("locked/keep.txt", "mine");
  ::chmod(locked.c_str(), 0444);
  EXPECT_EQ(ouDeleteFolderFiles(files.path() / "locked", false), 3);
  EXPECT_EQ(files.read("locked/keep.txt"), "mine") << "a write-protected file is kept";

  EXPECT_EQ(ouDeleteFolderFiles(files.path() / "missing", false), 3);
}

TEST_F(FolderTest, FindFileOnPathTriesPathThenTheExtraFolders) {
  const std::string first = folder("first");
  const std::string second = folder("second");
  files.file("second/data.txt", "x");
  std::string name = "data.txt";
  EXPECT_EQ(ouFindFileOnPath(name, first + ";" + second), 1);
  EXPECT_EQ(name, second + "/data.txt");
  EXPECT_EQ(ouFindFileOnPath(name, ""), 1) << "a name that opens as given is kept";
  EXPECT_EQ(name, second + "/data.txt");

  std::string missing = "nowhere.txt";
  EXPECT_EQ(ouFindFileOnPath(missing, first), 0);
  EXPECT_EQ(missing, "nowhere.txt");
  std::string folderName = "second";
  EXPECT_EQ(ouFindFileOnPath(folderName, files.path().string()), 0) << "a folder is not a file";
}

class ChildProgramTest : public ::testing::Test {
 protected:
  void TearDown() override { ouTerminateChildProcess(0); }
  RecordingUserInterface ui;
  FakeProgramFolder programs;
};

TEST_F(ChildProgramTest, ACommandLineThatNamesNoProgramKeepsNoProcess) {
  const std::string sleeper = programs.script("sleeper", "sleep 30\n");
  ASSERT_EQ(ouRunProgram(sleeper, "", false, true, nullptr), 0);
  EXPECT_EQ(ouPollChildProcess(nullptr), 0);
  for (const std::string& line : {std::string(), std::string("   "), programs.folder() + "missing arg"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ouRunProgram(line, "", false, true, nullptr), 1);
    EXPECT_EQ(ouPollChildProcess(nullptr), -1) << "no last child program";
    EXPECT_EQ(ouStartProgram(line, false), 1);
  }
  EXPECT_EQ(ouTerminateChildProcess(0), 0);
  EXPECT_EQ(ui.cursorChanges % 2, 0) << "the wait cursor is restored on every path";
}

TEST_F(ChildProgramTest, RunWaitsAndHandsBackTheExitCode) {
  const std::string program = programs.script("args", "printf '%s|' \"$@\" > args.txt\nexit 7\n");
  int exitCode = 0;
  EXPECT_EQ(ouRunProgram("\"" + program + "\" \"two words\" plain", programs.folder(), false, false, &exitCode), 0);
  EXPECT_EQ(exitCode, 7);
  EXPECT_EQ(programs.read("args.txt"), "two words|plain|") << "run in the folder, quotes keep a word whole";
  EXPECT_EQ(ouPollChildProcess(nullptr), -1) << "a waited-for program is not kept";
  EXPECT_EQ(ouRunProgram("sh -c true", "", false, false, nullptr), 0) << "a bare name is found on the PATH";
}

TEST_F(ChildProgramTest, ANoWaitChildIsPolledUntilItEnds) {
  const std::string program = programs.script("waiter", "while [ ! -e go ]; do sleep 0.01; done\nexit 3\n");
  ASSERT_EQ(ouRunProgram(program, programs.folder(), false, true, nullptr), 0);
  int exitCode = 1;
  EXPECT_EQ(ouPollChildProcess(&exitCode), 0);
  programs.file("go");
  int polled = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((polled = ouPollChildProcess(&exitCode)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_EQ(polled, 1);
  EXPECT_EQ(exitCode, 3);
  EXPECT_EQ(ouPollChildProcess(&exitCode), -1) << "an ended child is forgotten";

  ASSERT_EQ(ouRunProgram(programs.script("sleeper", "sleep 30\n"), "", false, true, nullptr), 0);
  EXPECT_EQ(ouTerminateChildProcess(1), 1);
  EXPECT_EQ(ouPollChildProcess(nullptr), -1);
}

TEST(DesktopTest, ClipboardLinesEndInLineFeedThenCarriageReturn) {
  FakeDesktop desktop;
  EXPECT_FALSE(ouReadClipboardText().has_value());
  ouCopyTextToClipboard({"a\tb", "c"});
  EXPECT_EQ(desktop.clipboard, "a\tb\n\rc\n\r");
  EXPECT_EQ(ouReadClipboardText(), "a\tb\n\rc\n\r");
  EXPECT_EQ(drClearClipboard(0, -1), 0);
  EXPECT_FALSE(ouReadClipboardText().has_value());
}

TEST(DesktopTest, KeyAndButtonState) {
  FakeDesktop desktop;
  desktop.buttons[3] = true;
  EXPECT_EQ(ouIsMouseButtonDown(3, false), 1);
  EXPECT_EQ(ouIsMouseButtonDown(1, true), 0);
  EXPECT_EQ(desktop.pumps, 1) << "the pump flag handles pending messages first";
  EXPECT_EQ(ouIsMouseButtonDown(4, false), 0);
  EXPECT_EQ(ouIsMouseButtonDown(0, false), 0);

  EXPECT_EQ(ouReturnKeyState(), 0);
  desktop.keys[OU_KEY_RETURN] = true;
  EXPECT_LT(ouReturnKeyState(), 0) << "a held key reads negative";
  desktop.keys[OU_KEY_SPACE] = true;
  EXPECT_EQ(ouShiftSpacePressed(), 0);
  desktop.keys[OU_KEY_SHIFT] = true;
  EXPECT_EQ(ouShiftSpacePressed(), 1);
  EXPECT_EQ(ouShiftDown(), 1);
  EXPECT_EQ(ouControlDown(), 0);
  EXPECT_EQ(ouWaitDeleteReleased(), 0) << "a key that is up needs no wait";
}

// A mouse message packs its point as two signed 16-bit words: the low one is sign-extended, the high one
// comes from an arithmetic shift, so points left of or above the window stay negative.
TEST(DesktopTest, PackedWordsOfAMousePoint) {
  const struct {
    int value, low, high;
  } cases[] = {
      {0x00050003, 3, 5},
      {0x0001FFFF, -1, 1},
      {0x00027FFF, 32767, 2},
      {0x7FFF8000, -32768, 32767},
      {-1, -1, -1},
      {-65536, 0, -1},
      {static_cast<int>(0x8000FFFEu), -2, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ouLowWordSigned(c.value), c.low) << std::hex << c.value;
    EXPECT_EQ(ouHighWord(c.value), c.high) << std::hex << c.value;
  }
}

TEST(DesktopTest, ClickOrDragAndClicksOnlyOnTheUiThread) {
  const struct {
    int x1, y1, x2, y2;
    int click;
  } cases[] = {{10, 10, 10, 10, 1}, {10, 10, 12, 8, 1}, {10, 10, 13, 10, 0}, {10, 10, 10, 7, 0}};
  for (const auto& c : cases) EXPECT_EQ(ouIsClick(c.x1, c.y1, c.x2, c.y2), c.click);

  FakeDesktop desktop;
  DirectGuiThreadCaller caller;
  ouSetGuiThreadCaller(&caller);
  int x = 0, y = 0;
  EXPECT_EQ(ouWaitForClick(x, y), 1);
  EXPECT_EQ(std::async(std::launch::async, [&] { return ouWaitForClick(x, y); }).get(), -1);
  ouSetGuiThreadCaller(nullptr);
}

}  // namespace

namespace {

TEST(WindowPlacementTest, CodesAgainstTheClientSize) {
  const struct {
    int code, client, window, coordinate;
  } cases[] = {
      {10000, 400, 100, 0},      {12500, 400, 100, 100}, {20000, 400, 100, 400}, {-10000, 400, 100, 150},
      {-9999, 400, 100, -9599}, {-1, 400, 100, 399},    {0, 400, 100, 0},       {9999, 400, 100, 9999},
  };
  for (const auto& c : cases) EXPECT_EQ(ouPlacementCoordinate(c.code, c.client, c.window), c.coordinate) << c.code;
  const int position = (-10000 << 16) | (15000 & 0xFFFF);
  EXPECT_EQ(ouPlacementYCode(position), 15000);
  EXPECT_EQ(ouPlacementXCode(position), -10000);
}

TEST(MemoryStatusTest, TellsTheMachinesMemory) {
  long long total = -1, available = -1;
  ouGetMemoryStatus(&total, &available, nullptr, nullptr);
  EXPECT_GT(total, 0);
  EXPECT_GT(available, 0);
  EXPECT_LE(available, total);
}

}  // namespace
