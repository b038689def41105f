/*
 * Checks drawing calculations that can be compared as plain values: direction keys, outcodes,
 * display-list order, ramp and pattern texels, the layer font, light levels and shading options.
 * The ramp and pattern tests first store a ramp or bitmap in state the library keeps between
 * calls, then read coordinates, texels or stipples derived from it, and clear it at the end so
 * that later tests do not find it. The chain, lighting and shading tests work on local objects
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "wingui/draw/DisplayListChain.h"
#include "wingui/draw/DrawMath.h"
#include "wingui/draw/LayerFont.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/draw/ShadingOptions.h"
#include "wingui/draw/Textures.h"

namespace {

TEST(AngleKeys, PackAndUnpack) {
  // Each component is stored as its angle to that axis in whole degrees, x in the highest byte:
  // (0, 0, 1) gives 90, 90 and 0.
  EXPECT_EQ(drNormalToAngleKey({0, 0, 1}), 90 * 65536 + 90 * 256);
  EXPECT_EQ(drNormalToAngleKey({-1, 0, 0}), 180 * 65536 + 90 * 256 + 90);
  Point3d n;
  drAngleKeyToNormal(drNormalToAngleKey({0.6, 0.8, 0}), &n);
  // Whole degrees lose precision: 0.6 is the cosine of 53.13 degrees, and 53 degrees comes back as
  // 0.6018. The zero in z is exactly 90 degrees, so it can be held to a far tighter tolerance.
  EXPECT_NEAR(n.x, 0.6, 0.02);
  EXPECT_NEAR(n.y, 0.8, 0.02);
  EXPECT_NEAR(n.z, 0.0, 1e-9);
}

TEST(Outcodes, Regions) {
  EXPECT_EQ(drOutcode(5, 5, 0, 0, 10, 10), 0);
  // A point lying on the low x edge already counts as outside and gets 8. Low y adds 1, and a
  // point past both high edges gets 2 + 4 = 6.
  EXPECT_EQ(drOutcode(0, 5, 0, 0, 10, 10), 8);
  EXPECT_EQ(drOutcode(12, 12, 0, 0, 10, 10), 6);
  EXPECT_EQ(drOutcode(-1, -1, 0, 0, 10, 10), 9);
}

TEST(DisplayListChain, RecordingAgainMovesToTheEnd) {
  drDisplayListChain chain;
  for (const char* name : {"A", "B", "A"}) {
    drDisplayList* list = chain.moveToEnd(name);
    // moveToEnd returns null for a name the chain does not hold, so the first A and B are
    // appended, while the second A moves the existing entry.
    if (!list) list = &chain.append({name, 1, false, false});
    list->shown = true;
  }
  const auto order = chain.replayOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->name, "B");
  EXPECT_EQ(order[1]->name, "A");
}

TEST(DisplayListChain, SelectionsAlwaysLastAndHiddenSkipped) {
  drDisplayListChain chain;
  chain.append({"selections", 1, true, false});
  chain.append({"grid", 2, true, false});
  chain.append({"hidden", 3, false, false});
  chain.append({"tin", 4, true, false});
  auto order = chain.replayOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0]->name, "grid");
  EXPECT_EQ(order[1]->name, "tin");
  EXPECT_EQ(order[2]->name, "selections");
  // Showing the hidden one at the end puts it last before "selections".
  chain.moveToEnd("hidden")->shown = true;
  order = chain.replayOrder();
  EXPECT_EQ(order[2]->name, "hidden");
  EXPECT_EQ(order[3]->name, "selections");
}

TEST(DisplayListChain, RemoveTakesFirstMatchOnly) {
  drDisplayListChain chain;
  chain.append({"A", 1, true, false});
  chain.append({"A", 2, true, false});
  // The return value is the number of the removed list, with 0 meaning that no name matched.
  EXPECT_EQ(chain.remove("A"), 1u);
  EXPECT_EQ(chain.remove("missing"), 0u);
  ASSERT_EQ(chain.lists().size(), 1u);
  EXPECT_EQ(chain.lists()[0].number, 2u);
}

TEST(IntervalRamp, TexelCoordinates) {
  drSetContourRamp({16, 4, 0.0, 20.0, {0.0, 10.0, 20.0}});
  struct Case {
    // Inside the levels, the midpoints of the two intervals lie five texels apart, at 3/16 and
    // 8/16, so the mapping is not proportional to the value there. Below the range it is: (-1 - 0)
    // / (20 - 0) = -0.05.
    double value, expected;
  } cases[] = {{5, 3.0 / 16}, {10, 5.0 / 16}, {15, 8.0 / 16}, {20, 1.0}, {-1, -0.05}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(drValueToRampCoordinate(c.value), c.expected) << c.value;
  drResetTextures();
}

TEST(PatternTextures, ColourFillsAndDarkColoursTurnLinesWhite) {
  drPatternBitmap stripes{};
  stripes[0] = 0x8000;  // top row, leftmost pixel black
  drSetPatternBitmap(3, stripes);
  const auto light = drPatternTexels(3, {200, 100, 50, 0});
  ASSERT_EQ(light.size(), 16u * 16u * 3u);
  const size_t topLeft = 15 * 16 * 3;  // the texture's last row is the pattern's top row
  EXPECT_EQ(light[topLeft], 0);
  EXPECT_EQ(light[0], 200);
  // The same set pixel is black on the light fill but white on this dark one, where a black line
  // would hardly show.
  const auto dark = drPatternTexels(3, {60, 0, 0, 0});
  EXPECT_EQ(dark[topLeft], 255);
  EXPECT_TRUE(drPatternTexels(0, {1, 1, 1, 0}).empty());
  EXPECT_TRUE(drPatternTexels(20, {1, 1, 1, 0}).empty());
  drClearPatternBitmaps();
}

TEST(PatternTextures, PlanarCoordinatesFollowTheFacet) {
  const Point3d p{1, 2, 3};
  const Point3d up{0, 0, 1}, east{1, 0, 0}, tie{0.7, 0.7, 0};
  Point2d st = drPatternTexCoord(p, &up, 2.0, 1);
  EXPECT_EQ(st.x, 1);
  EXPECT_EQ(st.y, 2);
  st = drPatternTexCoord(p, &east, 2.0, 1);
  EXPECT_EQ(st.x, 2);
  EXPECT_EQ(st.y, 6);
  // The largest normal component picks the plane: up keeps x and y, east keeps y and z * 2. With x
  // and y equal, y is dropped, leaving x = 1 and z = 3 * 2 = 6.
  st = drPatternTexCoord(p, &tie, 2.0, 1);
  EXPECT_EQ(st.x, 1);
  EXPECT_EQ(st.y, 6);
}

TEST(PatternStipple, TilesTheBitmapFromTheBottomRow) {
  drPatternBitmap bitmap{};
  bitmap[15] = 0xF00F;
  drSetPatternBitmap(1, bitmap);
  const auto stipple = drPatternStipple(1);
  EXPECT_EQ(stipple[0], 0xF0);  // row 31 = bitmap row 15
  EXPECT_EQ(stipple[1], 0x0F);
  EXPECT_EQ(stipple[2], 0xF0);
  // A stipple row is four bytes, so byte 4 begins the next row up, bitmap row 14, which is empty.
  EXPECT_EQ(stipple[4], 0x00);
  EXPECT_EQ(drPatternStipple(0)[17], 0xFF);
  drClearPatternBitmaps();
}

TEST(LayerFont, SizeIndexClampsAndGlyphsDiffer) {
  EXPECT_EQ(drLayerFontCellHeight(0, 1.0), 10);
  EXPECT_EQ(drLayerFontCellHeight(1, 1.0), 10);
  // The heights fit 5 + 5 * index, so index 11 would give 60 if it were not held at 10.
  EXPECT_EQ(drLayerFontCellHeight(11, 1.0), 55);
  EXPECT_EQ(drLayerFontCellHeight(2, 2.0), 30);
  const drGlyphBitmap round = drLayerFontGlyph(0, 20), square = drLayerFontGlyph(1, 20);
  ASSERT_EQ(round.width, square.width);
  const int last = round.width - 1;
  EXPECT_TRUE(square.pixel(0, 0));
  EXPECT_FALSE(round.pixel(0, 0));  // a circle leaves the corners empty
  EXPECT_TRUE(round.pixel(last / 2, last / 2));
  EXPECT_EQ(drLayerFontDescription(20).faceName, "zeltfont");
}

}  // namespace

namespace {

TEST(Lighting, DiffuseIsWhatTheAmbientLeavesWhileTheLightSourceIsOn) {
  const struct {
    int lightSource;
    double ambient;
    // With the source on, the level is 0.9 * (1 - ambient), for example 0.9 * 0.75 = 0.675; with
    // it off, ambient plays no part.
    double diffuse;
  } cases[] = {{1, 0.25, 0.675}, {1, 0.0, 0.9}, {1, 1.0, 0.0}, {0, 0.25, 0.0}, {0, 0.0, 0.0}};
  for (const auto& c : cases) {
    drLighting state;
    state.lightSource = c.lightSource;
    state.ambient = c.ambient;
    EXPECT_DOUBLE_EQ(drDiffuseLevel(state), c.diffuse) << c.lightSource << " " << c.ambient;
  }
}

TEST(ShadingOptions, UseLightDrivesTheControlsAndTheState) {
  drShadingOptions options(drLighting{1, 0, 0, 0, 0.25, 0.5f, 0.5f});
  EXPECT_FALSE(options.useLight());
  options.setUseLight(true);
  EXPECT_TRUE(options.useLight());
  EXPECT_EQ(options.result().lightSource, 1);
  options.setAmbient(1.234);
  EXPECT_EQ(options.result().ambient, 1.0);
  // Ambient is held to at most 1 and rounded to two decimals.
  options.setAmbient(0.456);
  EXPECT_DOUBLE_EQ(options.result().ambient, 0.46);
}

TEST(ShadingOptions, ClickPlacesTheLightAndTheMarkStaysOnTheSphere) {
  drShadingOptions options(drLighting{});
  options.clickAt(50, 25, 100, 100);
  EXPECT_FLOAT_EQ(options.result().lightX, 0.5f);
  EXPECT_FLOAT_EQ(options.result().lightY, 0.25f);
  drPixelPoint mark = options.lightMark(100, 100);
  EXPECT_DOUBLE_EQ(mark.x, 50);
  EXPECT_DOUBLE_EQ(mark.y, 25);  // inside the circle: where it was clicked
  options.clickAt(0, 0, 100, 100);  // the corner lies outside the sphere
  mark = options.lightMark(100, 100);
  // Turns the pixel back into sphere units: the view spans -1.03 to 1.03 with y upwards, so a mark
  // on the sphere's outline has length 1.
  const double vx = (mark.x / 100 * 2 - 1) * 1.03, vy = (1 - mark.y / 100 * 2) * 1.03;
  EXPECT_NEAR(std::hypot(vx, vy), 1.0, 1e-9);
}

}  // namespace
