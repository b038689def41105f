/*
 * Writes small AVI files to a temporary folder and reads them back to test the Video 1 codec, the
 * writer and reader, merging, the film loop and its player. Pictures are made from a seed or a
 * frame number, so a test rebuilds the expected frame instead of storing it, and reduces it to 5
 * bits a channel because the codec keeps no more. The fixture supplies the folder and a recorder
 * for message boxes. The film loop test goes in the order the functions need: set the hooks, open,
 * add frames in sequence, close, then read the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/output/AviHeaders.h"
#include "wingui/output/AviMerge.h"
#include "wingui/output/AviReader.h"
#include "wingui/output/AviWriter.h"
#include "wingui/output/FilmLoop.h"
#include "wingui/output/FilmPlayer.h"
#include "wingui/output/Video1Codec.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
namespace fs = std::filesystem;

// What Video 1 keeps of a picture: 5 bits a channel.
drBitmap quantised(drBitmap picture) {
  for (uint32_t& p : picture.pixels) p = avFromRGB555(avToRGB555(p));
  return picture;
}

// A picture whose 2 x 2 quadrants hold at most two colours each, so Video 1 codes it exactly;
// the seed makes every frame different.
drBitmap twoColourQuadrants(int width, int height, unsigned seed) {
  // The same seed repeats the same picture, which lets a test call this again for its expected
  // frame.
  std::mt19937 random(seed);
  drBitmap picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int qy = 0; qy < height; qy += 2)
    for (int qx = 0; qx < width; qx += 2) {
      const uint32_t colours[2] = {static_cast<uint32_t>(random() & 0xFFFFFF), static_cast<uint32_t>(random() & 0xFFFFFF)};
      // The limits cut off quadrants that would run past the right or bottom edge when a side is
      // odd.
      for (int y = qy; y < std::min(qy + 2, height); ++y)
        for (int x = qx; x < std::min(qx + 2, width); ++x)
          picture.pixels[static_cast<size_t>(y) * width + x] = colours[random() & 1];
    }
  return picture;
}

drBitmap filled(int width, int height, uint32_t colour) {
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, colour)};
}

uint32_t pixelAt(const drBitmap& b, int x, int y) { return b.pixels[static_cast<size_t>(y) * b.width + x]; }

std::vector<unsigned char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AviTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of one another's
    // files.
    folder = fs::temp_directory_path() / ("zelt_avi_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The film loop is reached through free functions, so its state would otherwise carry over
    // into the next test.
    drResetFilmLoop();
    fs::remove_all(folder);
  }
  std::string path(const char* name) const { return (folder / name).string(); }

  // Writes frames made by make(i) at 10 frames a second.
  template <class Make>
  void writeFile(const std::string& file, int width, int height, int frames, Make make) {
    // A failed ASSERT leaves only this helper; the calling test carries on, and its own checks
    // then run on an incomplete file.
    AviWriter writer;
    ASSERT_TRUE(writer.create(file, {width, height, 1, 10, 10000, "test"}));
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(writer.writeFrame(make(i)));
    ASSERT_TRUE(writer.close());
  }

  fs::path folder;
  // No test passes this to the code it runs, yet the boxes arrive here: constructing a recorder is
  // enough to put it in place.
  RecordingUserInterface ui;
};

TEST(Video1Codec, CodesBlocksOfUpToTwoColoursPerQuadrantExactly) {
  const struct {
    const char* name;
    drBitmap picture;
  } cases[] = {
      {"one colour", filled(8, 8, 0x00336699)},
      // Red 1 in 5 bits: a one-colour code of it would read as a skip code.
      {"one colour with red 1", filled(4, 4, 0x000F2040)},
      {"random quadrants", twoColourQuadrants(16, 12, 7)},
  };
  for (const auto& c : cases) {
    drBitmap decoded = filled(c.picture.width, c.picture.height, 0);
    const auto coded = avEncodeVideo1(c.picture);
    ASSERT_TRUE(avDecodeVideo1(coded.data(), coded.size(), &decoded)) << c.name;
    EXPECT_EQ(decoded.pixels, quantised(c.picture).pixels) << c.name;
  }
}

TEST(Video1Codec, BusyBlocksComeCloseAndTruncatedDataIsRefused) {
  drBitmap picture = filled(4, 4, 0);
  // The greys run from 0 to 240 in steps of 16, so a quadrant holds four of them, the first 0, 16,
  // 64 and 80. Two colours cannot reproduce four, hence the tolerance of 40 below instead of
  // equality.
  for (int i = 0; i < 16; ++i) picture.pixels[i] = static_cast<uint32_t>(i * 16) * 0x010101;  // a grey ramp
  const auto coded = avEncodeVideo1(picture);
  drBitmap decoded = filled(4, 4, 0);
  ASSERT_TRUE(avDecodeVideo1(coded.data(), coded.size(), &decoded));
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(static_cast<int>(decoded.pixels[i] & 0xFF), static_cast<int>(picture.pixels[i] & 0xFF), 40) << i;
  // Losing even the last byte must fail the whole decode.
  EXPECT_FALSE(avDecodeVideo1(coded.data(), coded.size() - 1, &decoded));
}

TEST_F(AviTest, TenFramesReadBackFrameForFrame) {
  const std::string file = path("loop.avi");
  writeFile(file, 320, 240, 10, [](int i) { return twoColourQuadrants(320, 240, 100 + i); });
  AviReader reader;
  ASSERT_TRUE(reader.open(file));
  EXPECT_EQ(reader.width(), 320);
  EXPECT_EQ(reader.height(), 240);
  ASSERT_EQ(reader.frameCount(), 10);
  EXPECT_DOUBLE_EQ(reader.framesPerSecond(), 10.0);
  EXPECT_FALSE(reader.copyrighted());
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3}) {  // and once backwards
    drBitmap frame;
    ASSERT_TRUE(reader.readFrame(i, &frame));
    EXPECT_EQ(frame.pixels, quantised(twoColourQuadrants(320, 240, 100 + i)).pixels) << "frame " << i;
  }
  drBitmap frame;
  EXPECT_FALSE(reader.readFrame(10, &frame));
}

TEST_F(AviTest, SizesOutsideWholeBlocksArePaddedWithWhite) {
  const std::string file = path("odd.avi");
  writeFile(file, 10, 6, 1, [](int) { return filled(10, 6, 0); });
  AviReader reader;
  ASSERT_TRUE(reader.open(file));
  // Both sides grow to the next multiple of the 4-pixel block: 10 to 12 and 6 to 8. Pixel (9, 5)
  // is the last one of the source, while column 11 and row 7 lie in the padding.
  EXPECT_EQ(reader.width(), 12);
  EXPECT_EQ(reader.height(), 8);
  drBitmap frame;
  ASSERT_TRUE(reader.readFrame(0, &frame));
  EXPECT_EQ(pixelAt(frame, 9, 5), 0u);
  EXPECT_EQ(pixelAt(frame, 11, 0), kWhite);
  EXPECT_EQ(pixelAt(frame, 0, 7), kWhite);
}

TEST_F(AviTest, NotAnAviFileIsRefused) {
  const std::string file = path("text.avi");
  // The text begins with the right four letters, so a reader that looked no further than those
  // would accept it.
  std::ofstream(file) << "RIFF but not really";
  AviReader reader;
  EXPECT_FALSE(reader.open(file));
  EXPECT_FALSE(reader.open(path("missing.avi")));
}

// The real test of the byte layout: another program's decoder reads the file.
TEST_F(AviTest, FfmpegDecodesTheWrittenFile) {
  if (std::system("command -v ffprobe >/dev/null 2>&1 && command -v ffmpeg >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ffprobe/ffmpeg not installed";
  const std::string file = path("probe.avi");
  writeFile(file, 64, 48, 10, [](int i) { return twoColourQuadrants(64, 48, 200 + i); });

  // With -count_frames ffprobe decodes the stream, so the 10 expected below counts frames that
  // were really read, not a number copied from the header.
  const std::string probe = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                            "stream=codec_name,width,height,nb_read_frames -of csv=p=0 '" + file + "'";
  FILE* pipe = popen(probe.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  pclose(pipe);
  EXPECT_EQ(std::string(line), "msvideo1,64,48,10\n");

  const std::string decode = "ffmpeg -v error -i '" + file + "' -f rawvideo -pix_fmt rgb24 -";
  pipe = popen(decode.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  // Raw output has no headers between frames: 64 * 48 * 3 = 9216 bytes a frame, 92160 for ten.
  // Pixel 0 of frame 1 therefore starts at byte 9216.
  std::vector<unsigned char> rgb(64 * 48 * 3 * 10);
  const size_t got = fread(rgb.data(), 1, rgb.size(), pipe);
  pclose(pipe);
  ASSERT_EQ(got, rgb.size());
  for (int i = 0; i < 10; ++i) {
    const drBitmap expected = quantised(twoColourQuadrants(64, 48, 200 + i));
    for (size_t p = 0; p < expected.pixels.size(); ++p) {
      const unsigned char* px = &rgb[(static_cast<size_t>(i) * 64 * 48 + p) * 3];
      const uint32_t actual = static_cast<uint32_t>(px[0]) << 16 | px[1] << 8 | px[2];
      // ffmpeg widens 5-bit channels by shifting only: compare the top five bits.
      ASSERT_EQ(actual & 0xF8F8F8, expected.pixels[p] & 0xF8F8F8) << "frame " << i << " pixel " << p;
    }
  }
}

TEST_F(AviTest, MergeSizesFollowTheLayout) {
  const struct {
    int layout, width, height, secondX, secondY;
  } cases[] = {{kMergeStacked, 320, 360, 0, 240}, {kMergeSideBySide, 480, 240, 320, 0}};
  // Stacked, the heights add up (240 + 120) and the wider input sets the width; side by side, the
  // widths add up (320 + 160) and the taller one sets the height. The second picture starts where
  // the first ends.
  for (const auto& c : cases) {
    const avMergeSize size = avMergedFrameSize(320, 240, 160, 120, c.layout);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_EQ(size.secondX, c.secondX);
    EXPECT_EQ(size.secondY, c.secondY);
  }
}

TEST_F(AviTest, MergedFileRepeatsTheShorterInputsLastFrameAndKeepsUncoveredPartsWhite) {
  const std::string big = path("big.avi"), small = path("small.avi");
  // Frame i of the big input is grey level i * 20, of the small one red level i * 50 + 30.
  writeFile(big, 320, 240, 10, [](int i) { return filled(320, 240, static_cast<uint32_t>(i * 20) * 0x010101); });
  writeFile(small, 160, 120, 4, [](int i) { return filled(160, 120, static_cast<uint32_t>(i * 50 + 30) << 16); });

  for (int layout : {kMergeStacked, kMergeSideBySide}) {
    const std::string out = path(layout == kMergeStacked ? "stacked.avi" : "side.avi");
    ASSERT_EQ(drMergeAviFiles(big, small, out, layout), 1);
    AviReader merged;
    ASSERT_TRUE(merged.open(out));
    EXPECT_EQ(merged.frameCount(), 10);
    const avMergeSize size = avMergedFrameSize(320, 240, 160, 120, layout);
    EXPECT_EQ(merged.width(), size.width);
    EXPECT_EQ(merged.height(), size.height);
    // Frame 3 is the small input's last, 4 the first that has to repeat it, and 9 the end of the
    // merged file. From frame 3 on the red level stays at 3 * 50 + 30 = 180.
    for (int n : {0, 3, 4, 9}) {
      drBitmap frame;
      ASSERT_TRUE(merged.readFrame(n, &frame));
      EXPECT_EQ(pixelAt(frame, 0, 0), avFromRGB555(avToRGB555(static_cast<uint32_t>(n * 20) * 0x010101))) << n;
      const int shown = std::min(n, 3);
      // This is the second picture's bottom right pixel: (159, 359) when stacked, (479, 119) side
      // by side. A picture drawn at the wrong offset would miss it.
      EXPECT_EQ(pixelAt(frame, size.secondX + 159, size.secondY + 119),
                avFromRGB555(avToRGB555(static_cast<uint32_t>(shown * 50 + 30) << 16)))
          << "layout " << layout << " frame " << n;
      // The canvas corner lies outside both inputs: right of the 160-pixel-wide picture when
      // stacked, below the 120-pixel-high one side by side.
      EXPECT_EQ(pixelAt(frame, size.width - 1, size.height - 1), kWhite);
    }
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AviTest, CopyrightedInputWarnsOnceAndMergesAsEmpty) {
  const std::string marked = path("marked.avi"), plain = path("plain.avi"), out = path("out.avi");
  writeFile(marked, 32, 32, 2, [](int) { return filled(32, 32, 0); });
  writeFile(plain, 16, 16, 3, [](int) { return filled(16, 16, 0x00FF0000); });
  // Sets the copyright flag in the main header (its fourth field).
  std::vector<unsigned char> bytes = fileBytes(marked);
  bytes[32 + 12 + 2] |= 0x02;
  std::ofstream(marked, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  // Starting from 5 shows that the call really clears the results and does not just leave them
  // alone.
  int height = 5, width = 5, frames = 5;
  EXPECT_EQ(drGetAviFileInfo(marked, &height, &width, &frames), 1);
  EXPECT_EQ(width + height + frames, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The file, " + marked + ", is copyrighted\nCannot duplicate it.");
  EXPECT_EQ(ui.messages[0].caption, "Warning");

  ASSERT_EQ(drMergeAviFiles(marked, plain, out, kMergeSideBySide), 1);
  // The merge adds a single box to the one from the query above. The sizes below come from the
  // plain file alone: 16 wide and 3 frames, with nothing of the marked file's 32 by 32 and 2
  // frames.
  EXPECT_EQ(ui.messages.size(), 2u);
  AviReader merged;
  ASSERT_TRUE(merged.open(out));
  EXPECT_EQ(merged.width(), 16);
  EXPECT_EQ(merged.frameCount(), 3);
  drBitmap frame;
  ASSERT_TRUE(merged.readFrame(2, &frame));
  EXPECT_EQ(pixelAt(frame, 0, 0), avFromRGB555(avToRGB555(0x00FF0000)));
}

TEST_F(AviTest, MergeIntoAnUnwritableFileSaysSo) {
  const std::string input = path("in.avi");
  writeFile(input, 8, 8, 1, [](int) { return filled(8, 8, 0); });
  // The parent folders do not exist, so the output cannot be created. Naming the same file for
  // both inputs is allowed.
  EXPECT_EQ(drMergeAviFiles(input, input, path("no/such/folder/out.avi"), kMergeStacked), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unable to save merged AVI file.");
  EXPECT_EQ(ui.messages[0].caption, "Error");
}

TEST_F(AviTest, StepwiseMergeOrdersTheInputsAndHoldsNoneAfterAFailedBegin) {
  const std::string red = path("red.avi"), blue = path("blue.avi"), out = path("out.avi");
  writeFile(red, 8, 8, 1, [](int) { return filled(8, 8, 0x00FF0000); });
  writeFile(blue, 8, 8, 1, [](int) { return filled(8, 8, 0x000000FF); });
  // Orders 0 and 2 keep the inputs as given; any other swaps them.
  const struct {
    int order;
    uint32_t firstInput;
  } cases[] = {{0, 0x00FF0000}, {2, 0x00FF0000}, {1, 0x000000FF}, {3, 0x000000FF}};
  for (const auto& c : cases) {
    AviMerge merge;
    ASSERT_TRUE(merge.begin(red, blue, out, 8, 8, 10000, c.order)) << c.order;
    // Draws input 0 alone, so the canvas colour tells which file took first place: red for orders
    // 0 and 2, blue for 1 and 3.
    ASSERT_TRUE(merge.drawFrame(0, 0, 0, 0)) << c.order;
    EXPECT_EQ(pixelAt(merge.canvas(), 0, 0), avFromRGB555(avToRGB555(c.firstInput))) << c.order;
    EXPECT_TRUE(merge.end()) << c.order;
  }
  AviMerge failed;
  EXPECT_FALSE(failed.begin(red, blue, path("no/such/folder/out.avi"), 8, 8, 10000, 0));
  // Both inputs could be opened and only the output failed, yet neither may remain drawable.
  EXPECT_FALSE(failed.drawFrame(0, 0, 0, 0));
  EXPECT_FALSE(failed.drawFrame(1, 0, 0, 0));
}

// Notes whether the program counted as busy while each box was up.
class BusyNotingRecorder : public RecordingUserInterface {
 public:
  int messageBox(const MessageBoxRequest& request) override {
    // The state is read before the base class handles the request, that is, at the moment the box
    // would appear.
    busyWhileShown.push_back(ouIsBusy() != 0);
    return RecordingUserInterface::messageBox(request);
  }
  std::vector<bool> busyWhileShown;
};

TEST_F(AviTest, ItsBoxesLiftTheBusyStateWhileTheyAreUp) {
  const std::string marked = path("marked.avi"), input = path("in.avi");
  writeFile(marked, 8, 8, 1, [](int) { return filled(8, 8, 0); });
  writeFile(input, 8, 8, 1, [](int) { return filled(8, 8, 0); });
  std::vector<unsigned char> bytes = fileBytes(marked);
  bytes[32 + 12 + 2] |= 0x02;
  std::ofstream(marked, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  struct Case {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"copyrighted input", [&] {
         int h, w, n;
         drGetAviFileInfo(marked, &h, &w, &n);
       }},
      {"unwritable output", [&] { drMergeAviFiles(input, input, path("no/such/folder/out.avi"), kMergeStacked); }},
  };
  for (const Case& c : cases) {
    // While it exists, this recorder receives the boxes instead of the fixture's `ui`. A new one
    // for each case keeps the count at one.
    BusyNotingRecorder recorder;
    ouSetBusy(true);
    c.run();
    EXPECT_TRUE(ouIsBusy()) << c.name;
    // Cleared before the ASSERT, which could otherwise leave the test with the program still
    // marked busy for those that follow.
    ouSetBusy(false);
    ASSERT_EQ(recorder.busyWhileShown.size(), 1u) << c.name;
    EXPECT_FALSE(recorder.busyWhileShown[0]) << c.name;
  }
}

TEST_F(AviTest, FilmLoopFromAChartWritesEveryFrameAtTheFirstFramesSize) {
  // Counts the pictures handed out for chart 7; the request for chart 99 returns before the
  // counter moves, so it does not shift which frame is the larger one.
  int shown = 0;
  drSetFilmLoopHooks({[&](int chartId, drBitmap* picture) {
    if (chartId != 7) return false;
    *picture = shown++ == 4 ? filled(40, 40, 0x000000FF) : filled(20, 16, 0x00FF00);  // the open takes call 0: frame 3 is larger
    return true;
  }});
  EXPECT_EQ(drAddFilmLoopFrame(kFilmLoopChartSource, 0, nullptr, 100, 7), -1) << "no loop open";
  EXPECT_EQ(drOpenFilmLoop(path("chart.avi"), 5, 10, 0, 200, 99, 10), 1) << "unknown chart";
  // Opening fetches one picture to fix the file's size: 20 by 16 at 200 percent gives 40 by 32.
  // Here 0 means success, unlike the close below, which returns 1.
  ASSERT_EQ(drOpenFilmLoop(path("chart.avi"), 5, 10, 0, 200, 7, 10), 0);
  // The result is the number of frames written so far, so adding frame 0 returns 1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(drAddFilmLoopFrame(kFilmLoopChartSource, i, nullptr, 100, 7), i + 1);
  // Five frames are in, so only index 5 would follow on.
  EXPECT_EQ(drAddFilmLoopFrame(kFilmLoopChartSource, 9, nullptr, 100, 7), -1) << "frames go in order";
  EXPECT_EQ(drCloseFilmLoop(), 1);
  // The counter still holds its value after the loop is closed.
  EXPECT_EQ(drGetFilmLoopFrameCounter(), 5);

  const std::vector<unsigned char> bytes = fileBytes(path("chart.avi"));
  ASSERT_GT(bytes.size(), 164u);
  // The stream header's data follows the RIFF header (12 bytes), the list header (12), the main
  // header chunk (8 + 56), the stream list header (12) and its own chunk header (8), 108 in all.
  // Its 56 bytes end at 164, hence the size check above.
  const avStreamHeader stream = avGetStreamHeader(&bytes[108]);
  EXPECT_EQ(stream.quality, 10000u) << "quality 0 means 10000";
  EXPECT_EQ(stream.handler, avFourCC("MSVC"));
  EXPECT_EQ(stream.rate, 10u);

  AviReader reader;
  ASSERT_TRUE(reader.open(path("chart.avi")));
  EXPECT_EQ(reader.width(), 40);  // 20 at 200 percent; the chart's picture is not resampled
  EXPECT_EQ(reader.height(), 32);
  EXPECT_EQ(reader.frameCount(), 5);
  drBitmap frame;
  ASSERT_TRUE(reader.readFrame(3, &frame));
  // The 40 by 40 picture is cut to the file's 32 rows, so its blue reaches the last pixel of the
  // frame.
  EXPECT_EQ(pixelAt(frame, 39, 31), avFromRGB555(avToRGB555(0x000000FF)));
  ASSERT_TRUE(reader.readFrame(0, &frame));
  // An ordinary picture keeps its 20 by 16 pixels in the top left corner: (19, 15) is its last
  // pixel, and (20, 0) is already background.
  EXPECT_EQ(pixelAt(frame, 19, 15), avFromRGB555(avToRGB555(0x00FF00)));
  EXPECT_EQ(pixelAt(frame, 20, 0), kWhite);
}

// Keeps the loops it is given; "open" until the test closes it.
class FakePlayer final : public FilmPlayerWindow {
 public:
  bool isOpen() const override { return film != nullptr; }
  bool open(std::unique_ptr<AviReader> opened, const WindowRect*) override {
    // Counted on every call, so a test can tell a request that was turned down earlier from one
    // that reached the window.
    ++opens;
    film = std::move(opened);
    return true;
  }
  void close() override { film.reset(); }
  bool seek(int) override { return false; }
  // Owns the reader; a null pointer is what marks the player as closed.
  std::unique_ptr<AviReader> film;
  int opens = 0;
};

TEST_F(AviTest, PlayerOpensAWrittenLoopOnceAndRefusesWhatItCannotOpen) {
  const std::string file = path("play.avi");
  writeFile(file, 16, 8, 4, [](int i) { return filled(16, 8, 0x00101010u * (i + 1)); });
  FakePlayer player;
  drSetFilmPlayerWindow(&player);
  EXPECT_EQ(drPlayFilmLoopFile(file, false), -1) << "no graphics window 0 to anchor the player";
  EXPECT_EQ(drPlayFilmLoopFile(path("missing.avi"), true), 0);
  // One message for two failed calls: the missing file raised it, and the request without a window
  // to anchor to raised none.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error opening AVI window");
  EXPECT_EQ(ui.messages[0].caption, "Error");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);

  // A successful start returns the number of frames in the file, and the film loop counter takes
  // the same value.
  EXPECT_EQ(drPlayFilmLoop(file, true, 3), 4);
  EXPECT_EQ(drGetFilmLoopFrameCounter(), 4);
  ASSERT_TRUE(player.film);
  drBitmap frame;
  ASSERT_TRUE(player.film->readFrame(3, &frame));
  // The last frame's colour is 0x101010 * 4 = 0x404040.
  EXPECT_EQ(pixelAt(frame, 0, 0), avFromRGB555(avToRGB555(0x00404040)));

  EXPECT_EQ(drPlayFilmLoopFile(file, true), 0) << "a second request while the player is open";
  EXPECT_EQ(player.opens, 1);
  drCloseFilmLoop();
  EXPECT_FALSE(player.film) << "closing the film loop closes its player";
  EXPECT_EQ(drPlayFilmLoopFile(file, true), 4) << "plays again once the player is closed";
  // This also drops the pointer to the local player before that object goes out of scope.
  drSetFilmPlayerWindow(nullptr);
  EXPECT_EQ(drPlayFilmLoopFile(file, true), 0) << "no player window can be made";
}

}  // namespace
