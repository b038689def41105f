#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "display/VectorFont.h"
#include "platform/RecordingUserInterface.h"

namespace {

const double kNoAnchor[2] = {0, 0};

// Puts the stream cursor back at the first number: a request past the end leaves it at the end.
void rewindFontNumbers() {
  std::vector<double> all(3000);
  ftiReadFontNumbers(3000, all.data());
}

// Extents of a text generated along +x with the given height, up +y, at the origin.
struct Span {
  double minX, maxX;
};
Span spanOf(const std::string& text, double height, int subdivision = 10) {
  trilistrec* list = ftGenerateFont(text, subdivision, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kNoAnchor, height);
  EXPECT_NE(list, nullptr) << text;
  if (!list) return {0, 0};
  const Span span{list->min.x, list->max.x};
  soFreeTriList(list);
  return span;
}

class VectorFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ftiFreeCharacterBase();
    rewindFontNumbers();
  }
  void TearDown() override { ftiFreeCharacterBase(); }
  RecordingUserInterface ui;
};

TEST_F(VectorFontTest, BuiltInFontHasEveryPrintableCharacter) {
  ASSERT_EQ(ftReadFontFile(10), 0);
  const ftFontRecord* font = ftGetFont();
  ASSERT_NE(font, nullptr);
  EXPECT_DOUBLE_EQ(font->baseline, 2.3 / 12.3);
  EXPECT_EQ(font->strokes[32], nullptr) << "space";
  for (int code = 33; code <= 126; ++code) {
    ASSERT_NE(font->strokes[code], nullptr) << code;
    EXPECT_GT(font->strokes[code]->count, 0) << code;
    EXPECT_EQ(font->advance[code], 1.0) << code;
  }
  EXPECT_EQ(font->strokes[48]->count, 20) << "\"0\" is two curves of ten segments";
  // Points are stored once: the two curves of "0" share their ends.
  std::vector<int> ends(font->strokes[48]->starts);
  ends.insert(ends.end(), font->strokes[48]->ends.begin(), font->strokes[48]->ends.end());
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(std::unique(ends.begin(), ends.end()) - ends.begin(), 20);
}

TEST_F(VectorFontTest, CharactersAdvanceByTheTextHeight) {
  const Span one = spanOf("1", 2), zero = spanOf("0", 2), ten = spanOf("10", 2);
  EXPECT_DOUBLE_EQ(ten.minX, one.minX);
  EXPECT_DOUBLE_EQ(ten.maxX, zero.maxX + 2);
  // A code of 128 or above is a space that still advances the pen.
  EXPECT_DOUBLE_EQ(spanOf("1\xC8" "0", 3).maxX, spanOf("0", 3).maxX + 6);
}

TEST_F(VectorFontTest, TextIsPlacedInItsFrameFromTheAnchor) {
  const double anchor[2] = {1, 0.5};
  trilistrec* list = ftGenerateFont("_", 10, {0, 1, 0}, {0, 0, 1}, {10, 20, 30}, anchor, 1);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->numTriangles, 1);
  EXPECT_EQ(list->triangles[0].type, 4);
  // "_" runs at y = -1.5 in design units, 0.8 / 12.3 in the unit box, lifted by the baseline:
  // v = 0.8 / 12.3 + 2.3 / 12.3 - 0.5 along +z; u starts at 0.05 - 1 along +y.
  const Point3d& start = list->points[list->triangles[0].corner[0]];
  EXPECT_DOUBLE_EQ(start.x, 10);
  EXPECT_NEAR(start.y, 20 + 0.05 - 1, 1e-12);
  EXPECT_NEAR(start.z, 30 + 3.1 / 12.3 - 0.5, 1e-12);
  soFreeTriList(list);
}

TEST_F(VectorFontTest, EmptyTextReadsNoFontAndASubdivisionChangeRereads) {
  EXPECT_EQ(ftGenerateFont("", 10, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kNoAnchor, 1), nullptr);
  EXPECT_EQ(ftGetFont(), nullptr);
  spanOf("0", 1, 10);
  EXPECT_EQ(ftGetFont()->strokes[48]->count, 20);
  spanOf("0", 1, 4);
  EXPECT_EQ(ftGetFont()->subdivision, 4);
  EXPECT_EQ(ftGetFont()->strokes[48]->count, 8);
}


// A read left unfinished (or any other use of the number cursor) must not spoil the next font read.
TEST_F(VectorFontTest, EveryFontReadStartsAtTheFirstNumber) {
  double header[7];
  ASSERT_EQ(ftiReadFontNumbers(7, header), 1);
  ASSERT_EQ(ftReadFontFile(10), 0);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_NE(ftGetFont()->strokes[33], nullptr);
  EXPECT_EQ(ftGetFont()->strokes[33]->count, 7) << "\"!\" is seven strokes";
  EXPECT_DOUBLE_EQ(ftGetFont()->baseline, 2.3 / 12.3);
}
TEST_F(VectorFontTest, BadStreamsAreReportedAndLeaveNoFont) {
  const struct {
    const char* what;
    std::vector<double> stream;
  } cases[] = {
      {"no characters", {0, 0, 0, 0, 10, 10}},
      {"too many characters", {131, 0, 0, 0, 10, 10}},
      {"code outside 0..129", {1, 0, 0, 0, 10, 10, 130, 10, -1, -1}},
      {"stream ends early", {2, 0, 0, 0, 10, 10, 65, 10, 1, 0, 0, 0, 10}},
      {"empty stream", {}},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_EQ(ftReadFontStream(c.stream, 10), 1) << c.what;
    EXPECT_EQ(ftGetFont(), nullptr) << c.what;
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].text, "Error reading font file") << c.what;
  }
  EXPECT_EQ(ftReadFontStream({1, 0, 0, 0, 10, 10, 65, 5, 1, 0, 0, 0, 10, 10}, 10), 0);
  EXPECT_DOUBLE_EQ(ftGetFont()->advance[65], 0.5);
}

}  // namespace

namespace {


std::vector<double> readAll() {
  std::vector<double> all(2526, -99.0);
  EXPECT_EQ(ftiReadFontNumbers(2526, all.data()), 1);
  return all;
}

TEST(FontNumbersTest, TheTableHoldsThePrintableCodesInItsLayout) {
  rewindFontNumbers();
  const std::vector<double> t = readAll();
  EXPECT_EQ(std::vector<double>(t.begin(), t.begin() + 6), (std::vector<double>{95, 0, 0, -2.3, 10, 10}));
  std::vector<int> codes, expected;
  for (int first : {32, 91, 123, 65, 97}) {
    const int last = first == 32 ? 64 : first == 91 ? 96 : first == 123 ? 126 : first == 65 ? 90 : 122;
    for (int c = first; c <= last; ++c) expected.push_back(c);
  }
  size_t at = 6;
  int straight = 0, curved = 0;
  std::vector<double> exclamation, letterO;
  while (at + 4 <= t.size()) {
    const int code = static_cast<int>(t[at]), k = static_cast<int>(t[at + 2]), m = static_cast<int>(t[at + 3]);
    codes.push_back(code);
    EXPECT_EQ(t[at + 1], 10) << code;
    at += 4;
    if (k < 0) continue;
    EXPECT_LE(k, 8) << code;
    EXPECT_LE(m, 5) << code;
    const size_t length = static_cast<size_t>(4 * k + 8 * m);
    if (code == 33) exclamation.assign(t.begin() + at, t.begin() + at + length);
    if (code == 79) letterO.assign(t.begin() + at, t.begin() + at + length);
    straight += k;
    curved += m;
    at += length;
  }
  EXPECT_EQ(at, t.size()) << "the last entry ends at the table's end";
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(straight, 317);
  EXPECT_EQ(curved, 109);
  EXPECT_EQ(exclamation, (std::vector<double>{4.9, 3.3, 4.6, 9.3, 4.6, 9.3, 5.2, 9.3, 5.2, 9.3, 4.9, 3.3, 4.3, 0, 5.5,
                                              0, 5.5, 0, 5.5, 1.2, 4.3, 1.2, 5.5, 1.2, 4.3, 1.2, 4.3, 0}));
  EXPECT_EQ(letterO, (std::vector<double>{5, 0, 10, 0, 10, 9, 5, 9, 5, 0, 0, 0, 0, 9, 5, 9}));
}

TEST(FontNumbersTest, TheCursorWrapsAfterTheEndAndContinuesAfterAnEarlyStop) {
  rewindFontNumbers();
  double first = 0;
  EXPECT_EQ(ftiReadFontNumbers(1, &first), 1);
  EXPECT_EQ(first, 95) << "the first request gives the glyph count";
  rewindFontNumbers();
  EXPECT_EQ(readAll(), readAll()) << "a complete read leaves the cursor where the next one wraps";

  // Stopped early, the next request goes on from there.
  rewindFontNumbers();
  double header[4];
  ftiReadFontNumbers(2, header);
  EXPECT_EQ(ftiReadFontNumbers(4, header), 1);
  EXPECT_EQ(std::vector<double>(header, header + 4), (std::vector<double>{0, -2.3, 10, 10}));
  EXPECT_EQ(ftiReadFontNumbers(0, header), 1);
  EXPECT_EQ(ftiReadFontNumbers(1, header), 1);
  EXPECT_EQ(header[0], 32) << "a request of none leaves the cursor";

  // Past the end: only the numbers up to the end, -1, and the next request starts at the first.
  std::vector<double> rest(3000, -99.0);
  EXPECT_EQ(ftiReadFontNumbers(3000, rest.data()), -1);
  EXPECT_EQ(rest[2526 - 7 - 1], readAll().back());
  EXPECT_EQ(rest[2526 - 7], -99.0) << "nothing is written beyond the table";
  rewindFontNumbers();
  double untouched = -5;
  EXPECT_EQ(ftiReadFontNumbers(-3, &untouched), -1);
  EXPECT_EQ(untouched, -5) << "a negative count copies nothing";
  EXPECT_EQ(ftiReadFontNumbers(1, &untouched), 1);
  EXPECT_EQ(untouched, 95);
  rewindFontNumbers();  // the font reader of later tests starts at the first number
}

TEST(FontNumbersTest, ReleasingTheCharacterBaseTwiceIsHarmless) {
  RecordingUserInterface ui;
  rewindFontNumbers();
  ASSERT_EQ(ftReadFontFile(10), 0);
  ftiFreeCharacterBase();
  EXPECT_EQ(ftGetFont(), nullptr);
  ftiFreeCharacterBase();
  EXPECT_EQ(ftGetFont(), nullptr);
}

}  // namespace
