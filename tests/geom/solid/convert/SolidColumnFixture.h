#pragma once
// Solid conversion tests: an empty project with boxes and hand-made solids placed where a test needs
// them, a recorder behind the messages and number questions, and a 3D grid of one column when asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidFixture.h"
#include "models/modflow/simulation/ModflowGridEdits.h"
#include "wingui/dialogs/Questions.h"

// Answers every number question with the value set.
class RealAnswer : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double& value, int, double, double, int) override {
    value = answer;
    return true;
  }
  double answer = 1.0;
};

class SolidColumnTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    reset();
    soInstallSolidTreeItems();
    mfInstallGridEditObserver();  // the cells' MODFLOW records, which hold their tops and bottoms
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    setQuestionAsker(nullptr);
    reset();
    SolidTest::TearDown();
  }
  void reset() {
    goiSetMeshMode(false);
    goiSetRawMode(false);
    goiFreeSolidTriangleIndex();
    goiFreeTemporaryElevationArrays();
    daDelete3DMeshData();
    daDelete2DMeshData();
    daDelete3DGridData(0);
    soDeleteAllSolids();
    mlDeleteAllMaterials();
    ptResetTree();
  }

  static solidrec* solidFrom(trilistrec* list, int begin, int end, int material) {
    solidrec* solid = soNewSolid(true, "", "", nullptr);
    soSetSolidTriList(solid, list);
    soUpdateSolidMeasures(solid);
    solid->beginLayer = begin, solid->endLayer = end, solid->material = material;
    return solid;
  }
  // The closed box [x0, x0 + dx] x [y0, y0 + dy] x [z0, z0 + dz].
  static solidrec* box(double x0, double y0, double z0, double dx, double dy, double dz, int begin = 1, int end = 1,
                       int material = 1) {
    return solidFrom(sgTestBox({x0, y0, z0}, dx, dy, dz), begin, end, material);
  }
  // The octahedron around (0, 0, 5) with corners 5 away: four triangles meet at each apex.
  static solidrec* octahedron() {
    trilistrec* list = soInitTriList();
    list->points = {{5, 0, 5}, {0, 5, 5}, {-5, 0, 5}, {0, -5, 5}, {0, 0, 10}, {0, 0, 0}};
    const int faces[8][3] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}, {1, 0, 5}, {2, 1, 5}, {3, 2, 5}, {0, 3, 5}};
    for (const auto& f : faces) {
      trianglerec t;
      t.corner[0] = f[0], t.corner[1] = f[1], t.corner[2] = f[2];
      list->triangles.push_back(t);
    }
    list->numPoints = 6, list->numTriangles = 8;
    return solidFrom(list, 1, 1, 1);
  }
  // A 3D grid of one column of the given layers, 10 x 10 in plan.
  static void column(int layers) {
    gridcreaterec p;
    p.is2D = 0;
    p.numCellsX = 1, p.numCellsY = 1, p.numCellsZ = layers;
    p.lengthX = 10, p.lengthY = 10, p.lengthZ = 10.0 * layers;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  static std::vector<double> elevations(const solidintersectlist& list) {
    std::vector<double> z;
    for (const solidintersectrec* r = list.head; r; r = r->next) z.push_back(r->z);
    return z;
  }
  // A record list from the top down, each record's solids above and below set from the interval solids.
  static void chain(solidintersectlist& list, const std::vector<double>& z, const std::vector<solidrec*>& fill) {
    for (std::size_t k = 0; k < z.size(); ++k) {
      solidintersectrec* r = goNewSolidIntersect(&list);
      r->z = z[k];
      r->solidAbove = k > 0 && k - 1 < fill.size() ? fill[k - 1] : nullptr;
      r->solidBelow = k < fill.size() ? fill[k] : nullptr;
    }
  }

  RealAnswer asker;
};
