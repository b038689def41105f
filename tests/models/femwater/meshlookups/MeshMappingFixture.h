#pragma once
// The mesh-mapping shapes in a test with a clean tree, attribute registry, series store and coverage
// list, with the messages shown recorded; the meshes are emptied afterwards.
#include <string>
#include <vector>

#include "map/conmod/ConModFixture.h"
#include "models/femwater/meshlookups/MeshMappingShapes.h"
#include "platform/RecordingUserInterface.h"

class MeshMappingFixture : public ConModTest, public MeshMappingShapes {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    fmClearMixedEndArcs();
  }
  void TearDown() override {
    freeMesh(me3DMesh());
    freeMesh(me2DMesh());
    meSet1DMesh(nullptr);
    fmClearMixedEndArcs();
    ConModTest::TearDown();
  }

  std::vector<std::string> warnings() const { return ui.messageTexts(); }

  RecordingUserInterface ui;
};
