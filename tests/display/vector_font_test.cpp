#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "display/VectorFont.h"
#include "platform/RecordingUserInterface.h"

namespace {

const double kNoAnchor[2] = {0, 0};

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
  void SetUp() override { ftFreeFont(); }
  void TearDown() override { ftFreeFont(); }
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
