#pragma once
// TINs and scatter sets with the TIN selections installed and every selection, scatter and module
// state reset around each test.
#include "core/shell/CurrentModule.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"

class TinSelectionTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    scResetScatterModule();
    seInstallTinSelections();
    seResetSelectionState();
  }
  void TearDown() override {
    seUnselectAll(true);
    scGetScatterLocked(SCATTER_KIND_3D) = false;
    scResetScatterModule();
    TinTest::TearDown();
    tnSetSelectionLink(nullptr);
    tnResetModuleState();
  }
};
