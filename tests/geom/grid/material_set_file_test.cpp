// The material set scatter point file: flagged sets are assigned to the 3D grid's cells, in either
// byte order; a file for another grid or a set cut short assigns nothing more.
#include "geom/grid/MaterialSetScatterFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "geom/grid/GridFixture.h"

namespace {

// Each test writes a small binary file to one path and reads it into a grid of four cells. The ids
// in the cells afterwards show which sets were assigned, so tests that loop over several files put
// the cells back to material 1 between them.
class MaterialSetFileTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    build3D(2, 2, 1, 1, 2, 3);
  }
  void TearDown() override {
    // The overload of remove without an error code returns false for a file that isn't there, so a
    // test that wrote nothing also ends normally.
    std::filesystem::remove(path);
    GridFixture::TearDown();
  }
  // The words (and a 255-byte name after card 190) in the given byte order.
  void write(const std::vector<std::int32_t>& words, bool swapped = false) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t n = 0; n < words.size(); ++n) {
      std::uint32_t w = static_cast<std::uint32_t>(words[n]);
      // Reverses the four bytes: 3000 is 0x00000BB8 and becomes 0xB80B0000. The word is unsigned
      // so that the right shift brings in zeros and no sign bits.
      if (swapped) w = (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
      out.write(reinterpret_cast<const char*>(&w), 4);
      // The name is text and stays the same in both byte orders. A 190 that directly follows
      // another 190 gets no name, so such a word can stand as a value.
      if (words[n] == 190 && n > 0 && words[n - 1] != 190) out << std::string(255, 'm');
    }
  }
  // Ends just before the first 160 card, so that a test appends only its sets. The cell count is a
  // parameter because a count other than the grid's four has to be refused.
  static std::vector<std::int32_t> header(int cells) { return {3000, 100, 7, 110, 4, 120, 1, 180, cells, 190, 130, 220}; }
  static std::vector<int> materials() {
    std::vector<int> out;
    for (const gridcellrec* c : ge3DGrid().cells) out.push_back(c->material);
    return out;
  }
  // The process id keeps test processes that run at the same time from writing to each other's
  // file.
  std::string path = (std::filesystem::temp_directory_path() / ("zelt-matset-" + std::to_string(::getpid()))).string();
};

TEST_F(MaterialSetFileTest, FlaggedSetsAreAssignedInEitherByteOrder) {
  for (bool swapped : {false, true}) {
    std::vector<std::int32_t> words = header(4);
    // The word after 160 decides here: the set after 0 goes into the cells, the one after 1 does
    // not. The second set comes last on purpose, since assigning it would replace 4, 5, 6, 7 with
    // nines.
    for (std::int32_t w : {160, 0, 4, 5, 6, 7, 160, 1, 9, 9, 9, 9, 150}) words.push_back(w);
    write(words, swapped);
    ASSERT_TRUE(mlReadMaterialSetScatterFile(path)) << swapped;
    EXPECT_EQ(materials(), (std::vector<int>{4, 5, 6, 7})) << "the unflagged set is read past";
    // Without this reset the swapped pass would find the right ids already in the cells and
    // succeed even if it assigned nothing.
    for (gridcellrec* c : ge3DGrid().cells) c->material = 1;
  }
}

TEST_F(MaterialSetFileTest, FailuresAssignNothingMore) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> body;
    int cells;
    const char* message;
    std::vector<int> after;
  };
  // A set reaches the cells only when it is complete. With two of four ids the cells stay at 1,
  // and when the second set ends after its 8, the cells keep 4, 5, 6, 7 from the first and no 8
  // appears.
  const Case cases[] = {
      {"another grid", {160, 0, 4, 5, 6, 7, 150}, 3,
       "The numberof cells in the file do not correspond to the number of cells in the current grid", {1, 1, 1, 1}},
      {"a set cut short", {160, 0, 4, 5}, 4, "Premature end of file ", {1, 1, 1, 1}},
      {"a second set cut short", {160, 0, 4, 5, 6, 7, 160, 0, 8}, 4, "Premature end of file ", {4, 5, 6, 7}},
      {"a bad float size", {110, 12}, 4, "Error reading binary file, (sizefloat is 12, should be 4, 8 or 16)",
       {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> words = header(c.cells);
    words.insert(words.end(), c.body.begin(), c.body.end());
    write(words);
    ui.messages.clear();
    EXPECT_FALSE(mlReadMaterialSetScatterFile(path)) << c.name;
    ASSERT_FALSE(ui.messages.empty()) << c.name;
    // rfind with position 0 can match only at the start, so this is a prefix test; the reader may
    // add details after the expected text.
    EXPECT_EQ(ui.messages.back().text.rfind(c.message, 0), 0u) << c.name << ": " << ui.messages.back().text;
    EXPECT_EQ(materials(), c.after) << c.name;
    for (gridcellrec* cell : ge3DGrid().cells) cell->material = 1;
  }
}

TEST_F(MaterialSetFileTest, SixteenByteRealsAndAMissingMarkerEndTheReadingWithTheirOwnMessages) {
  const struct {
    const char* name;
    std::vector<std::int32_t> words;
    const char* message;
    MessageIcon icon;
  } cases[] = {
      {"16-byte reals", {3000, 110, 16, 150}, "File contains 16 byte floating point numbers.  Not supported on this machine",
       MessageIcon::Warning},
      {"no marker after the flag size", {20, 3000, 120, 1}, "Premature end of file ", MessageIcon::Error},
  };
  for (const auto& c : cases) {
    write(c.words);
    ui.messages.clear();
    EXPECT_FALSE(mlReadMaterialSetScatterFile(path)) << c.name;
    // Exactly one message is allowed, so the specific text can't be followed by a second, general
    // error.
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages.back().text.rfind(c.message, 0), 0u) << c.name << ": " << ui.messages.back().text;
    EXPECT_EQ(ui.messages.back().icon, c.icon) << c.name;
  }
}

// Registration keeps where each set of a file starts and numbers the sets on across files; a file
// read without registration, or one whose reading fails, joins no list.
TEST_F(MaterialSetFileTest, RegisteredFilesListTheirSets) {
  // The list outlives a single test, so the expectations below count from its present size.
  const std::size_t before = mlGetMaterialSetFileList().size();
  std::vector<std::int32_t> one = header(4), two = header(4), broken = header(4);
  for (std::int32_t w : {160, 0, 4, 5, 6, 7, 150}) one.push_back(w);
  for (std::int32_t w : {160, 0, 4, 5, 6, 7, 130, 160, 0, 8, 8, 8, 8, 150}) two.push_back(w);
  broken.insert(broken.end(), {160, 0, 4});
  const struct {
    const std::vector<std::int32_t>& words;
    bool registerSets;
    bool read;
  } files[] = {{one, true, true}, {one, false, true}, {broken, true, false}, {two, true, true}};
  for (const auto& f : files) {
    write(f.words);
    EXPECT_EQ(mlReadMaterialSetScatterFile(path, f.registerSets), f.read);
  }
  const std::vector<MaterialSetFileRecord>& list = mlGetMaterialSetFileList();
  ASSERT_EQ(list.size(), before + 2);
  // 10 words and the 255-byte name lie before the card that begins the first set.
  const MaterialSetFileRecord &first = list[before], &second = list[before + 1];
  EXPECT_EQ(first.name, std::string(255, 'm'));
  EXPECT_EQ(first.path, path);
  EXPECT_EQ(first.count, 1);
  // An offset points just past the 130 card: 40 bytes of words + 255 of name + 4 = 299. In the
  // second file 220 and the first set take 28 bytes and the next 130 another 4, which gives 331.
  EXPECT_EQ(first.offsets, (std::vector<std::int64_t>{299}));
  EXPECT_EQ(second.count, 2);
  EXPECT_EQ(second.offsets, (std::vector<std::int64_t>{299, 331}));
  EXPECT_EQ(second.firstIndex, first.firstIndex + 1);
  // Both sets of the last file are assigned in turn, so the later one remains in the cells.
  EXPECT_EQ(materials(), (std::vector<int>{8, 8, 8, 8}));
}

}  // namespace
