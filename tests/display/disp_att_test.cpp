/*
 * Checks the display attributes: defaults, equality, saving to and loading from settings, the
 * rebuild-all override and the river attribute, which combines a line part and a symbol part.
 * Exchange does both saving and loading, with mode 1 to write and mode 0 to read. The settings
 * table and the rebuild-all request are shared by all attributes, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/drawing/DispAtt.h"
#include "core/settings/SettingsStore.h"

namespace {

class DispAttTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetDispAttState();
    stClearSettings();
  }
  void TearDown() override { stClearSettings(); }
  // Writes the attribute to a text export and reads the file back into the section table.
  template <typename Att>
  void saveAndLoad(Att& saved, Att& loaded, const std::string& prefix) {
    const std::string path = ::testing::TempDir() + "/dispatt.txt";
    ASSERT_TRUE(stOpenTextExport(path));
    stBeginSection("Display");
    saved.Exchange("Display", prefix, 1);
    stCloseSettings();
    // The export must be closed before this, so that all its text is in the file when it is read.
    ASSERT_TRUE(stReadSettingsFile(path));
    loaded.Exchange("Display", prefix, 0);
  }
};

TEST_F(DispAttTest, NewLineDefaults) {
  EDispAttLine line;
  EXPECT_EQ(line.IsOn(), 1);
  EXPECT_EQ(line.GetColorRef(), 0u);
  EXPECT_EQ(line.IsDirty(), 1);
  EXPECT_EQ(line.width, 1);
  EXPECT_EQ(line.style, 0);
  EXPECT_EQ(line.GetKind(), 2);
}

TEST_F(DispAttTest, EqualityIgnoresDirtyAndFourthByte) {
  EDispAttPoint a, b;
  // The two colours differ only in the top byte (0xAA against 0), which comparison has to skip.
  a.SetColorRef(0xAA102030);
  b.SetColorRef(0x00102030);
  b.SetDirty(0);
  EXPECT_EQ(a, b);
  b.radius = 2;
  EXPECT_NE(a, b);
}

TEST_F(DispAttTest, SaveThenLoadGivesAnEqualAttribute) {
  EDispAttLine saved;
  saved.SetAll(0, 0x00336699, 4, 3);
  EDispAttLine loaded;
  // Gives the loading object a top byte of 0x7F, which shows afterwards whether loading touched
  // it.
  loaded.SetColorRef(0x7F000000);
  saveAndLoad(saved, loaded, "Edge");
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(loaded.GetColor().alpha, 0x7F);  // not saved: the loading object keeps its own

  EDispAttFontKVX text;
  text.SetAllFormat(1, 0x00FF0000, 2, 1, 1, 3, 2, nullptr);
  EDispAttFontKVX textLoaded;
  saveAndLoad(text, textLoaded, "Label");
  EXPECT_EQ(textLoaded, text);
}

TEST_F(DispAttTest, OnFlagLoadsAnyNonZeroAsOne) {
  const std::string path = ::testing::TempDir() + "/onflag.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  // Exchange looks the prefix "Nodes" up under the key "Display Nodes".
  std::fputs("[Display]\nDisplay Nodes=5\n", f);
  std::fclose(f);
  ASSERT_TRUE(stReadSettingsFile(path));
  EDispAtt att;
  // Starts from off, so the 1 read at the end can only come from the file.
  att.SetOn(0);
  att.Exchange("Display", "Nodes", 0);
  EXPECT_EQ(att.IsOn(), 1);
}

TEST_F(DispAttTest, RebuildAllForcesDirtyAndFlagBits) {
  EDispAttFill fill;
  fill.SetDirty(0);
  unsigned word = 0;
  EXPECT_FALSE(dpTestRebuildFlag(word, 4));
  dpSetRebuildAll(1);
  EXPECT_EQ(fill.IsDirty(), 1);
  // While rebuild-all is set, the test answers true for a clear bit and also sets that bit in the
  // caller's word, so word goes from 0 to 4. The request is thereby kept in the object's own
  // flags.
  EXPECT_TRUE(dpTestRebuildFlag(word, 4));
  EXPECT_EQ(word, 4u);
}

TEST_F(DispAttTest, RiverPartsAct) {
  EDispAttRiver river;
  // A reference into the river, not a copy. Setting a colour through it reaches the symbol part's
  // colour, while reading the colour back through it still gives the line's own.
  EDispAttLine& line = river.line();
  line.SetColor({1, 2, 3, 0});  // through the line part: the symbol part's colour
  EXPECT_EQ(river.GetSymbolColor().red, 1);
  EXPECT_EQ(line.GetColor().red, 0);
  EXPECT_EQ(river.GetSymbolKind(), 7);
  EXPECT_EQ(line.GetKind(), 2);
}

// Set-all reaches the river's own pair and its ext values whichever part it is called through,
// and leaves both parts' own values alone.
TEST_F(DispAttTest, RiverSetAllActsOnTheWholeRiver) {
  const struct {
    const char* through;
    // Plain function pointers are enough, as the lambdas capture nothing.
    void (*setAll)(EDispAttRiver&);
  } cases[] = {
      {"the river", [](EDispAttRiver& r) { r.SetAll(1, 0x030201, 5, 6); }},
      {"the line part", [](EDispAttRiver& r) { r.line().SetAll(1, 0x030201, 5, 6); }},
      {"the symbol part", [](EDispAttRiver& r) { r.symbol().SetAll(1, 0x030201, 5, 6); }},
  };
  for (const auto& c : cases) {
    EDispAttRiver river;
    c.setAll(river);
    EXPECT_EQ(river.riverOn, 1) << c.through;
    // The lowest byte is red, so 0x030201 means red 1, green 2, blue 3.
    EXPECT_EQ(river.riverColor.red, 1) << c.through;
    EXPECT_EQ(river.riverColor.blue, 3) << c.through;
    EXPECT_EQ(river.extSize, 5) << c.through;
    EXPECT_EQ(river.extId, 6) << c.through;
    // These are the parts' initial values; 5 and 6 must not have reached them.
    EXPECT_EQ(river.line().width, 1) << c.through;
    EXPECT_EQ(river.line().style, 0) << c.through;
    EXPECT_EQ(river.symbol().size, 0) << c.through;
    EXPECT_EQ(river.symbol().id, 0) << c.through;
  }
}

TEST_F(DispAttTest, EditLineAttribute) {
  dpInitEditLineAtt();
  const EDispAttLine& att = dpGetEditLineAtt();
  EXPECT_EQ(att.GetColorRef(), 0x808080u);
  EXPECT_EQ(att.width, 1);
  EXPECT_EQ(att.IsOn(), 1);
}

}  // namespace
