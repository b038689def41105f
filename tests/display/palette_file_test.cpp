/*
 * Saves palette lists to a text file and loads them again, checking the exact text, the resulting
 * list, the current index and the messages shown to the user. The fixture supplies an empty place
 * on disk and a recording user interface; the palette list itself is shared state handled by its
 * base class. Most tests fill the list, call save or open, and compare. A load or save that fails
 * must leave the old list or the old file as it was.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/PaletteFile.h"
#include "display/PaletteListFixture.h"
#include "display/Palettes.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<paletterec> palette(const std::string& name, std::vector<double> values, std::vector<drColor> colors) {
  return makePalette(name, 0, std::move(values), std::move(colors));
}

std::vector<std::string> names() { return paletteNames(); }

class PaletteFileTest : public PaletteListTest {
 protected:
  void SetUp() override {
    PaletteListTest::SetUp();
    // The process id is part of the name, so test processes running at the same time do not write
    // to one another's file.
    path = (fs::path(::testing::TempDir()) / ("zelt-palettes-" + std::to_string(::getpid()) + ".pal")).string();
  }
  void TearDown() override {
    PaletteListTest::TearDown();
    fs::remove(path);
  }
  // Binary mode keeps CR LF exactly as given. The stream is a temporary, so the file is closed and
  // complete when the statement ends.
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read() {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  RecordingUserInterface ui;
  std::string path;
};

TEST_F(PaletteFileTest, WritesTheListAndReadsItBack) {
  paAddPalette(palette("blue red", {0.0, 1.0}, {{0, 0, 255, 0}, {255, 0, 0, 0}}));
  auto values = palette("heads", {10.0, 50.5}, {{1, 2, 3, 0}, {4, 5, 6, 0}});
  values->useValues = 1;
  values->minimum = 0.0;
  values->maximum = 100.0;
  paAddPalette(std::move(values));
  ASSERT_TRUE(paSavePaletteFile(path));
  // Each block is a quoted name with its entry count, a line with the useValues flag and the
  // range, then one line per entry with value, red, green and blue. The colours' fourth component
  // is not written.
  EXPECT_EQ(read(),
            "PALETTE\n2\n"
            "\"blue red\" 2\n0 0.0 1.0\n0.0 0 0 255\n1.0 255 0 0\n"
            "\"heads\" 2\n1 0.0 100.0\n10.0 1 2 3\n50.5 4 5 6\n");

  paDeleteAllPalettes();
  ASSERT_TRUE(paOpenPaletteFile(path));
  ASSERT_EQ(names(), (std::vector<std::string>{"blue red", "heads"}));
  const paletterec& fraction = *paGetPalette(0);
  // The file holds 0.0 and 1.0 for this palette, but its flag is 0, so the range is not taken over
  // on reading.
  EXPECT_EQ(fraction.minimum, kPaletteNoRange);
  EXPECT_EQ(fraction.maximum, kPaletteNoRange);
  EXPECT_EQ(fraction.colors[0].blue, 255);
  const paletterec& heads = *paGetPalette(1);
  EXPECT_EQ(heads.useValues, 1);
  EXPECT_EQ(heads.minimum, 0.0);
  EXPECT_EQ(heads.maximum, 100.0);
  EXPECT_EQ(heads.values, (std::vector<double>{10.0, 50.5}));
  EXPECT_EQ(heads.colors[1].green, 5);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PaletteFileTest, BadFilesLeaveTheListAsItWas) {
  struct Case {
    const char* what;
    const char* text;
    const char* message;  // empty: silent
  } cases[] = {
      {"lower-case header", "palette\n1\nA 1\n0 0.0 1.0\n0.0 1 2 3\n",
       "Unable to read palette file. Header must be PALETTE."},
      {"empty file", "", "Unable to read palette file. Header must be PALETTE."},
      {"no count line", "PALETTE\n", "Unable to read palette file. Header must include number of palettes in file."},
      {"no palettes", "PALETTE\n0\n", ""},
      {"count not a number", "PALETTE\nmany\n", ""},
      {"second block cut short", "PALETTE\n2\nA 1\n0 0.0 1.0\n0.0 1 2 3\nB 2\n0 0.0 1.0\n0.0 1 2 3\n", ""},
      {"flag line missing a number", "PALETTE\n1\nA 1\n0 0.0\n0.0 1 2 3\n", ""},
      {"entry without blue", "PALETTE\n1\nA 1\n0 0.0 1.0\n0.0 1 2\n", ""},
  };
  for (const Case& c : cases) {
    paDeleteAllPalettes();
    paAddPalette(palette("A", {0.5}, {{9, 9, 9, 0}}));
    paAddPalette(palette("kept", {0.5}, {{8, 8, 8, 0}}));
    // Index 1 is made current because 0 could not be told from a list that was reset.
    paSetCurrentPalette(paGetPalette(1));
    ui.messages.clear();
    write(c.text);
    EXPECT_FALSE(paOpenPaletteFile(path)) << c.what;
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "kept"})) << c.what;
    EXPECT_EQ(paGetPalette(0)->colors[0].red, 9) << c.what;
    EXPECT_EQ(paGetCurrentPaletteIndex(), 1) << c.what;
    if (*c.message) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.what;
      EXPECT_EQ(ui.messages[0].text, c.message) << c.what;
    } else {
      EXPECT_TRUE(ui.messages.empty()) << c.what;
    }
  }
}

TEST_F(PaletteFileTest, LoadedPalettesReplaceOlderOnesOfTheirNames) {
  paAddPalette(palette("A", {0.0}, {{1, 1, 1, 0}}));
  paAddPalette(palette("deletepalnow", {0.0}, {{2, 2, 2, 0}}));  // a user's name, not a marker
  paAddPalette(palette("C", {0.0}, {{3, 3, 3, 0}}));
  paSetCurrentPalette(paGetPalette(2));
  // Extra tokens after the header word, CR LF line ends and a quoted name with a comma.
  write("PALETTE extra words\r\n2\r\nA 1\r\n0 0.0 1.0\r\n0.0 7 7 7\r\n\"x, y\" 0\r\n0 5 6\r\n");
  ASSERT_TRUE(paOpenPaletteFile(path));
  // The old "A" is removed, the others close up, and the loaded palettes are added at the end in
  // file order. "x, y" has no entries and is still accepted.
  EXPECT_EQ(names(), (std::vector<std::string>{"deletepalnow", "C", "A", "x, y"}));
  EXPECT_EQ(paGetPalette(2)->colors[0].red, 7);
  // The index is kept, not the palette: 2 was "C" before the load and is "A" after it.
  EXPECT_EQ(paGetCurrentPaletteIndex(), 2) << "the current index is not changed by a load";
}

TEST_F(PaletteFileTest, AnEmptyListSavesNothingAndACancelledDialogReadsNothing) {
  EXPECT_FALSE(paSavePaletteFile(path));
  EXPECT_FALSE(fs::exists(path));
  // Headless, every file dialog counts as cancelled.
  EXPECT_FALSE(paOpenPaletteFile(""));
  paAddPalette(palette("A", {0.0}, {{1, 1, 1, 0}}));
  EXPECT_FALSE(paSavePaletteFile(""));
  EXPECT_TRUE(ui.messages.empty());
}

// A disk that takes no more bytes: the save says so and fails, and the palette file there keeps
// what it held.
TEST_F(PaletteFileTest, AFailingDiskKeepsTheOldFileAndSaysSo) {
  write("PALETTE\n0\n");
  paAddPalette(palette("a long palette name that does not fit", {0.0, 0.5, 1.0},
                       {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}}));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // lets the write fail with an error that the save can report.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so an ordinary process may raise it again afterwards. 16 bytes
  // are fewer than this palette's text needs.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, so that the limit and the signal handler are restored
  // before any expectation can write output.
  const bool saved16 = paSavePaletteFile(path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(saved16);
  EXPECT_EQ(read(), "PALETTE\n0\n");
  EXPECT_FALSE(fs::exists(path + ".partial"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: No space left on device!");
}

TEST_F(PaletteFileTest, AnUnopenableFileIsReported) {
  EXPECT_FALSE(paOpenPaletteFile(path + ".missing"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Could not open file"), std::string::npos);
}

TEST_F(PaletteFileTest, PaletteNamesMayNotHoldADoubleQuote) {
  EXPECT_TRUE(paIsValidPaletteName("my palette, 2"));
  // Names are written between double quotes in the file, so a quote inside would end the name
  // early; blanks and commas do no harm there.
  EXPECT_FALSE(paIsValidPaletteName("6\" pipe"));
}

}  // namespace
