#pragma once
// Horizons tests start and end with no TINs, boreholes, scatter sets, meshes or solids; helpers make
// square TINs and vertical boreholes carrying horizon ids, with explorer nodes so the conversion
// finds them.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/horizons/Horizons.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinTreeItem.h"
#include "platform/RecordingUserInterface.h"
#include "support/SmallTins.h"

class HorizonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    tnInstallTinTreeItems();
    bhInstallBoreholeTreeItems();
    soInstallSolidTreeItems();
    clearAll();
  }
  void TearDown() override {
    clearAll();
    me3DMesh().DeleteTreeItem();
    ptResetTree();
  }
  static void clearAll() {
    bhDeleteAllBoreholes();
    tnResetTinModule();
    scResetScatterModule();
    soDeleteAllSolids();
    me2DMesh().Reset();
    me3DMesh().Reset();
  }

  // A square of side 10 at the origin split into two triangles, every vertex at z, in the explorer.
  static tinrec* squareTin(const std::string& name, double z, int horizon = 0, int material = 1) {
    tinrec* tin = makeSmallTin(name, {{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}}, {{1, 2, 3}, {1, 3, 4}});
    tin->horizonId = horizon;
    tin->materialId = material;
    tnCreateTinTreeItem(tin, nullptr);
    return tin;
  }

  struct Contact {
    double z;
    int horizon;
    int material;
  };
  // A vertical borehole at (x, y) with the contacts top down, in the explorer.
  static boreholerec* borehole(const std::string& name, double x, double y, std::initializer_list<Contact> contacts) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false);
    b->SetName(name, false);
    for (const Contact& c : contacts) bhAddContact(b, x, y, c.z, c.material, c.material, c.horizon);
    bhSetEndPoints(b);
    return b;
  }

  static bool told(const RecordingUserInterface& ui, const std::string& text) {
    for (const auto& m : ui.messages)
      if (m.text.find(text) != std::string::npos) return true;
    return false;
  }

  RecordingUserInterface ui;
};
