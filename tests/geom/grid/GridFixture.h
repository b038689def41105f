#pragma once
// Builds grids into the two global records and empties them afterwards; questions and warnings go
// to a recording user interface.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DataSet.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "platform/RecordingUserInterface.h"

class GridFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fdiResetGridModelHooks();
    fdiExchange2DGridDefaults(2);
    fdiExchange3DGridDefaults(2);
    gd3DGridDisp.SetDefaults();
  }
  void TearDown() override {
    daDelete3DGridData(0);
    daDelete2DGridData();
    fdiResetGridModelHooks();
  }

  // A 3D grid of equal cells of size 10 x 10 x 10 (lengths from the counts) in the given order.
  static void build3D(int nx, int ny, int nz, int iAxis = -2, int jAxis = 1, int kAxis = -3, int numbering = 0,
                      double rotation = 0.0, const int* materials = nullptr) {
    gridcreaterec p;
    p.numCellsX = nx, p.numCellsY = ny, p.numCellsZ = nz;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny, p.lengthZ = 10.0 * nz;
    p.iAxis = iAxis, p.jAxis = jAxis, p.kAxis = kAxis, p.numbering = numbering;
    p.rotation = rotation;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, materials, nullptr, nullptr, false));
  }

  // A 2D grid of equal cells of size 10 x 10 in the x-y plane; visibility as the builder takes it.
  static void build2D(int nx, int ny, const unsigned char* visibility = nullptr) {
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = nx, p.numCellsY = ny;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, visibility, nullptr, false));
  }

  // The grid's active vector dataset: working vectors (i, 2i, 3i) for cell id i, the grid cell-centred.
  static void activateCellVectors(gridrec& g) {
    std::vector<EVector3f> vectors;
    for (int id = 1; id <= g.NumCells(); ++id) vectors.push_back({float(id), float(2 * id), float(3 * id)});
    auto dataset = std::make_unique<functionrec>();
    dataset->SetWorkingVectorArrays(vectors, {});
    g.vectorData.SetActive(g.vectorData.Append(std::move(dataset)));
  }

  RecordingUserInterface ui;
};
