/*
 * Sections and values are exported to a text file, loaded back into the settings table, and looked
 * up there or, while the table is empty, in the profile. A test writes between stOpenTextExport
 * and stCloseSettings, then loads the file with stReadSettingsFile. The exchange functions sit on
 * top and convert between text and typed variables; their fourth argument is 1 to write and 0 to
 * read. Table, sink and profile are shared by the process, so the fixture resets them around each
 * test and keeps its files in a directory of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "platform/Profile.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("zelt-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The profile is pointed into the test directory, so reads and writes that fall through to it
    // do not touch another profile file.
    ouSetProfileFile((dir / "profile.ini").string());
    stClearSettings();
  }
  void TearDown() override {
    stCloseSettings();
    stClearSettings();
    // The profile is detached before the directory that holds its file is deleted.
    ouSetProfileFile("");
    fs::remove_all(dir);
  }
  std::string write(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    // Binary mode keeps the line ends exactly as the test gives them. The temporary stream closes
    // at the end of this statement, so the file is complete when its path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Returns a marker for a missing entry, since an empty string is a valid stored value and the
  // two must be told apart.
  std::string valueOf(const std::string& section, const std::string& name) {
    const SettingsEntry* e = stFindValue(section, name);
    return e ? e->value : "<none>";
  }

  fs::path dir;
};

TEST_F(SettingsTest, ExportWritesSectionsAndValuesThatReadBack) {
  const std::string path = (dir / "out.txt").string();
  ASSERT_TRUE(stOpenTextExport(path));
  stBeginSection("Display");
  EXPECT_TRUE(stWriteValue("Display", "Color", "1 2 3", 0));
  stBeginSection("Grid");
  EXPECT_TRUE(stWriteValue("Grid", "Rows", "10", 0));
  EXPECT_EQ(stCloseSettings(), 2);
  // A blank line separates the sections and none follows the last one. The text is compared only
  // after the close, when the file is finished.
  EXPECT_EQ(read(path), "[Display]\nColor=1 2 3\n\n[Grid]\nRows=10\n");

  ASSERT_TRUE(stReadSettingsFile(path));
  EXPECT_EQ(valueOf("Display", "Color"), "1 2 3");
  EXPECT_EQ(valueOf("Grid", "Rows"), "10");
  EXPECT_EQ(valueOf("Grid", "Color"), "<none>") << "a value of another section is not found";
  EXPECT_FALSE(stWriteValue("Grid", "Rows", "10", 0)) << "no sink open";
}

TEST_F(SettingsTest, TextFileReadingRules) {
  // The text mixes both kinds of line end and holds a value before any section, doubled brackets,
  // lines without a name, a repeated key and a value after a blank line.
  const std::string path = write("s.txt",
                                 "ignored=before any section\r\n"
                                 "[B]\r\nx=1\r\n[A]\ny=2\n"
                                 "[[Empty]]\n[C]\nnoequals\n=v\nk=a=b\nk=second\n\nlost=after blank\n[D]\n");
  ASSERT_TRUE(stReadSettingsFile(path));
  // B comes before A in the file, yet A gets place 0, so places do not follow the order of the
  // file.
  EXPECT_EQ(stFindSection("A"), 0);
  EXPECT_EQ(stFindSection("B"), 1);
  EXPECT_EQ(valueOf("B", "x"), "1");
  EXPECT_EQ(valueOf("A", "y"), "2");
  EXPECT_GE(stFindSection("Empty"), 0) << "brackets are stripped and the section kept though empty";
  EXPECT_EQ(valueOf("C", ""), "") << "a line without '=' and a line starting with '=' give empty names";
  const std::string k = valueOf("C", "k");
  // Either of the two k lines is accepted here. If the first wins, its value a=b shows that only
  // the first equals sign splits the line.
  EXPECT_TRUE(k == "a=b" || k == "second");
  // The blank line ends section C, so the value after it belongs to no section and is dropped.
  EXPECT_EQ(valueOf("C", "lost"), "<none>");
  EXPECT_EQ(valueOf("Nowhere", "x"), "<none>");
  EXPECT_GE(stFindSection("D"), 0);

  EXPECT_FALSE(stReadSettingsFile(""));
  EXPECT_FALSE(stReadSettingsFile((dir / "missing.txt").string()));
  EXPECT_EQ(valueOf("B", "x"), "1") << "a failed load leaves the table as it was";
}

// Two owners may write the same section in one file; each one's values must read back.
TEST_F(SettingsTest, ARepeatedSectionReadsAsOne) {
  const std::string path = write("twice.txt", "[A]\nx=1\nk=first\n[B]\ny=2\n[A]\nz=3\nk=second\n");
  ASSERT_TRUE(stReadSettingsFile(path));
  EXPECT_EQ(valueOf("A", "x"), "1");
  EXPECT_EQ(valueOf("A", "z"), "3");
  EXPECT_EQ(valueOf("A", "k"), "first") << "a key written twice keeps its first value";
  EXPECT_EQ(valueOf("B", "y"), "2");
  // The count takes in x, k, z and the second k, although a lookup finds only the first k.
  EXPECT_EQ(stCountValues("A"), 4);
  EXPECT_EQ(stFindSection("B"), 1) << "the repeated section takes one place in the table";
}

TEST_F(SettingsTest, EmptyTableReadsFromTheProfile) {
  std::string value;
  // SetUp left the table empty, so this lookup goes to the profile, where nothing has been written
  // yet.
  EXPECT_FALSE(stReadValue("Preferences", "Show Welcome Dialog", value, 0));
  // No export is open, and with 0 as the last argument such a write fails, as the export test
  // shows. With 1 the value goes to the profile.
  ASSERT_TRUE(stWriteValue("Preferences", "Show Welcome Dialog", "0", 1));
  EXPECT_TRUE(stReadValue("Preferences", "Show Welcome Dialog", value, 0));
  EXPECT_EQ(value, "0");
  ouSetProfileFile((dir / "profile.ini").string());  // a new profile object reads the file written
  value.clear();
  EXPECT_TRUE(stReadValue("Preferences", "Show Welcome Dialog", value, 1));
  EXPECT_EQ(value, "0");
}

TEST_F(SettingsTest, ExchangeRoundTripsEveryValueType) {
  const std::string path = (dir / "x.txt").string();
  int i = -5;
  // 0.25 has an exact binary form, so it can be compared exactly after the trip through text; the
  // double 1234.5678 has none and gets a tolerant comparison.
  float f = 0.25f;
  double d = 1234.5678;
  std::string s = "C:\\models\\mf2k.exe";
  // The byte is written as the number 200 but read as a flag, so it comes back as 1 and does not
  // round trip.
  unsigned char c = 200;
  bool b = true;
  ColorRGB color{192, 10, 255};
  drFont fontRecord;
  fontRecord.height = -11;
  fontRecord.weight = 700;
  fontRecord.italic = 1;
  fontRecord.faceName = "DejaVu Sans";
  FontHandle font = drNewFont(fontRecord);
  // Handle 0 is written as 1, the same text as handle 1 gives, so it reads back as 1 and not as 0.
  FontHandle stock = 0;
  char buffer[64] = "plain";

  ASSERT_TRUE(stOpenTextExport(path));
  stBeginSection("S");
  EXPECT_EQ(stExchangeInt("S", "i", &i, 1, 0), 1);
  EXPECT_EQ(stExchangeFloat("S", "f", &f, 1, 0), 1);
  EXPECT_EQ(stExchangeDouble("S", "d", &d, 1, 0), 1);
  EXPECT_EQ(stExchangeString("S", "s", &s, 1, 0), 1);
  EXPECT_EQ(stExchangeChar("S", "c", &c, 1, 0), 1);
  EXPECT_EQ(stExchangeBool("S", "b", &b, 1, 0), 1);
  EXPECT_EQ(stExchangeColor("S", "color", &color, 1, 0), 1);
  EXPECT_EQ(stExchangeFont("S", "font", &font, 1, 0), 1);
  EXPECT_EQ(stExchangeFont("S", "stock", &stock, 1, 0), 1);
  EXPECT_EQ(stExchangeCharBuffer("S", "buffer", buffer, sizeof buffer, 1, 0), 1);
  // The export must be closed before its text is inspected or loaded.
  stCloseSettings();
  const std::string text = read(path);
  EXPECT_NE(text.find("i=-5\n"), std::string::npos);
  EXPECT_NE(text.find("c=200\n"), std::string::npos);
  EXPECT_NE(text.find("color=192 10 255\n"), std::string::npos);
  // A font is stored as thirteen numbers and the quoted face name. The height -11 comes first, the
  // weight 700 fifth and the italic flag 1 sixth.
  EXPECT_NE(text.find("font=-11 0 0 0 700 1 0 0 0 0 0 0 0 \"DejaVu Sans\"\n"), std::string::npos);
  EXPECT_NE(text.find("stock=1\n"), std::string::npos) << "stock font 0 is written as 1";
  EXPECT_EQ(drFontToText(1), "1");
  EXPECT_EQ(drFontToText(2), "2");

  ASSERT_TRUE(stReadSettingsFile(path));
  // Each target starts with a value other than the one expected, so a read that stored nothing
  // would be noticed.
  int i2 = 0;
  float f2 = 0;
  double d2 = 0;
  std::string s2;
  unsigned char c2 = 0;
  bool b2 = false;
  ColorRGB color2;
  FontHandle font2 = 0, stock2 = 0;
  char buffer2[64] = "";
  stBeginSection("S");
  EXPECT_EQ(stExchangeInt("S", "i", &i2, 0, 0), 1);
  EXPECT_EQ(stExchangeFloat("S", "f", &f2, 0, 0), 1);
  EXPECT_EQ(stExchangeDouble("S", "d", &d2, 0, 0), 1);
  EXPECT_EQ(stExchangeString("S", "s", &s2, 0, 0), 1);
  EXPECT_EQ(stExchangeChar("S", "c", &c2, 0, 0), 1);
  EXPECT_EQ(stExchangeBool("S", "b", &b2, 0, 0), 1);
  EXPECT_EQ(stExchangeColor("S", "color", &color2, 0, 0), 1);
  EXPECT_EQ(stExchangeFont("S", "font", &font2, 0, 0), 1);
  EXPECT_EQ(stExchangeFont("S", "stock", &stock2, 0, 0), 1);
  EXPECT_EQ(stExchangeCharBuffer("S", "buffer", buffer2, sizeof buffer2, 0, 0), 1);
  EXPECT_EQ(i2, -5);
  EXPECT_EQ(f2, 0.25f);
  EXPECT_DOUBLE_EQ(d2, 1234.5678);
  EXPECT_EQ(s2, s);
  EXPECT_EQ(c2, 1) << "a byte flag reads back as 0 or 1";
  EXPECT_TRUE(b2);
  EXPECT_EQ(color2.red, 192);
  EXPECT_EQ(color2.green, 10);
  EXPECT_EQ(color2.blue, 255);
  // The lines below dereference this pointer, so the test has to stop here if the handle has no
  // font.
  ASSERT_NE(drGetFont(font2), nullptr);
  EXPECT_EQ(drGetFont(font2)->faceName, "DejaVu Sans");
  EXPECT_EQ(drGetFont(font2)->weight, 700);
  EXPECT_EQ(drGetFont(font2)->italic, 1);
  EXPECT_EQ(stock2, 1);
  EXPECT_STREQ(buffer2, "plain");
}

TEST_F(SettingsTest, ReadingKeepsTheDefaultWhenMissingOrUnreadable) {
  ASSERT_TRUE(stReadSettingsFile(write("r.txt",
                                       "[R]\nint=12abc\nbad=abc\nplus=+7\ncolor=1 2\nquoted=\"C:\\a \"b\"\"\n"
                                       "buf=\"x\"y\"\nunclosed=1 2 3 4 5 6 7 8 9 10 11 12 13 \"Arial\n"
                                       "huge=99999999999\n")));
  stBeginSection("R");
  int i = 3;
  EXPECT_EQ(stExchangeInt("R", "int", &i, 0, 0), 1);
  EXPECT_EQ(i, 12) << "the scan stops at the first non-digit";
  // The text has no leading digits, so the call returns 0 and i keeps the 12 from the read before.
  EXPECT_EQ(stExchangeInt("R", "bad", &i, 0, 0), 0);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(stExchangeInt("R", "missing", &i, 0, 0), 0);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(stExchangeInt("R", "plus", &i, 0, 0), 1);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(stExchangeInt("R", "huge", &i, 0, 0), 1);
  EXPECT_EQ(i, 2147483647) << "an integer out of range is clamped";
  ColorRGB color{9, 9, 9};
  // Only two of the three components are present. The colour is then left alone as a whole, so red
  // is still 9 and not 1.
  EXPECT_EQ(stExchangeColor("R", "color", &color, 0, 0), 0);
  EXPECT_EQ(color.red, 9);
  std::string s;
  EXPECT_EQ(stExchangeString("R", "quoted", &s, 0, 0), 1);
  EXPECT_EQ(s, "C:\\a b") << "every double quote is removed";
  // With the quotes removed, xy and its terminating zero fill these three bytes exactly.
  char small[3];
  EXPECT_EQ(stExchangeCharBuffer("R", "buf", small, sizeof small, 0, 0), 1);
  EXPECT_STREQ(small, "xy") << "quotes removed, cut to the buffer";
  FontHandle font = 0;
  // All thirteen numbers are there, but the quote around the face name is not closed, so the read
  // returns 0. The handle does not stay 0 in this case; it becomes 2.
  EXPECT_EQ(stExchangeFont("R", "unclosed", &font, 0, 0), 0);
  EXPECT_EQ(font, 2);
}

}  // namespace
