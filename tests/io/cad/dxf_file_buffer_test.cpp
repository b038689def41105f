/*
 * Checks the buffered reader that serves DXF files from a few cached blocks. ReaderTest writes the
 * bytes of a case to a file and opens it; TearDown closes whatever is still open. Besides the
 * bytes returned, the tests look at the reader's own fields: diskReads shows whether a block came
 * from the cache, blockOffset and blockLength show where the reader stands.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EzdxfFiles.h"
#include "io/datafiles/cad/DxfFileBuffer.h"

namespace {

struct ReaderTest : ::testing::Test {
  // Overwrites file, so a test that opens a second one must close the first itself. A null result
  // is kept too, and TearDown then has nothing to close.
  DxfFile* open(const std::string& bytes) {
    const std::string path = inFolder(folder, "data");
    std::ofstream(path, std::ios::binary) << bytes;
    file = dxiFileOpen(path);
    return file;
  }
  void TearDown() override {
    if (file) dxiFileClose(file);
  }
  std::vector<std::string> lines(int n) {
    std::vector<std::string> read;
    std::vector<char> buffer(static_cast<std::size_t>(n));
    // dxiFileGets returns the place of the terminating zero, not the start of the buffer as fgets
    // does, and null when no line is left.
    while (char* end = dxiFileGets(buffer.data(), n, file)) {
      EXPECT_EQ(*end, '\0');
      read.emplace_back(buffer.data());
    }
    return read;
  }
  DrawingFolder folder;
  DxfFile* file = nullptr;
};

TEST_F(ReaderTest, AFileOfExactlyOneBlockEndsOnTheEmptySecondBlock) {
  ASSERT_NE(open(std::string(kDxfBlockSize, 'x')), nullptr);
  EXPECT_EQ(dxiFileLength(file), kDxfBlockSize);
  std::string all(kDxfBlockSize, '\0');
  EXPECT_EQ(dxiFileRead(all.data(), 1, all.size(), file), all.size());
  EXPECT_EQ(all, std::string(kDxfBlockSize, 'x'));
  // Having read the last byte is not yet the end. Only the read past it, which gives 0, moves on
  // to the empty block and sets the end state.
  EXPECT_FALSE(dxiFileEof(file));
  EXPECT_EQ(dxiFileGetc(file), 0);
  EXPECT_TRUE(dxiFileEof(file));
  EXPECT_EQ(file->blockOffset, kDxfBlockSize);
  EXPECT_EQ(file->blockLength, 0);
  EXPECT_EQ(dxiFileTell(file), kDxfBlockSize);
}

TEST_F(ReaderTest, EmptyAndMissingFilesDoNotOpen) {
  EXPECT_EQ(open(""), nullptr);
  EXPECT_EQ(dxiFileOpen(inFolder(folder, "none")), nullptr);
}

TEST_F(ReaderTest, SeekingBackIntoACachedBlockReadsNothingFromTheDisk) {
  std::string bytes;
  // Block 0 is all 'a', block 3 all 'd' and block 10 all 'k', so one character tells which block
  // was read.
  for (int block = 0; block < 11; ++block) bytes += std::string(kDxfBlockSize, static_cast<char>('a' + block));
  ASSERT_NE(open(bytes), nullptr);
  // Opening already reads block 0.
  EXPECT_EQ(file->diskReads, 1);
  dxiFileSeek(file, 3 * kDxfBlockSize + 5, SEEK_SET);
  EXPECT_EQ(dxiFileGetc(file), 'd');
  dxiFileSeek(file, 2, SEEK_CUR);
  // 5 from the seek, 1 for the character read and 2 for the relative seek make 8.
  EXPECT_EQ(dxiFileTell(file), 3 * kDxfBlockSize + 8);
  const auto reads = file->diskReads;
  EXPECT_EQ(reads, 2);
  dxiFileSeek(file, 7, SEEK_SET);
  EXPECT_EQ(dxiFileGetc(file), 'a');
  dxiFileSeek(file, 3 * kDxfBlockSize, SEEK_SET);
  EXPECT_EQ(dxiFileGetc(file), 'd');
  EXPECT_EQ(file->diskReads, reads) << "both blocks were cached";
  // Eight slots: with blocks 0, 3 and 4..9 held, block 10 takes the slot of the least recently used, 0.
  for (int block = 4; block < 10; ++block) dxiFileSeek(file, block * kDxfBlockSize, SEEK_SET), dxiFileGetc(file);
  dxiFileSeek(file, 3 * kDxfBlockSize + 1, SEEK_SET);
  // Two reads from before and six for blocks 4 to 9. Block 3 was still held.
  EXPECT_EQ(file->diskReads, 8);
  dxiFileSeek(file, 10 * kDxfBlockSize, SEEK_SET);
  EXPECT_EQ(dxiFileGetc(file), 'k');
  EXPECT_EQ(file->diskReads, 9);
  dxiFileSeek(file, 3 * kDxfBlockSize + 1, SEEK_SET);
  EXPECT_EQ(dxiFileGetc(file), 'd');
  EXPECT_EQ(file->diskReads, 9);
  dxiFileSeek(file, 1, SEEK_SET);
  EXPECT_EQ(dxiFileGetc(file), 'a');
  EXPECT_EQ(file->diskReads, 10) << "block 0 was the one given up";
}

TEST_F(ReaderTest, EachLineEndEndsOneLine) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : {Case{"CR LF", "one\r\ntwo\r\n"}, Case{"LF CR", "one\n\rtwo\n\r"}, Case{"CR", "one\rtwo\r"},
                        Case{"LF", "one\ntwo\n"}, Case{"no end at the end", "one\ntwo"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(open(c.bytes), nullptr);
    // The line ends stay in the text and are stripped below. A pair taken as two ends would leave
    // an extra empty line in the list.
    std::vector<std::string> read = lines(64);
    for (std::string& line : read)
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    EXPECT_EQ(read, (std::vector<std::string>{"one", "two"}));
    dxiFileClose(file);
    file = nullptr;
  }
  // A CR LF pair across the block boundary stays one line end.
  ASSERT_NE(open(std::string(kDxfBlockSize - 1, 'y') + "\r\nz\n"), nullptr);
  // The CR is the last byte of the first block and the LF the first of the second. The buffer is
  // large enough for the whole line, so the only split could come from the boundary.
  EXPECT_EQ(lines(static_cast<int>(kDxfBlockSize) + 8).size(), 2u);
}

TEST_F(ReaderTest, ALongLineKeepsItsFirstBytesAndTheNextCallGoesOnAfterTheDroppedOne) {
  ASSERT_NE(open("abcdefgh\nxy\n"), nullptr);
  // A size of 4 leaves room for three bytes and the zero. The byte that no longer fits is lost:
  // "abc" drops d, "efg" drops h, and the line end left over comes as a line of its own.
  EXPECT_EQ(lines(4), (std::vector<std::string>{"abc", "efg", "\n", "xy\n"}));
}

TEST(MemoryServices, CopyAllowsOverlapAndBothGiveOne) {
  char text[] = "abcdef";
  EXPECT_EQ(dxiMemCopy(text + 1, text, 4), 1);
  // The target starts inside the source. A plain forward copy, byte by byte, would give "aaaaaf".
  EXPECT_STREQ(text, "aabcdf");
  EXPECT_EQ(dxiMemFree(nullptr), 1);
}

}  // namespace
