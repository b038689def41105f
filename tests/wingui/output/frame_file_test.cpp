/*
 * Writes pictures to a frame file and reads them back, counts and decodes packed binary records,
 * and copies both kinds of frame into a film loop. The layer under test keeps its open frame file,
 * film loop and palette ramp between calls, so the fixture closes and resets them after each test.
 * Pixels go in with red in the low byte and come back as drBitmap pixels with red in the high
 * byte. Small writers build the packed records by hand, so the readers are checked against bytes
 * the layer did not write itself.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "wingui/draw/Colors.h"
#include "wingui/os/TempFolder.h"
#include "wingui/output/AviReader.h"
#include "wingui/output/FilmLoop.h"
#include "wingui/output/FrameFile.h"
#include "wingui/output/Video1Codec.h"

namespace {

namespace fs = std::filesystem;

// A picture with long runs and single pixels, in colour-record order (red in the low byte).
std::vector<uint32_t> testPixels(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0x00FFFFFF);
  // Marks each seventh pixel with its own index, so 9 x 5 pixels get 7, 14 and so on up to 42
  // between white runs of six; a shifted or dropped pixel then shows.
  for (int i = 0; i < width * height; i += 7) pixels[static_cast<size_t>(i)] = 0x00000000u + static_cast<uint32_t>(i);
  pixels[0] = 0x000000FF;  // red
  return pixels;
}

// Provides a scratch folder named after the process id, so that test runs side by side do not
// share files.
class FrameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelt_frames_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The frame file is closed before its folder goes. The format code, film loop and ramp are put
    // back because they outlive a test and would change what the next one sees.
    drCloseFrameFile();
    drSetFrameFormatCode(kFramePaletteCode);
    drResetFilmLoop();
    drResetColors();
    fs::remove_all(folder);
  }
  std::string path(const char* name) const { return (folder / name).string(); }
  fs::path folder;
};

TEST_F(FrameFileTest, FramesRoundTripInEveryFormatAndAreIndexedOnReopening) {
  // The unnamed stream is destroyed at the end of the statement, which leaves a closed file of
  // zero bytes to open.
  std::ofstream(path("frames.bin"));
  ASSERT_EQ(drOpenFrameFile(path("frames.bin")), 0) << "an empty file has no frames";
  const std::vector<uint32_t> pixels = testPixels(9, 5);
  const uint32_t codes[] = {kFramePaletteCode, kFrameRunLengthCode, kFrameRawCode};
  for (int i = 0; i < 3; ++i) {
    drSetFrameFormatCode(codes[i]);
    EXPECT_EQ(drWriteFrameImage(9, 5, pixels), i);
  }
  // 9 x 4 needs 36 pixels and the vector holds 45. The refused write must add nothing: reopening
  // still finds 3 frames.
  EXPECT_EQ(drWriteFrameImage(9, 4, pixels), -1) << "pixel count does not match the size";
  ASSERT_EQ(drCloseFrameFile(), 0);
  // The bound is 740 bytes: three frames of 45 pixels at four bytes make 540, and 200 are allowed
  // on top.
  EXPECT_LT(fs::file_size(path("frames.bin")), 3 * 4 * pixels.size() + 200) << "the run-length frame is coded";

  ASSERT_EQ(drOpenFrameFile(path("frames.bin")), 3);
  for (int i = 0; i < 3; ++i) {
    const std::optional<drBitmap> frame = drReadStoredFrame(i);
    ASSERT_TRUE(frame) << i;
    EXPECT_EQ(frame->width, 9);
    EXPECT_EQ(frame->height, 5);
    // The expected pixels go through drBitmapFromPixels because a bitmap holds red and blue the
    // other way round.
    EXPECT_EQ(frame->pixels, drBitmapFromPixels(pixels, 9, 5).pixels) << i;
  }
  EXPECT_FALSE(drReadStoredFrame(3)) << "beyond the frame count";
  EXPECT_FALSE(drReadStoredFrame(-1));
}

TEST_F(FrameFileTest, APaletteFrameBringsBackTheRampItWasWrittenWith) {
  ASSERT_EQ(drOpenFrameFile(""), 0);
  drColor base{0, 0, 255, 0};
  // The last two arguments are the start and end of the ramp: 10 to 30 comes back below as start
  // 10 and span 20.
  drSetPaletteRamp(1, &base, 10.0, 30.0);
  ASSERT_EQ(drWriteFrameImage(2, 2, testPixels(2, 2)), 0);
  // Puts another ramp in force, so the values checked below can only come from reading the stored
  // frame.
  drSetPaletteRamp(0, &base, 0.0, 240.0);
  ASSERT_TRUE(drReadStoredFrame(0));
  int kind;
  double start, span;
  drColor restored;
  drGetPaletteRamp(&kind, &start, &span, &restored);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(start, 10.0);
  EXPECT_EQ(span, 20.0);
  EXPECT_EQ(restored.blue, 255);
}

TEST_F(FrameFileTest, ATemporaryFrameFileGoesOnCloseAndAnUnopenableFileIsRefused) {
  // Counts names that begin with tmp and end in .frm; rfind from position 0 matches at the start
  // only. Other programs may keep such files there, so the test compares with an earlier count and
  // not with zero.
  auto temporaryFrameFiles = [] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(ouGetTempDirectory()))
      count += entry.path().filename().string().rfind("tmp", 0) == 0 && entry.path().extension() == ".frm";
    return count;
  };
  const int before = temporaryFrameFiles();
  ASSERT_EQ(drOpenFrameFile(""), 0);
  EXPECT_EQ(temporaryFrameFiles(), before + 1);
  ASSERT_EQ(drWriteFrameImage(2, 1, {1, 2}), 0);
  EXPECT_EQ(drGetFrameCount(), 1);
  EXPECT_EQ(drCloseFrameFile(), 0);
  EXPECT_EQ(temporaryFrameFiles(), before);
  EXPECT_EQ(drGetFrameCount(), 0);
  EXPECT_EQ(drWriteFrameImage(2, 1, {1, 2}), -1) << "no frame file open";
  EXPECT_EQ(drOpenFrameFile(path("missing/frames.bin")), -1);
}

TEST_F(FrameFileTest, ANamedFrameFileThatDoesNotExistYetIsMadeAndKept) {
  ASSERT_FALSE(fs::exists(path("new.bin")));
  ASSERT_EQ(drOpenFrameFile(path("new.bin")), 0);
  ASSERT_EQ(drWriteFrameImage(2, 1, {1, 2}), 0);
  ASSERT_EQ(drCloseFrameFile(), 0);
  EXPECT_TRUE(fs::exists(path("new.bin"))) << "only the layer's own temporary file goes on close";
  EXPECT_EQ(drOpenFrameFile(path("new.bin")), 1);
}

TEST_F(FrameFileTest, AStoredFrameIsWrittenToTheFilmLoop) {
  // The hook supplies a black picture, so red in the finished loop can only come from the stored
  // frame.
  drSetFilmLoopHooks({[](int, drBitmap* picture) {
    *picture = {8, 8, std::vector<uint32_t>(64, 0)};
    return true;
  }});
  ASSERT_EQ(drOpenFilmLoop(path("loop.avi"), 5, 1, 0, 100, 7, 10), 0);
  ASSERT_EQ(drOpenFrameFile(""), 0);
  ASSERT_EQ(drWriteFrameImage(8, 8, std::vector<uint32_t>(64, 0x000000FF)), 0);  // red
  EXPECT_EQ(drWriteStoredFrame(1, -1, -1), -1) << "no such stored frame";
  EXPECT_EQ(drWriteStoredFrame(0, -1, -1), 1);
  ASSERT_EQ(drCloseFilmLoop(), 1);
  AviReader reader;
  ASSERT_TRUE(reader.open(path("loop.avi")));
  drBitmap frame;
  ASSERT_TRUE(reader.readFrame(0, &frame));
  // The expected colour takes the same trip through 5 bits a channel as the loop's frames. Red was
  // written as 0x000000FF and is 0x00FF0000 here.
  EXPECT_EQ(frame.pixels[0], avFromRGB555(avToRGB555(0x00FF0000)));
}

TEST(ReadBits, BitsComeMostSignificantFirstAcrossWords) {
  const std::vector<uint32_t> words = {0xA5000003u, 0xC0000000u};
  struct Step {
    int n;
    uint32_t value;
    int index, offset;
  };
  // The fourth step crosses words: offset 30 leaves the bits 11 of the first word, and the leading
  // 11 of the second completes 0xF. The last step ends exactly with the second word, so index
  // becomes 2, one past the list, with offset 0.
  const Step steps[] = {{4, 0xA, 0, 4}, {4, 0x5, 0, 8}, {22, 0, 0, 30}, {4, 0xF, 1, 2}, {30, 0, 2, 0}};
  int index = 0, offset = 0;
  for (const Step& s : steps) {
    EXPECT_EQ(ouReadBits(s.n, words, &index, &offset, false), s.value) << s.n;
    EXPECT_EQ(index, s.index);
    EXPECT_EQ(offset, s.offset);
  }
  index = 0, offset = 0;
  EXPECT_EQ(ouReadBits(32, {0x78563412u}, &index, &offset, true), 0x12345678u) << "byte-swapped words";
  EXPECT_EQ(index, 1);
  EXPECT_EQ(offset, 0);
}

// A packed record: tag, for 44 an integer, two doubles and 24 bytes, then width, height and two counted lists.
void writeRecord(std::ofstream& out, uint32_t tag, bool swap, int sizeKind) {
  auto u32 = [&](uint32_t v) {
    if (swap) v = ouSwapInt(v);
    out.write(reinterpret_cast<const char*>(&v), 4);
  };
  u32(tag);
  // The extra part is 4 + 16 + 24 = 44 bytes; that this equals the tag is a coincidence.
  if (tag == 44) out.write(std::string(4 + 16 + 24, '\0').data(), 44);
  u32(4), u32(3);
  // Each list is a four-byte count and then its entries, 8 bytes wide for kind 3 and 4 otherwise.
  // A record with tag 43 thus takes 32 bytes for kind 1 and 44 for kind 3.
  u32(2), out.write(std::string(2 * (sizeKind == 3 ? 8 : 4), '\1').data(), 2 * (sizeKind == 3 ? 8 : 4));
  u32(1), out.write(std::string(sizeKind == 3 ? 8 : 4, '\2').data(), sizeKind == 3 ? 8 : 4);
}

TEST_F(FrameFileTest, BinaryRecordsAreCountedInEitherByteOrder) {
  for (bool swap : {false, true})
    for (int kind : {1, 3}) {
      {
        // The inner scope closes the stream, so the records are on disk before they are counted.
        std::ofstream out(path("packed.bin"), std::ios::binary);
        writeRecord(out, 43, swap, kind);
        writeRecord(out, 44, swap, kind);
        writeRecord(out, 43, swap, kind);
        // Only three bytes go out, one short of a whole tag.
        out.write("\0\0\0+", 3);  // a cut record is not counted
      }
      EXPECT_EQ(drCountBinaryRecords(path("packed.bin"), kind), 3) << swap << kind;
    }
  EXPECT_EQ(drCountBinaryRecords(path("missing.bin"), 1), -1);
}

// Appends bits most significant first to 32-bit words.
struct BitWriter {
  std::vector<uint32_t> words;
  // Bits taken in the last word. It starts at 32, meaning full, so the first put adds a word.
  int used = 32;
  void put(int n, uint32_t value) {
    for (int i = n - 1; i >= 0; --i) {
      if (used == 32) words.push_back(0), used = 0;
      // The highest bit goes in first, the order in which ouReadBits takes them: put(4, 0xA) on a
      // new word gives 0xA0000000.
      words.back() |= ((value >> i) & 1u) << (31 - used++);
    }
  }
};

// A 3 x 2 packed frame using every operation: a run with a 4-bit index, one pixel each with a 4- and
// an 8-bit index, and a run of the previous index with a 16-bit count.
std::string packedRecord(bool swappedForm, bool otherOrder) {
  BitWriter bits;
  // Operation 0 is a run: a 0 bit announces an 8-bit count, here 3, and the next operation names
  // the colour, here 1 for a 4-bit index with the value 1.
  bits.put(2, 0), bits.put(1, 0), bits.put(8, 3), bits.put(2, 1), bits.put(4, 1);
  bits.put(2, 1), bits.put(4, 2);
  // This index covers bits 25 to 32 counted from 0, so its last bit lies in the second word and
  // the reader must cross over.
  bits.put(2, 2), bits.put(8, 0);
  // A 1 bit announces the 16-bit count, and operation 0 in the colour's place repeats the previous
  // index, 0. The runs and single pixels add up to 3 + 1 + 1 + 1 = 6, in 54 bits or two words.
  bits.put(2, 0), bits.put(1, 1), bits.put(16, 1), bits.put(2, 0);
  std::string out;
  auto u32 = [&](uint32_t v) {
    if (otherOrder) v = ouSwapInt(v);
    out.append(reinterpret_cast<const char*>(&v), 4);
  };
  auto real = [&](double v) {
    if (otherOrder) v = ouSwapDouble(v);
    out.append(reinterpret_cast<const char*>(&v), 8);
  };
  u32(44), u32(1), real(5.0), real(10.0);
  real(1.0), real(swappedForm ? 9.0 : 0.0), real(swappedForm ? 9.0 : 0.0);
  u32(3), u32(2);
  const uint32_t colours[3] = {0x0000FF, 0x00FF00, 0xFF0000};  // red in the low byte
  u32(3);
  // Outside the swapped form a zero word follows each colour and each packed word, making entries
  // of 8 bytes; the counts before the lists stay 4 bytes wide.
  for (uint32_t c : colours) u32(c), swappedForm ? void() : u32(0);
  u32(static_cast<uint32_t>(bits.words.size()));
  for (uint32_t w : bits.words) u32(w), swappedForm ? void() : u32(0);
  return out;
}

TEST(PackedFrames, BothFormsDecodeAndTheSwappedReaderTakesTheOtherByteOrder) {
  const std::vector<uint32_t> expected = {0x00FF00, 0x00FF00, 0x00FF00, 0x0000FF, 0xFF0000, 0xFF0000};
  struct Case {
    // Only the plain form in the other byte order is refused; the swapped reader takes both
    // orders.
    bool swappedForm, otherOrder, readable;
  } cases[] = {{false, false, true}, {true, false, true}, {true, true, true}, {false, true, false}};
  for (const Case& c : cases) {
    std::istringstream in(packedRecord(c.swappedForm, c.otherOrder));
    const std::optional<drBitmap> frame = drReadPackedFrame(in, c.swappedForm);
    ASSERT_EQ(frame.has_value(), c.readable) << c.swappedForm << c.otherOrder;
    if (!frame) continue;
    EXPECT_EQ(frame->width, 3);
    EXPECT_EQ(frame->pixels, expected) << c.swappedForm << c.otherOrder;
    int kind;
    double start, span;
    drColor base;
    // Decoding also sets the shared palette ramp from the record's kind, start and span.
    drGetPaletteRamp(&kind, &start, &span, &base);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(start, 5.0);
    EXPECT_EQ(span, 10.0);
    EXPECT_EQ(base.green, c.swappedForm ? 255 : 0) << "the swapped form carries a grey";
  }
  std::string cut = packedRecord(false, false);
  // Eight bytes are the last packed word and its zero word, so the record's count promises more
  // than the stream holds.
  cut.resize(cut.size() - 8);
  std::istringstream in(cut);
  EXPECT_FALSE(drReadPackedFrame(in, false)) << "a record cut short";
  // This test has no fixture, so it puts back the ramp that decoding changed.
  drResetColors();
}

TEST_F(FrameFileTest, APackedFrameIsWrittenToTheFilmLoop) {
  std::ofstream(path("packed.bin"), std::ios::binary) << packedRecord(false, false) << packedRecord(false, false);
  drSetFilmLoopHooks({[](int, drBitmap* picture) {
    *picture = {3, 2, std::vector<uint32_t>(6, 0)};
    return true;
  }});
  ASSERT_EQ(drOpenFilmLoop(path("packed.avi"), 5, 2, 0, 100, 7, 10), 0);
  // The file holds packed records and no stored frames, hence 0, yet its records can be copied by
  // index.
  ASSERT_EQ(drOpenFrameFile(path("packed.bin")), 0);
  EXPECT_EQ(drWritePackedFrame(0, -1), 1);
  EXPECT_EQ(drWritePackedFrame(1, -1), 2) << "the next record follows";
  EXPECT_EQ(drWritePackedFrame(2, -1), -1) << "the file has no more records";
  EXPECT_EQ(drCloseFilmLoop(), 1);
}

}  // namespace
