// Picking cross sections with the "Select Cross Sections" tools: of two overlapping sections the one
// nearer to the viewer wins, a section seen edge-on is picked within 5 pixels of its line, each tool
// sees only its own kind, and a box or polygon takes only sections lying wholly inside (also when
// no corner of a section's box does).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/geometry/TriList.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/XSectionPicking.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "support/PlanView.h"
#include "support/QuadSection.h"
#include "wingui/draw/DrawState.h"

namespace {

class XSectionPickingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
    tnSetCurrentTool(kToolSelectSolidXSections);
  }
  void TearDown() override {
    seUnselectAll(true);
    xsDeleteAllXSections();
  }
  static xsectrec* flat(double z, double offset = 0) {
    return makeQuadSection(XSECT_SOLID, {{offset, 0, z}, {offset + 20, 0, z}, {offset + 20, 20, z}, {offset, 20, z}});
  }
  static xsectrec* found(int x, int y) {
    xsectrec* s = nullptr;
    bool hit = false;
    seFindXSection(x, y, &s, &hit);
    EXPECT_EQ(hit, s != nullptr);
    return s;
  }
};

TEST_F(XSectionPickingTest, TheNearerOfTwoOverlappingSectionsIsPicked) {
  const IntPoint2d middle = seiScreenPoint({10, 10, 0});
  for (bool highFirst : {true, false}) {
    xsectrec* first = flat(highFirst ? 10 : 0);
    xsectrec* second = flat(highFirst ? 0 : 10);
    EXPECT_EQ(found(middle.x, middle.y), highFirst ? first : second)
        << "the higher one, whichever comes first in the list";
    xsDeleteAllXSections();
  }
  xsectrec* low = flat(0);
  xsectrec* high = flat(10);
  high->visible = 0;
  EXPECT_EQ(found(middle.x, middle.y), low) << "hidden sections are not seen";
  const IntPoint2d outside = seiScreenPoint({30, 10, 0});
  EXPECT_EQ(found(outside.x, outside.y), nullptr);
  tnSetCurrentTool(kToolSelectMeshXSections);
  EXPECT_EQ(found(middle.x, middle.y), nullptr) << "the 3D mesh tool sees only mesh sections";
}

TEST_F(XSectionPickingTest, AnEdgeOnSectionIsPickedWithinFivePixelsOfItsLine) {
  xsectrec* wall = makeQuadSection(XSECT_SOLID, {{50, 0, 0}, {50, 20, 0}, {50, 20, 20}, {50, 0, 20}});
  const IntPoint2d on = seiScreenPoint({50, 10, 0});
  struct Case {
    int dx;
    bool picked;
  } cases[] = {{0, true}, {5, true}, {-5, true}, {6, false}, {-7, false}};
  for (const Case& c : cases) EXPECT_EQ(found(on.x + c.dx, on.y), c.picked ? wall : nullptr) << c.dx;

  sePickXSection(on.x, on.y);
  EXPECT_EQ(seSelectedXSects(), std::vector<xsectrec*>{wall});
  sePickXSection(on.x, on.y);
  EXPECT_TRUE(seSelectedXSects().empty()) << "a second click unselects";
}

TEST_F(XSectionPickingTest, APolygonTakesOnlySectionsLyingWhollyInside) {
  xsectrec* inside = flat(0);
  flat(0, 15);  // reaches beyond the polygon
  const IntPoint2d a = seiScreenPoint({-2, -2, 0}), b = seiScreenPoint({25, 22, 0});
  const IntPoint2d outline[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
  seSelectXSectionsInPoly(nullptr, outline, 4);
  EXPECT_EQ(seSelectedXSects(), std::vector<xsectrec*>{inside});
  seUnselectAll(true);
  EXPECT_TRUE(seSelectedXSects().empty());
  EXPECT_FALSE(inside->flags & XSECT_SELECTED);
}

// A diamond fills a polygon of its own shape: no corner of its box lies inside, yet every point does.
TEST_F(XSectionPickingTest, APolygonTakesASectionWhoseBoxCornersFallOutsideIt) {
  xsectrec* diamond = makeQuadSection(XSECT_SOLID, {{10, 0, 0}, {20, 10, 0}, {10, 20, 0}, {0, 10, 0}});
  makeQuadSection(XSECT_SOLID, {{60, 0, 0}, {70, 10, 0}, {60, 20, 0}, {50, 10, 0}});  // far off
  IntPoint2d outline[4];
  const Point3d around[4] = {{10, -3, 0}, {23, 10, 0}, {10, 23, 0}, {-3, 10, 0}};
  for (int i = 0; i < 4; ++i) outline[i] = seiScreenPoint(around[i]);
  seSelectXSectionsInPoly(nullptr, outline, 4);
  EXPECT_EQ(seSelectedXSects(), std::vector<xsectrec*>{diamond});
}

// The selection drawing highlights each selected section through the routine start-up installs, in
// the state the selection drawing has entered; without one it draws nothing.
TEST_F(XSectionPickingTest, TheSelectedSectionsAreHighlightedByTheInstalledRoutine) {
  xsectrec* first = flat(0);
  flat(0, 30);
  xsectrec* third = flat(0, 60);
  seInsertXSectionIntoSelectedXSections(first, false);
  seInsertXSectionIntoSelectedXSections(third, false);
  seInstallXSectionSelectionHighlights();
  dpDrawSelectedEntities();
  std::vector<std::pair<xsectrec*, int>> drawn;
  seSetXSectionHighlightDrawing([&drawn](xsectrec& section, unsigned char setSelectionState) {
    drawn.emplace_back(&section, setSelectionState);
  });
  dpDrawSelectedEntities();
  seSetXSectionHighlightDrawing({});
  dpResetSelectionHighlights();
  EXPECT_EQ(drawn, (std::vector<std::pair<xsectrec*, int>>{{first, 0}, {third, 0}}));
}

TEST_F(XSectionPickingTest, ARightClickOpensTheCrossSectionMenuOnASectionAndNothingOffIt) {
  std::vector<int> menus;
  edSetToolContextMenuHost([&menus](int menu, int, int, const std::vector<int>&) { menus.push_back(menu); });
  flat(0);
  MouseToolEvent right;
  right.button = 3;
  const IntPoint2d on = seiScreenPoint({10, 10, 0}), off = seiScreenPoint({60, 10, 0});
  for (int tool : {kToolSelectSolidXSections, kToolSelectMeshXSections, kToolSelectGridXSections}) {
    tnSetCurrentTool(tool);
    edSelectXSectionsTool(right, off.x, off.y);
  }
  tnSetCurrentTool(kToolSelectSolidXSections);
  edSelectXSectionsTool(right, on.x, on.y);
  edSetToolContextMenuHost(nullptr);
  EXPECT_EQ(menus, (std::vector<int>{536, 536, 536, 695})) << "\"Nothing\" off a section, \"Cross-Sections\" on one";
  EXPECT_EQ(seSelectedXSects().size(), 1u) << "the section right-clicked is selected";
}

}  // namespace
