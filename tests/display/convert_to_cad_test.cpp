/*
 * Runs the conversion of the scene to CAD data end to end: scene steps build display lists, their
 * drawing goes to a recorder instead of the window, and the layers, entities and written text that
 * result are checked. The label tests skip the scene and record directly, switching the drawing
 * target on and off inside a begin and end of recording. Callbacks, scene steps, CAD data and the
 * view record are shared state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <sstream>
#include <string>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "display/CadData.h"
#include "display/ConvertToCad.h"
#include "display/DisplayListBuild.h"
#include "display/DxfDrawing.h"
#include "display/DxfRecorder.h"
#include "display/SceneSteps.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/GlyphBitmap.h"
#include "wingui/draw/TextExtent.h"

namespace {

// Glyphs 6 pixels wide, fully inked over 10 rows.
struct BlockRasterizer : drGlyphRasterizer {
  // The glyph is the same for every font, size and character, which keeps the expected text sizes
  // independent of installed fonts.
  drGlyphBitmap glyph(const drFont&, double, int) override {
    drGlyphBitmap g;
    g.width = 6;
    g.height = 10;
    g.originY = 2;
    g.bits.assign(10, 0);
    for (int row = 0; row < 10; ++row) g.setPixel(1, row);
    return g;
  }
  void metrics(const drFont&, double, int* ascent, int* descent) override {
    *ascent = 8;
    *descent = 2;
  }
  // The width depends on the length alone: "k=10" gives 6 * 4 = 24 pixels.
  int textWidth(const drFont&, double, const std::string& text) override { return 6 * int(text.size()); }
};

double number(const dxEntity& e, int code) {
  for (const auto& [c, value] : e.groups)
    if (c == code) return std::stod(value);
  ADD_FAILURE() << "no group " << code << " in " << e.type;
  return 0.0;
}

// Each line that a scene step draws ends up as one POLYLINE entity, so this counts the lines
// recorded.
int polylines(const dxDrawing& drawing) {
  int count = 0;
  for (const dxEntity& e : drawing.entities()) count += e.type == "POLYLINE";
  return count;
}

class ConvertToCadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetDrawCallbacks();
    dpResetDispAttState();
    dpResetSceneSteps();
    drResetDrawState();
    drSetGlyphRasterizer(&rasterizer);
    // CAD data left from an earlier test would make the first conversion ask what to do with it.
    dxDeleteCADData();
    dxRegisterRecorder(false);
    maResetViewRecord();
    maSetViewAngles(0.0, 90.0);
    // Ten pixels a unit; the second factor is negative because screen y grows downwards while
    // world y grows upwards.
    maSetScreenTransform(10.0, -10.0, 200.0, 100.0);
  }
  void TearDown() override {
    dpResetSceneSteps();
    dpResetDrawCallbacks();
    // The rasterizer is a member of the fixture and is about to be destroyed, so the drawing layer
    // must let go of it first.
    drSetGlyphRasterizer(nullptr);
    dxDeleteCADData();
    maResetViewRecord();
  }

  // A TIN's edge list: named by its GUID, written to the layer named after the TIN.
  static void addTinEdges(const std::string& guid, const std::string& name, double x) {
    // The step runs later, inside dpConvertToCad, so it captures copies; references to guid and
    // name could be dangling by then.
    dpAddSceneStep(dpSceneStep::Tins, [=](unsigned char force) {
      dpListBuild b;
      b.name = "TIN_" + guid + "_tri";
      b.layer = "TIN_" + name + "_tri";
      // Set afresh on each run, so the list is recorded again by every conversion and never counts
      // as current.
      b.needsRebuild = true;
      b.optionOn = b.objectShown = true;
      b.body = [x] {
        dpDrawLine({x, 0, 0}, {x, 1, 0});
        // False means the body ran to its end and was not stopped by Escape.
        return false;
      };
      dpBuildList(b, force);
    });
  }

  RecordingUserInterface ui;
  BlockRasterizer rasterizer;
};

TEST_F(ConvertToCadTest, TwoTinsOfOneNameWriteToOneLayerAndTheWindowLayerIsBackAfterwards) {
  // The GUIDs keep the two list names apart while the shared name gives both the same layer, so
  // two polylines must land on a single layer entry.
  addTinEdges("{11111111-0000-0000-0000-000000000001}", "plane", 1.0);
  addTinEdges("{11111111-0000-0000-0000-000000000002}", "plane", 2.0);
  dpConvertToCad();

  EXPECT_EQ(&dpGetDrawingCallbacks(), &dpWindowLayerCallbacks());
  const dxDrawing& cad = dxGetCADData();
  EXPECT_EQ(cad.layers(), (std::vector<std::string>{"TIN_plane_tri"}));
  EXPECT_EQ(polylines(cad), 2);
  for (const dxEntity& e : cad.entities()) EXPECT_EQ(e.layer, "TIN_plane_tri");
  std::ostringstream file;
  cad.write(file);
  // In the written file a group's code and its value stand on separate lines, which the searched
  // strings have to match, padding included.
  EXPECT_NE(file.str().find("$ACADVER\n  1\nAC1014"), std::string::npos);
  EXPECT_NE(file.str().find("LAYER\n  5\n"), std::string::npos);
  EXPECT_NE(file.str().find("  2\nTIN_plane_tri\n 70\n"), std::string::npos);
  // The closing group is 8 characters long: three for the padded code, three for EOF and two line
  // ends.
  EXPECT_EQ(file.str().substr(file.str().size() - 8), "  0\nEOF\n");
}

TEST_F(ConvertToCadTest, LabelIsRecordedCentredOnItsPointAndSizedInWorldUnits) {
  int w = 0, h = 0, d = 0;
  ASSERT_EQ(drGetTextExtent("k=10", 2, &w, &h, &d, true), 0);
  struct Case {
    const char* name;
    const double* angle;
    double scale;  // pixels a unit
  };
  // The cases hold pointers to these angles, so they must outlive the table. A null angle has to
  // give the same result as 0 degrees.
  const double zero = 0.0, upright = 90.0, tilted = 30.0;
  for (const Case& k : {Case{"angle 0", &zero, 10.0}, Case{"no angle", nullptr, 10.0},
                        Case{"angle 90", &upright, 10.0}, Case{"angle 30", &tilted, 10.0},
                        Case{"zoomed in", &zero, 20.0}}) {
    maSetScreenTransform(k.scale, -k.scale, 200.0, 100.0);
    dxDrawing drawing;
    dxBeginRecording(&drawing);
    dpSetDrawingTarget(true);
    dpDrawTextRotated("k=10", {3.0, 4.0, 0.0}, nullptr, k.angle, 2, 0, 0);
    dpSetDrawingTarget(false);
    dxEndRecording();
    ASSERT_EQ(drawing.entities().size(), 1u) << k.name;
    const dxEntity& text = drawing.entities()[0];
    EXPECT_EQ(text.type, "TEXT");
    const double height = number(text, 40);
    // Pixels divided by pixels a unit: a text 10 pixels high is 1 unit at scale 10 and 0.5 at
    // scale 20.
    EXPECT_DOUBLE_EQ(height, (h + d) / k.scale) << k.name;
    // Half the width along the text's direction and half its height across it lead from the
    // recorded corner to the point.
    const double degrees = k.angle ? *k.angle : 0.0, a = degrees * std::numbers::pi / 180.0;
    // For a text 24 pixels wide and 10 high at scale 10, along is 1.2 and across is 0.5. At 90
    // degrees the corner must then be (3.5, 2.8), since 3.5 - 0.5 = 3 and 2.8 + 1.2 = 4.
    const double along = w / (2.0 * k.scale), across = height / 2.0;
    EXPECT_NEAR(number(text, 10) + along * std::cos(a) - across * std::sin(a), 3.0, 1e-9) << k.name;
    EXPECT_NEAR(number(text, 20) + along * std::sin(a) + across * std::cos(a), 4.0, 1e-9) << k.name;
    EXPECT_NEAR(number(text, 50), degrees, 1e-9) << k.name;
  }
}

TEST_F(ConvertToCadTest, LabelNamesTheContinuousLineTypeOnlyWhenTheDrawingDefinesIt) {
  // Records one label into the given drawing and returns the line type named in group 6, or "none"
  // if the entity has no such group. It reads the first entity, so the drawing must be empty
  // beforehand.
  const auto lineType = [](dxDrawing& drawing) {
    dxBeginRecording(&drawing);
    dpSetDrawingTarget(true);
    dpDrawTextRotated("k=10", {3.0, 4.0, 0.0}, nullptr, nullptr, 2, 0, 0);
    dpSetDrawingTarget(false);
    dxEndRecording();
    std::string type = "none";
    for (const auto& [code, value] : drawing.entities().at(0).groups)
      if (code == 6) type = value;
    return type;
  };
  ASSERT_TRUE(dxNewCADData());
  EXPECT_EQ(lineType(dxGetCADData()), "CONTINUOUS") << "a drawing made here";
  dxDrawing bare;
  EXPECT_EQ(lineType(bare), "none") << "a drawing whose table lacks the type";
}

TEST_F(ConvertToCadTest, LabelWithABoxBehindItIsRecordedInTheCurrentColour) {
  const drColor red{255, 0, 0, 255}, white{255, 255, 255, 255};
  dxDrawing drawing;
  dxBeginRecording(&drawing);
  dpSetDrawingTarget(true);
  // The label takes the current colour, so this must come before the text call. The white passed
  // below belongs to the box and must not show up in group 62.
  dpSetColor(red);
  dpDrawTextRotated("k=10", {3.0, 4.0, 0.0}, &white, nullptr, 2, 0, 0);
  dpSetDrawingTarget(false);
  dxEndRecording();
  ASSERT_EQ(drawing.entities().size(), 1u);
  EXPECT_EQ(number(drawing.entities()[0], 62), dxiNearestColorNumber(red));
}

// The first conversion finds no data and asks nothing; the next three each take one queued answer.
// The polyline count goes 1, then 1 after Cancel, 2 after No and 1 after Yes, with three messages
// in all.
TEST_F(ConvertToCadTest, CancelKeepsTheCadDataYesReplacesItNoAppends) {
  addTinEdges("{g}", "first", 1.0);
  dpConvertToCad();
  ASSERT_EQ(polylines(dxGetCADData()), 1);

  ui.queueAnswer(IDCANCEL);
  dpConvertToCad();
  EXPECT_EQ(polylines(dxGetCADData()), 1);
  ui.queueAnswer(IDNO);
  dpConvertToCad();
  EXPECT_EQ(polylines(dxGetCADData()), 2);
  ui.queueAnswer(IDYES);
  dpConvertToCad();
  EXPECT_EQ(polylines(dxGetCADData()), 1);
  EXPECT_EQ(ui.messages.size(), 3u);
}

}  // namespace

namespace {

TEST_F(ConvertToCadTest, OutsidePlanViewAZMagnificationOtherThanOneWarnsAfterRecording) {
  struct Case {
    const char* name;
    maViewMode mode;
    double zMagnification;
    bool warned;
  };
  addTinEdges("{g}", "first", 1.0);
  // The warning needs both conditions, so each of the first two cases meets only one of them.
  for (const Case& c : {Case{"plan, z x2", kViewPlan, 2.0, false},
                        Case{"oblique, z x1", kViewOblique, 1.0, false},
                        Case{"oblique, z x2", kViewOblique, 2.0, true}}) {
    // Without this the second and third conversions would ask about the existing data, and that
    // question would be counted as a message.
    dxDeleteCADData();
    ui.messages.clear();
    maGetView().mode = c.mode;
    maSetZMagnification(c.zMagnification);
    dpConvertToCad();
    EXPECT_EQ(polylines(dxGetCADData()), 1) << c.name;
    // Fatal on a mismatch, because the text check below reads messages[0].
    ASSERT_EQ(ui.messages.size(), c.warned ? 1u : 0u) << c.name;
    if (c.warned) {
      EXPECT_EQ(ui.messages[0].text, "CAD data will only be displayed in plan view because the Z Magnification is not 1.0.");
    }
  }
}

}  // namespace
