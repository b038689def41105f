// A selected FEMWATER well is marked by the wells' own symbol (the filled symbols 5 to 8 by their
// outlines 0 to 3) in the colour of the feedback lines; a selected material zone by a dot of twice the
// marker size plus 6 pixels in that colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "data/NodeList.h"
#include "data/materials/MaterialZones.h"
#include "display/RecordingBackEnd.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/WellSelections.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/PlanView.h"
#include "wingui/draw/DrawState.h"

namespace {

class WellZoneHighlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    dpSetDrawingCallbacks(&recordingCallbacks());
    dpGetEditLineAtt().SetColor(drColor{10, 20, 30});
    well.node = &node;
    me3DMesh().fwWells = &well;
    seSetWellHighlightSymbol([this]() -> const EDispAttSymbol& { return symbol; });
  }
  void TearDown() override {
    me3DMesh().fwWells = nullptr;
    seSetWellHighlightSymbol(nullptr);
    dpSetDrawingCallbacks(nullptr);
  }
  // The drawing calls of one highlight, from the last colour on.
  static std::vector<std::string> lastColourOn() {
    std::vector<std::string> calls;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("color", 0) == 0) calls.clear();
      calls.push_back(call);
    }
    return calls;
  }
  noderec node;
  fwwellrec well;
  EDispAttSymbol symbol;
};

TEST_F(WellZoneHighlightsTest, AWellIsMarkedByTheWellsSymbolOutlineInTheFeedbackColour) {
  node.x = 4;
  node.y = 5;
  node.z = 6;
  const struct {
    int id, drawn;
  } cases[] = {{5, 0}, {8, 3}, {3, 3}, {9, 9}, {0, 0}};
  for (const auto& c : cases) {
    symbol.id = c.id;
    symbol.size = 4;
    recordedCalls().clear();
    dpHighlightWell(0, false);
    const std::vector<std::string> expected{"color 10,20,30", "line-style 0 1",
                                            "symbol 4 5 6 " + std::to_string(c.drawn) + " 4"};
    EXPECT_EQ(lastColourOn(), expected) << "symbol " << c.id;
  }
}

TEST_F(WellZoneHighlightsTest, AMaterialZoneIsMarkedByADotOfTwiceTheMarkerSizePlusSix) {
  materialzone zone;
  zone.centreX = 3;
  zone.centreY = 3;
  recordedCalls().clear();
  dpHighlightMaterialZone(zone, false);
  EXPECT_EQ(drGetPointSize(), 10.0);
  ASSERT_FALSE(recordedCalls().empty());
  EXPECT_EQ(lastColourOn().front(), "color 10,20,30");
}

}  // namespace
