/*
 * Drives the drawing functions with a recording table installed in place of the window layer and
 * compares the calls that reach it, as text and in order. Other tests cover what sits above the
 * table: how an attribute turns into colour and style calls, how a contrast colour is chosen and
 * how the CAD target swaps tables. The value fraction test is plain arithmetic and needs no
 * fixture.
 */
#include <gtest/gtest.h>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/RecordingBackEnd.h"
#include "wingui/draw/DrawState.h"

namespace {

using Calls = std::vector<std::string>;

class DrawCallbacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    recordedCalls().clear();
    // Comes after the reset, which puts the window layer's table back.
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override { dpResetDrawCallbacks(); }
};

TEST_F(DrawCallbacksTest, ADrawingReachesTheRecorderThroughTheTable) {
  dpBeginDisplayList("tin", 1);
  dpSetColorIndex(6);
  dpDrawLine({0, 0, 0}, {1, 2, 3});
  const Point3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  dpDrawFacet(3, tri, nullptr, 0, nullptr, 0, 1);
  // Four numbers a vertex, x, y, z and a value, so eight numbers make two vertices. The recorder
  // notes the first vertex's value, 4.5.
  const double valued[8] = {0, 0, 0, 4.5, 1, 1, 1, 5.5};
  dpDrawPolygon(2, valued, nullptr, 0, nullptr, 0, 1);
  dpDrawCylinder({0, 0, 0}, {0, 0, 1}, 2, 0.5, 12);
  dpDrawPoint(1, 2, 3, 1);
  dpDrawTextRotated("label", {4, 5, 6}, nullptr, nullptr, 0, 0, 0);
  dpEndDisplayList();
  const Calls expected{"begin tin 1",  "index 6",           "move 0 0 0",          "draw 1 2 3",
                       "facet 3 0 1",  "value-polygon 2 4.5", "cylinder 2 0.5 12", "point 1 2 3 1",
                       "text label 4 5 0", "end"};
  EXPECT_EQ(recordedCalls(), expected);
}

TEST_F(DrawCallbacksTest, DispAttAppliesColourAndStyleByKind) {
  EDispAttLine line;
  // Red is the lowest byte, so 0x0000FF is recorded as 255,0,0. Width 3 and style 2 come out as
  // "line-style 2 3", the style first.
  line.SetAll(1, 0x0000FF, 3, 2);
  dpSetDispAtt(line);
  EDispAttSymbol symbol;
  symbol.SetAll(1, 0x00FF00, 7, 1);
  dpSetDispAtt(symbol);
  EDispAttFill fill;
  dpSetDispAtt(fill);
  // The symbol's size 7 and id 1 do not show up: setting it gives its colour and the line style 0
  // 2. A fill gives a colour only.
  const Calls expected{"color 255,0,0", "line-style 2 3", "color 0,255,0", "line-style 0 2", "color 0,0,0"};
  EXPECT_EQ(recordedCalls(), expected);
}

TEST_F(DrawCallbacksTest, AttSymbolSetsItsColourThenDrawsItsGlyph) {
  EDispAttSymbol symbol;
  symbol.SetAll(1, 0x010203, 4, 2);
  dpDrawAttSymbol(1, 2, symbol);
  // After the colour come x, y, z, then the id 2 and the size 4, the reverse of their order in
  // SetAll.
  const Calls expected{"color 3,2,1", "symbol 1 2 0 2 4"};
  EXPECT_EQ(recordedCalls(), expected);
}

TEST_F(DrawCallbacksTest, ContrastColour) {
  // Bright red gets index 1 and the dark 60 gets index 0, with the result telling which. When not
  // active, even the dark colour gets index 1.
  struct Case {
    drColor color;
    bool active;
    bool result;
    const char* call;
  } cases[] = {{{255, 0, 0, 0}, true, true, "index 1"},
               {{60, 0, 0, 0}, true, false, "index 0"},
               {{60, 0, 0, 0}, false, true, "index 1"}};
  for (const Case& c : cases) {
    recordedCalls().clear();
    EXPECT_EQ(dpSetContrastColor(c.color, c.active), c.result);
    EXPECT_EQ(recordedCalls(), Calls{c.call});
  }
}

TEST_F(DrawCallbacksTest, CadTargetInstallsAndRestores) {
  EXPECT_FALSE(dpSetDrawingTarget(true));  // no recorder registered: stays on the window layer
  EXPECT_EQ(&dpGetDrawingCallbacks(), &dpWindowLayerCallbacks());
  // Once a table is registered, the same request that had no effect above installs it.
  dpRegisterCadCallbacks(&recordingCallbacks(), nullptr, false);
  EXPECT_FALSE(dpSetDrawingTarget(true));
  EXPECT_EQ(&dpGetDrawingCallbacks(), &recordingCallbacks());
  dpSetDrawingTarget(false);
  EXPECT_EQ(&dpGetDrawingCallbacks(), &dpWindowLayerCallbacks());
}

TEST(ValueFraction, ClampsAndHandlesAnEmptyRange) {
  // A range of no width gives 0 without dividing by 5 - 5.
  EXPECT_EQ(dpValueFraction(5, 5, 7), 0.0);
  // 12 / 10 would be 1.2 and is held at 1; values below the range are held at 0.
  EXPECT_EQ(dpValueFraction(0, 10, 12), 1.0);
  EXPECT_EQ(dpValueFraction(0, 10, -3), 0.0);
  EXPECT_DOUBLE_EQ(dpValueFraction(0, 10, 2.5f), 0.25);
}

}  // namespace
