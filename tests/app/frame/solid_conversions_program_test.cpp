// Solids turned into a layered 3D mesh, the mesh's elements classified by the solids, and a borehole
// made by clicking, all in the running program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <set>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "base/geom/Point3d.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialZones.h"
#include "data/tree/TreeKinds.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/Primitives.h"
#include "geom/solid/records/Solid.h"
#include "support/SquareMesh.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kSolidsToLayeredMesh = 37627, kClassifyElements = 37464, kPlanView = 37718, kCreateBorehole = 33283,
              kNewBorehole = 38657;
constexpr int kViewPlan = 2;

class SolidConversionsProgramTest : public RunningProgramFixture {
 protected:
  // The objects go while the program still runs, once its thread waits for commands again.
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    daDelete2DMeshData();
    daDelete3DMeshData();
    soDeleteAllSolids();
    bhDeleteAllBoreholes();
    RunningProgramFixture::TearDown();
  }
  static void box(double z0, double dz, int begin, int end, int material) {
    primitiverec p;
    p.ppiped.e1 = {20, 0, 0}, p.ppiped.e2 = {0, 20, 0}, p.ppiped.e3 = {0, 0, dz};
    prSetupPrimitive(p, PR_PPIPED);
    trilistrec* list = nullptr;
    prPrimitiveToTriList(PR_PPIPED, p, list, 2, 0, 0, 0);
    soTranslateTriList(list, Point3d{-5, -5, z0});
    solidrec* solid = soNewSolid(true, "", "", nullptr);
    soSetSolidTriList(solid, list);
    soUpdateSolidMeasures(solid);
    solid->beginLayer = begin, solid->endLayer = end, solid->material = material;
  }
  static std::set<int> elementMaterials() {
    std::set<int> materials;
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) materials.insert(e->material);
    return materials;
  }
  bool listShown(const char* name) {
    const drDisplayList* list = app->frame()->graphicsWindow()->graphics().record().lists.find(name);
    return list && list->shown;
  }
};

// Two stacked solids of one and two layers over a 2D mesh of two triangles give three layers of
// wedges, drawn in the solids' two materials; Classify Elements gives them back after they were lost.
TEST_F(SolidConversionsProgramTest, LayeredMeshTakesTheSolidsMaterialsAndClassifyElementsRestoresThem) {
  start({"zelt"});
  box(20, 10, 1, 1, 2);
  box(0, 20, 2, 3, 3);
  makeSquare2DMesh(0, 10);
  me2DMesh().GetTreeItem();
  whenModal([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Smoothing Tolerance");
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  runInModule(MK_SOLID, kSolidsToLayeredMesh);
  ASSERT_TRUE(processUntil([] { return me3DMesh().elements.count == 6; })) << me3DMesh().elements.count;
  EXPECT_EQ(me3DMesh().nodes.numNodes, 16);
  EXPECT_EQ(elementMaterials(), (std::set<int>{2, 3}));
  // The zones' boundary triangles are made once the new mesh is in place.
  EXPECT_TRUE(processUntil([] {
    int zonesDrawn = 0;
    for (const materialzone* zone = me3DMesh().materialZones.get(); zone; zone = zone->next.get())
      if (zone->trilist && zone->trilist->numTriangles > 0) ++zonesDrawn;
    return zonesDrawn == 2;
  }));
  EXPECT_TRUE(processUntil([this] { return listShown("3dMesh_Elements"); }));

  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) e->material = 9;
  runInModule(MK_MESH3D, kClassifyElements);
  ASSERT_TRUE(processUntil([] { return elementMaterials() == std::set<int>{2, 3}; }));
}

// With the Create Borehole tool a click in plan view makes a borehole there with the default column.
TEST_F(SolidConversionsProgramTest, TheCreateBoreholeToolAddsABoreholeWherePlanViewIsClicked) {
  start({"zelt"});
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  triggerWhenAccepted(kPlanView);
  tnSetCurrentModule(MK_BOREHOLE);
  triggerWhenAccepted(kCreateBorehole);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kCreateBorehole && maGetViewMode() == kViewPlan; }));
  const QPoint point(graphics.width() / 2, graphics.height() / 2);
  Point3d expected;
  maScreenToWorld(IntPoint2d{point.x(), point.y()}, &expected);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        &graphics, new QMouseEvent(type, point, graphics.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier));
  }
  // The program's thread makes the borehole: wait until its last contact is there.
  ASSERT_TRUE(processUntil([] { return bhGetBoreholeList() && bhGetBoreholeList()->bottom.z == -30.0; }));
  const boreholerec* made = bhGetBoreholeList();
  EXPECT_EQ(bhCountBoreholes(made), 1);
  EXPECT_EQ(bhCountBoreholeContacts(made), 4);
  EXPECT_NEAR(made->top.x, expected.x, 1e-6);
  EXPECT_NEAR(made->top.y, expected.y, 1e-6);
  EXPECT_EQ(made->top.z, 0.0);
  EXPECT_EQ(made->bottom.z, -30.0);
}

// Nothing > New > Borehole makes a borehole where the pop-up was opened and makes Boreholes the module.
TEST_F(SolidConversionsProgramTest, NewBoreholeFromThePopUpSwitchesToTheBoreholesModule) {
  start({"zelt"});
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  triggerWhenAccepted(kPlanView);
  ASSERT_TRUE(processUntil([] { return maGetViewMode() == kViewPlan; }));
  runInModule(MK_TIN, kNewBorehole);
  // The module switches after the borehole is complete.
  ASSERT_TRUE(processUntil([] { return tnGetCurrentModule() == MK_BOREHOLE; }));
  EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
  EXPECT_EQ(bhCountBoreholeContacts(bhGetBoreholeList()), 4);
}

}  // namespace
