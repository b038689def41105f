// "Select Material Zones": the mesh tool sees the 3D mesh's zones, the grid tool the 3D grid's; a zone
// is picked and boxed by its label point, and Unselect All clears both lists.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "wingui/draw/DrawState.h"

namespace {

// Checks how material zones are picked by a click, selected by a polygon, cleared and given a
// context menu. Each test starts with one zone in the 3D mesh and two in the 3D grid, and the
// current tool decides which of the two lists a pick or polygon works on. The mesh zone and the
// near grid zone share one label point, so a wrong choice of list shows up as the wrong pointer.
// Selection marks live in the zone records themselves, and TearDown clears them before the lists
// are freed.
class MaterialZoneSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With one pixel per unit, world distances can be read as pixels: the far grid zone lies 40
    // pixels from the near one, well outside the 8-pixel reach of a pick.
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
    meshZone = zone(me3DMesh().materialZones, meshCount, 1, {0, 0, 0});
    gridNear = zone(ge3DGrid().materialZones, gridCount, 2, {0, 0, 0});
    gridFar = zone(ge3DGrid().materialZones, gridCount, 3, {40, 0, 0});
  }
  void TearDown() override {
    seUnselectAll(true);
    mlFreeMaterialzoneList(me3DMesh().materialZones, meshCount);
    mlFreeMaterialzoneList(ge3DGrid().materialZones, gridCount);
  }
  // The new zone belongs to the list behind head, and the returned pointer stays valid until
  // TearDown frees that list. The centre serves as the label point.
  static materialzone* zone(std::unique_ptr<materialzone>& head, int& count, int id, Point3d at) {
    materialzone* z = mlNewMaterialzone(head, count, id);
    z->centreX = at.x, z->centreY = at.y, z->centreZ = at.z;
    return z;
  }
  // Each pick also checks that the found flag agrees with the returned pointer, so a null result
  // always means found is false.
  static materialzone* picked(int x, int y) {
    bool found = false;
    materialzone* z = seFindClosestMaterialzone(x, y, &found);
    EXPECT_EQ(found, z != nullptr);
    return z;
  }
  int meshCount = 0, gridCount = 0;
  materialzone *meshZone = nullptr, *gridNear = nullptr, *gridFar = nullptr;
};

TEST_F(MaterialZoneSelectionTest, EachToolPicksTheZonesOfItsOwnObject) {
  const IntPoint2d label = seiScreenPoint({0, 0, 0});
  tnSetCurrentTool(kToolSelect3DMeshMaterialZones);
  EXPECT_EQ(picked(label.x + 8, label.y), meshZone);
  EXPECT_EQ(picked(label.x + 9, label.y), nullptr) << "beyond 8 pixels";
  tnSetCurrentTool(kToolSelect3DGridMaterialZones);
  EXPECT_EQ(picked(label.x, label.y), gridNear);
  gridNear->visible = 0;
  EXPECT_EQ(picked(label.x, label.y), nullptr) << "hidden zones are not picked";
}

TEST_F(MaterialZoneSelectionTest, ZonesWhoseLabelsShareAPixelAreOfferedByTheirMaterialNames) {
  // Records the questions asked and replies from the queue, so each pick needs its answers queued
  // beforehand.
  RecordingUserInterface ui;
  mlReplaceMaterials({});
  // The question names a zone by the material with the zone's id: 2 gives Sand for the near zone,
  // 5 gives Clay for the one added below.
  mlAddMaterial(2)->name = "Sand";
  mlAddMaterial(5)->name = "Clay";
  // A plan view ignores height, so z = -10 falls on the same pixel as z = 0.
  materialzone* below = zone(ge3DGrid().materialZones, gridCount, 5, {0, 0, -10});  // same plan point
  tnSetCurrentTool(kToolSelect3DGridMaterialZones);
  const IntPoint2d label = seiScreenPoint({0, 0, 0});
  const std::string question = "Coincident layers picked, do you want ";
  struct Case {
    // Yes takes the zone just offered and ends the questions, No moves on to the next, and No to
    // both picks nothing. The number of answers is therefore also the number of questions
    // expected.
    std::vector<int> answers;
    materialzone* expected;
  } cases[] = {{{IDYES}, gridNear}, {{IDNO, IDYES}, below}, {{IDNO, IDNO}, nullptr}};
  for (const Case& c : cases) {
    ui.messages.clear();
    for (int answer : c.answers) ui.queueAnswer(answer);
    EXPECT_EQ(picked(label.x, label.y), c.expected);
    ASSERT_EQ(ui.messages.size(), c.answers.size());
    EXPECT_EQ(ui.messages[0].text, question + "\"Sand\"?") << "the later zone in the list first";
    if (c.answers.size() > 1) {
      EXPECT_EQ(ui.messages[1].text, question + "\"Clay\"?");
    }
  }
  ui.messages.clear();
  EXPECT_EQ(picked(label.x + 40, label.y), gridFar);
  EXPECT_TRUE(ui.messages.empty()) << "a zone alone on its pixel is taken without a question";
  // The material list is shared beyond this test and TearDown does not touch it, so it is emptied
  // here.
  mlReplaceMaterials({});
}

TEST_F(MaterialZoneSelectionTest, APolygonTakesTheZonesWhoseLabelsItHoldsAndUnselectAllClearsThem) {
  tnSetCurrentTool(kToolSelect3DGridMaterialZones);
  // Opposite corners 5 units either side of the origin hold the label at x = 0 and leave out the
  // one at x = 40.
  const IntPoint2d a = seiScreenPoint({-5, -5, 0}), b = seiScreenPoint({5, 5, 0});
  // The corners run round the rectangle in order, so its sides do not cross.
  const IntPoint2d outline[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
  seSelectMaterialZonesInPoly(nullptr, outline, 4);
  EXPECT_TRUE(gridNear->selected);
  EXPECT_FALSE(gridFar->selected);
  EXPECT_FALSE(meshZone->selected) << "the 3D mesh's zone at the same place belongs to the other tool";
  EXPECT_EQ(seCountSelectedMaterialZones(), 1);
  EXPECT_FALSE(seToggleMaterialZone(*gridNear, false)) << "selected: stays without leave to unselect";
  // The toggle takes the zone itself, so a mesh zone can be selected while the grid tool is
  // current. The clear then has marks to remove in both lists.
  seToggleMaterialZone(*meshZone, false);
  seUnselectAll(true);
  EXPECT_FALSE(gridNear->selected || meshZone->selected);
}

// Unselect All clears the zones without drawing; the end of a tool event still has to see the change
// to refresh the coordinate bar's zone line.
TEST_F(MaterialZoneSelectionTest, AQuietClearReportsTheChangeOnlyWhenAZoneWasSelected) {
  seSetSelectionChanged(0);
  seClearSelectedMaterialZones(true);
  EXPECT_EQ(seGetSelectionChanged(), 0) << "nothing selected, nothing changed";
  seToggleMaterialZone(*gridNear, false);
  seToggleMaterialZone(*meshZone, false);
  // The toggles changed the selection, so the flag is lowered again to let the quiet clear alone
  // account for the 1 below.
  seSetSelectionChanged(0);
  seClearSelectedMaterialZones(true);
  EXPECT_FALSE(gridNear->selected || meshZone->selected);
  EXPECT_EQ(seGetSelectionChanged(), 1);
}

TEST_F(MaterialZoneSelectionTest, ARightClickOnAZoneOpensTheZoneMenuOfItsObject) {
  std::vector<int> menus;
  // The host stands in for the real menu and notes just the menu number. It refers to the local
  // vector, so it is removed again once the clicks are done.
  edSetToolContextMenuHost([&menus](int menu, int, int, const std::vector<int>&) { menus.push_back(menu); });
  MouseToolEvent right;
  right.button = 3;
  const IntPoint2d label = seiScreenPoint({0, 0, 0});
  // Both tools click the same pixel, where each object has a zone, so the menu number depends on
  // the tool alone. The loop order fixes the order of the numbers expected below.
  for (int tool : {kToolSelect3DMeshMaterialZones, kToolSelect3DGridMaterialZones}) {
    tnSetCurrentTool(tool);
    edSelectMaterialZonesTool(right, label.x, label.y);
  }
  edSetToolContextMenuHost(nullptr);
  EXPECT_EQ(menus, (std::vector<int>{571, 575})) << "the 3D mesh's zones, then the 3D grid's";
}

}  // namespace
