/*
 * Measures and wraps text against a fake rasterizer with fixed glyph sizes, so every expected
 * number can be worked out by hand. The fixture resets the global drawing state and default font,
 * then installs the fake; each measuring call reaches it through the layer. Because the fake logs
 * the height it is asked for, a test can also tell which font and scale the layer chose.
 */
#include <gtest/gtest.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/Fonts.h"
#include "wingui/draw/GlyphBitmap.h"
#include "wingui/draw/TextExtent.h"
#include "wingui/draw/TextWrap.h"

namespace {

// Every character 6 pixels wide (per 10 pixels of font height); ascent 8, descent 2. Glyphs: 'x'
// inks rows 0..4 above the baseline, 'g' rows -2..4, 'T' rows 0..7, the blank nothing.
struct FixedRasterizer : drGlyphRasterizer {
  drGlyphBitmap glyph(const drFont& font, double scale, int code) override {
    // The sizes given back do not depend on the font, so this product is the only trace of what
    // was asked for.
    heights.push_back(font.height * scale);
    drGlyphBitmap g;
    g.width = 6;
    g.height = 10;
    g.originY = 2;
    g.bits.assign(10, 0);
    // An empty range, so the loop below sets no pixel for a blank or any other character not
    // listed. Rows count from the bitmap's bottom and originY puts the baseline at row 2, which is
    // why 'x' fills rows 2..6.
    int low = 0, high = -1;
    if (code == 'x') low = 2, high = 6;
    if (code == 'g') low = 0, high = 6;
    if (code == 'T') low = 2, high = 9;
    for (int row = low; row <= high; ++row) g.setPixel(1, row);
    return g;
  }
  void metrics(const drFont& font, double scale, int* ascent, int* descent) override {
    heights.push_back(font.height * scale);
    *ascent = 8;
    *descent = 2;
  }
  int textWidth(const drFont& font, double scale, const std::string& text) override {
    heights.push_back(font.height * scale);
    return static_cast<int>(text.size()) * 6;
  }
  std::vector<double> heights;  // font height times scale of every call
};

class TextExtentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    drResetDefaultFont();
    drSetGlyphRasterizer(&rasterizer);
  }
  void TearDown() override {
    // The rasterizer is a member of the fixture, so its address must be withdrawn before the
    // fixture is destroyed.
    drSetGlyphRasterizer(nullptr);
    drResetDefaultFont();
    drResetDrawState();
  }
  FixedRasterizer rasterizer;
};

TEST_F(TextExtentTest, PlainMeasureGivesWidthAscentAndDescent) {
  int w = 0, h = 0, d = 0;
  EXPECT_EQ(drGetTextExtent("abc", 2, &w, &h, &d, false), 0);
  EXPECT_EQ(w, 18);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(drGetTextExtent("", 2, &w, &h, &d, false), 0);
  EXPECT_EQ(w, 9) << "an empty text still takes room";
  EXPECT_EQ(drGetTextWidth("abcd", 1), 24);
  EXPECT_EQ(drGetTextSize("ab", 0, &w, &h, &d), 0);
  EXPECT_EQ(w, 12);
}

TEST_F(TextExtentTest, ExactMeasureGivesTheInkHeight) {
  struct Case {
    const char* text;
    // The height spans the lowest to the highest inked row of the whole text: in "Tg" the 'g'
    // starts at row 0 and the 'T' ends at row 9, giving 10.
    int height;
  } cases[] = {{"x", 5}, {"xg", 7}, {"Tg", 10}, {"x x", 5}, {"  ", 10 /* no ink: line height */}};
  for (const Case& c : cases) {
    // The descent starts at -1 so that the 0 expected below can only come from the call.
    int w = 0, h = 0, d = -1;
    ASSERT_EQ(drGetTextExtent(c.text, 2, &w, &h, &d, true), 0);
    EXPECT_EQ(h, c.height) << c.text;
    EXPECT_EQ(d, 0) << c.text;
    EXPECT_EQ(w, static_cast<int>(std::string(c.text).size()) * 6) << c.text;
  }
}

TEST_F(TextExtentTest, StockFontsMeasureInTheDefaultFontOnceItIsSet) {
  drState().fontScale = 2.0;
  const FontHandle big = drNewFont([] { drFont f; f.height = -20; return f; }());
  struct Case {
    FontHandle font;
    // The scale of 2 shows up in the new font, -20 recorded as -40, while font 0 is still measured
    // at the plain default height. That height is read here, before start-up builds the default
    // font.
    double height;
  } before[] = {{1, -10}, {2, -10}, {0, static_cast<double>(drDefaultFont().height)}, {big, -40}};
  for (const Case& c : before) {
    // Emptied for each font, so that front() is the first request of this measurement and not of
    // an earlier one.
    rasterizer.heights.clear();
    drGetTextWidth("a", c.font);
    ASSERT_FALSE(rasterizer.heights.empty());
    EXPECT_EQ(rasterizer.heights.front(), c.height) << "before start-up, font " << c.font;
  }
  // Start-up builds the default font: the stock fonts are measured in it, at the font scale, as they
  // are drawn.
  drInitDefaultFont();
  EXPECT_TRUE(drIsDefaultFontSet());
  for (FontHandle font : {0, 1, 2}) {
    rasterizer.heights.clear();
    drGetTextWidth("a", font);
    EXPECT_EQ(rasterizer.heights.front(), drDefaultFont().height * 2.0) << "the default font, font " << font;
  }
  drFont chosen;
  chosen.height = -14;
  drSetDefaultFont(chosen);
  for (FontHandle font : {0, 1, 2}) {
    rasterizer.heights.clear();
    drGetTextWidth("a", font);
    EXPECT_EQ(rasterizer.heights.front(), -28) << "the chosen font at the font scale, font " << font;
  }
  drFreeFonts();
}

TEST_F(TextExtentTest, WithoutSystemFontsNothingIsMeasured) {
  drSetGlyphRasterizer(nullptr);
  // The 7 is a marker: a failed measure must leave the caller's width untouched, while the
  // width-only call has no error code and answers 0.
  int w = 7, h = 7, d = 7;
  EXPECT_EQ(drGetTextExtent("abc", 2, &w, &h, &d, false), 1);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(drGetTextWidth("abc", 2), 0);
}

TEST_F(TextExtentTest, WrapBreaksAtTheLastBlankThatFits) {
  // 6 pixels a character: 60 pixels hold 10 characters.
  struct Case {
    const char* name;
    const char* text;
    bool indent;
    // Continuation lines are indented by five blanks, which count towards the width. A word with
    // no blank to break at is cut after the character that passes 60 pixels, the 11th at 66, so an
    // indented line holds 5 blanks and 6 letters.
    std::vector<std::string> lines;
  } cases[] = {
      {"fits", "short text", false, {"short text"}},
      {"two words per line", "aaaa bbbb cccc dddd", false, {"aaaa bbbb", "cccc dddd"}},
      {"indent", "aaaa bbbb cccc", true, {"aaaa bbbb", "     cccc"}},
      {"word longer than a line", "abcdefghijklmno", false, {"abcdefghijk", "lmno"}},
      {"long word on an indented line", "a bcdefghijkl", true, {"a", "     bcdefg", "     hijkl"}},
      {"empty", "", false, {""}},
  };
  for (const Case& c : cases) {
    // The old entry must be gone afterwards: the call replaces the list instead of adding to it.
    // Its result is the length of the text, not the number of lines, so an empty text gives 0 yet
    // one empty line.
    std::vector<std::string> lines{"left from before"};
    EXPECT_EQ(utWrapText(c.text, &lines, 60, c.indent, 2), static_cast<int>(std::string(c.text).size())) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

}  // namespace
