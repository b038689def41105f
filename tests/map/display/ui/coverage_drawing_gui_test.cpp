// A MODFLOW coverage with a drain arc and a well point, drawn in the running program's graphics
// window in the line and symbol of their boundary conditions.
#include <gtest/gtest.h>

#include <QImage>

#include "app/frame/RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/view/DataExtents.h"
#include "data/attributes/AttColumn.h"
#include "data/tree/TreeLookups.h"
#include "edit/drawing/DrawingObjects.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/PolygonBuilding.h"
#include "support/LitColours.h"

namespace {

class CoverageDrawingTest : public RunningProgramFixture {
 protected:
  // The tests write straight into program-wide settings, such as line widths, polygon transparency
  // and arrow length. These are put back after the program itself has been taken down, so that one
  // test's values do not reach the next.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    feExchangeMapDisplayOptions(2);
    mwInitDrawingDefaults(2);
  }
  // Adds the column when the table lacks it, but expects the feature's row to be there, so the
  // feature must be created before it is given a type.
  static void setText(ECovAtts& atts, int kind, int id, const std::string& column, const std::string& value) {
    EAttTable& table = *atts.GetTable(kind);
    if (table.GetColumnIndex(column) < 0) table.AddColumn(EAttColumn({column, ATT_STRING, ATT_EDIT_COMBOBOX, 0}));
    table.SetStringValueByName(atts.FindRow(kind, id), column, value);
  }
  // The type letter is 'n' for the end nodes of arcs and 'p' for a point that stands alone.
  static fpointrec* point(coveragerec* coverage, unsigned char type, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, type, &at);
    return p;
  }
};

TEST_F(CoverageDrawingTest, ADrainArcAndAWellPointAreDrawnInTheirOwnLineAndSymbol) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  // These are references into the global record, so the writes below change what the drawing uses,
  // and GetColor() in the checks reads the same objects.
  EDispAttLine& drain = mf.lines[MapModflowBcDisplay::kLineDrain];
  EDispAttSymbol& well = mf.symbols[MapModflowBcDisplay::kWell];
  drain.SetOn(1);
  drain.width = 5;
  well.SetOn(1);
  well.size = 8;
  graphics.runCurrent([] {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "MODFLOW";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
    // Made active here because the second step of this test finds the coverage again through
    // feGetActiveCoverage().
    feSetActiveCoverage(coverage, false);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    // Both ends are set before feLinkArcToNodes, which is given nothing but the arc and has to
    // find its nodes there.
    arc->startNode = point(coverage, 'n', 10, 20);
    arc->endNode = point(coverage, 'n', 90, 20);
    feLinkArcToNodes(arc);
    setText(atts, FK_ARC, arc->id, "Type", "drain");
    fpointrec* p = point(coverage, 'p', 50, 70);
    setText(atts, FK_POINT, p->info->id, "Type", "well");
    FrameAllData(0, 0);
  });
  graphics.redrawNow();
  // Each try grabs a new picture, so the test waits for the drawing instead of assuming that it is
  // finished after redrawNow(). World (30, 20) lies on the arc, which runs from x 10 to 90 at y
  // 20, and (50, 70) is the well.
  EXPECT_TRUE(processUntil([&] {
    const QImage image = graphics.grabPicture();
    return litColourNear(image, worldOnScreen(30, 20), drain.GetColor()) &&
           litColourNear(image, worldOnScreen(50, 70), well.GetColor());
  })) << "the drain line and the well symbol are drawn";
  // The general line is black: the arc of type "NONE" is not drawn in the drain's colour.
  graphics.runCurrent([] {
    // The first step's pointers were local to its lambda. The coverage holds a single arc, so the
    // head of the list is the former drain.
    coveragerec* coverage = feGetActiveCoverage();
    setText(*fcGetCoverageAtts(coverage), FK_ARC, coverage->arcs.head->id, "Type", "NONE");
  });
  graphics.redrawNow();
  EXPECT_TRUE(
      processUntil([&] { return !litColourNear(graphics.grabPicture(), worldOnScreen(30, 20), drain.GetColor()); }));
}

TEST_F(CoverageDrawingTest, TheActiveCoveragesPolygonIsFilledInTheColourOfItsType) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  EDispAtt& drain = mf.fills[MapModflowBcDisplay::kFillDrain];
  // Without transparency the fill keeps its own colour, which the pixel check needs.
  feMapDisplayOptions().polygonTransparency = 0.0;
  graphics.runCurrent([] {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "MODFLOW";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
    feSetActiveCoverage(coverage, false);
    const double corners[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    fpointrec* nodes[4];
    // All nodes are made before the arcs because neighbouring arcs share them. With separate nodes
    // at each corner the ring would not be joined.
    for (int i = 0; i < 4; ++i) nodes[i] = point(coverage, 'n', corners[i][0], corners[i][1]);
    for (int i = 0; i < 4; ++i) {
      farcrec* arc = nullptr;
      feNewFeatureArc(coverage, &arc);
      arc->startNode = nodes[i];
      // The remainder closes the ring: for i = 3 the arc runs from (0, 100) back to node 0 at (0,
      // 0).
      arc->endNode = nodes[(i + 1) % 4];
      feLinkArcToNodes(arc);
    }
    // The polygons can be built only once the four arcs are linked, and they can be given a type
    // only once they exist and have ids.
    feBuildPolygonsFromArcs(true, coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    // Polygons whose id is zero or negative are passed over and get no type.
    for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
      if (p->id > 0) setText(atts, FK_POLYGON, p->id, "Type", "drain");
    FrameAllData(0, 0);
  });
  graphics.redrawNow();
  // World (60, 40) is well inside the square, away from its edges, so a coloured arc could not
  // satisfy the check.
  EXPECT_TRUE(processUntil([&] {
    return litColourNear(graphics.grabPicture(), worldOnScreen(60, 40), drain.GetColor());
  })) << "the polygon is filled in the drain colour";
}

// With direction arrows on, a drain arc from x 10 to 90 carries its head round the middle (x 50):
// a large arrow size makes the head wide enough to be seen off the line.
TEST_F(CoverageDrawingTest, AnArcWithDirectionArrowsOnShowsItsArrowHead) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  EDispAttLine& drain = feMapModflowBcDisplay().lines[MapModflowBcDisplay::kLineDrain];
  drain.SetOn(1);
  drain.width = 3;
  // The arrow size belongs to the drawing defaults and not to the map display options, which is
  // why TearDown resets both.
  mwDrawingDefaults(DrawingListKind::Lines).arrowLength = 90;
  graphics.runCurrent([] {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "MODFLOW";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
    feSetActiveCoverage(coverage, false);
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    arc->startNode = point(coverage, 'n', 10, 20);
    arc->endNode = point(coverage, 'n', 90, 20);
    feLinkArcToNodes(arc);
    setText(*fcGetCoverageAtts(coverage), FK_ARC, arc->id, "Type", "drain");
    point(coverage, 'n', 50, 60);  // frames the arc with room above and below
    FrameAllData(0, 0);
  });
  const auto offTheLine = [] { return worldOnScreen(50, 20) + QPoint(-15, 8); };
  for (const bool on : {true, false}) {
    feMapDisplayOptions().arrows.SetOn(on);
    graphics.redrawNow();
    EXPECT_TRUE(processUntil([&] {
      const QImage image = graphics.grabPicture();
      // The line itself is required in both rounds. Without that, a picture with nothing drawn
      // would pass as "no head" when the arrows are off.
      return litColourNear(image, worldOnScreen(30, 20), drain.GetColor()) &&
             litColourNear(image, offTheLine(), drain.GetColor()) == on;
    })) << (on ? "the head is drawn beside the line" : "no head without direction arrows");
  }
}

}  // namespace
