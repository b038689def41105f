// "2D Mesh Polygon Properties" over the selected map polygons: polygons of different materials open
// with no material chosen, polygons of one material with it, and OK gives every selected polygon the
// material chosen.
#include <gtest/gtest.h>

#include <QComboBox>

#include "RunningProgramFixture.h"
#include "app/mesh/ui/CDlg2DMeshPoly.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/CoverageSelections.h"
#include "edit/selection/MapSelections.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kMeshType = 69, kMaterial = 2701;

class MeshPolygonProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    mlEnsureMaterial(1);
    mlEnsureMaterial(5);
    mlEnsureMaterial(7);
    seSetCurrentCoverage(&coverage);
  }
  void TearDown() override {
    seSetCurrentCoverage(nullptr);
    RunningProgramFixture::TearDown();
  }
  CoverageFeatures coverage;
};

TEST_F(MeshPolygonProgramTest, MixedMaterialsOpenUndecidedAndOneMaterialOpensChosen) {
  struct Case {
    const char* name;
    int first, second;  // material ids of the two selected polygons
    int shownIndex;
    bool ok;
  } cases[] = {
      {"different materials", 5, 7, -1, false},
      {"one material", 5, 5, mlGetMaterialIndex(5), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The universal polygon comes first and is never part of the selection.
    coverage.polygons = {{3, 1.0, 1}, {3, 1.0, c.first}, {1, 1.0, c.second}, {3, 1.0, 1}};
    seClearSelectedFeaturePolys(true);
    for (int id : {0, 1, 2}) seToggleFeaturePoly(id, false);
    QString title;
    int shownMaterial = -2, shownType = -2;
    whenModal([&](QWidget* dialog) {
      title = dialog->windowTitle();
      auto* materials = qobject_cast<QComboBox*>(kitDialogItem(dialog, kMaterial));
      shownMaterial = materials->currentIndex();
      shownType = qobject_cast<QComboBox*>(kitDialogItem(dialog, kMeshType))->currentIndex();
      materials->setCurrentIndex(mlGetMaterialIndex(1));
      QMetaObject::invokeMethod(dialog, c.ok ? "accept" : "reject", Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(qApp, [] { meEditMeshPolygons(nullptr); }, Qt::QueuedConnection);
    ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(title, "2D Mesh Polygon Properties");
    EXPECT_EQ(shownMaterial, c.shownIndex);
    EXPECT_EQ(shownType, -1) << "the meshing types differ";
    for (int i : {1, 2}) EXPECT_EQ(coverage.polygons[i].materialId == 1, c.ok) << i;
    EXPECT_EQ(coverage.polygons[3].materialId, 1) << "an unselected polygon is left alone";
    EXPECT_EQ(coverage.polygons[2].meshType, 1) << "an undecided meshing type is not written";
  }
}

}  // namespace
