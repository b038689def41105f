#pragma once
// A MODFLOW simulation on a 3D grid of 10 x 10 x 10 cells with the project's solids beside it: boxes
// of a material placed where a test needs them, and the cells' tops and activity read back.
#include <cstdint>
#include <vector>

#include "../tree/ModflowTreeFixture.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/solids/HufSettings.h"
#include "models/modflow/solids/SolidsToModflow.h"
#include "support/HufSimulation.h"

class SolidsModflowFixture : public ModflowTreeFixture {
 protected:
  void SetUp() override {
    ModflowTreeFixture::SetUp();
    soDeleteAllSolids();
    soInstallSolidTreeItems();
    goHufSettings() = {};
    goModflowSettings() = {};
  }
  void TearDown() override {
    goiFreeSolidTriangleIndex();
    goiFreeTemporaryElevationArrays();
    soDeleteAllSolids();
    mlDeleteAllMaterials();
    goSetSolidsToModflowDialog({});
    goSetSolidToHufDialog({});
    ModflowTreeFixture::TearDown();
  }
  // A simulation that uses HUF on nx x ny x nz cells, with empty HUF data.
  void hufSimulation(int nx, int ny, int nz) {
    newSimulation(nx, ny, nz);
    switchSimulationToHuf();
  }
  // The box from z0 to z1 over the plan [x0, x1] x [y0, y1], of the material, in the layers given.
  static solidrec* box(double x0, double x1, double y0, double y1, double z0, double z1, int material,
                       int begin = 1, int end = 1) {
    solidrec* solid = soNewSolid(true, "", "", nullptr);
    soSetSolidTriList(solid, sgTestBox({x0, y0, z0}, x1 - x0, y1 - y0, z1 - z0));
    soUpdateSolidMeasures(solid);
    solid->material = material, solid->beginLayer = begin, solid->endLayer = end;
    return solid;
  }
  static mfcellrec& block(std::size_t cell) { return goiCellModflow(*ge3DGrid().cells[cell]); }
  static std::vector<double> tops() {
    std::vector<double> z;
    for (std::size_t n = 0; n < ge3DGrid().cells.size(); ++n) z.push_back(block(n).top);
    return z;
  }
  static std::vector<int32_t> ibound() {
    std::vector<int32_t> values;
    mfGetCellIboundVector(values);
    return values;
  }
};
