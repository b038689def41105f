// The checkers beside MODFLOW: their message tables (number formats, texts missing from a table),
// their select callbacks, and the MODPATH run over cells and options.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "CheckerFixture.h"
#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "core/settings/SettingsStore.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/WellSelections.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathDefaults.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/particles/Particles.h"

namespace {

using Table = void (*)(int, int, int, mcLineSlot&);

// The slot is filled with x first, so a table that wrote nothing or left out the terminating zero
// would show up in the result. A code with an empty text must therefore still write its
// terminator.
std::string text(Table table, int code, int first = -1, int second = -1) {
  mcLineSlot slot;
  slot.fill('x');
  table(code, first, second, slot);
  return slot.data();
}

// These tests work on three levels: the tables that turn a code into text, the callbacks that
// select what a record names, and whole runs of the MODPATH and mesh quality checks. MODPATH data,
// its defaults and the settings are global, so they are reset before and after each test.
class OtherModelCheckersTest : public CheckerFixture {
 protected:
  void SetUp() override {
    CheckerFixture::SetUp();
    mpInstallModpath();
    mpExchangeDefaults(2);
    stClearSettings();
  }
  // The MODPATH simulation goes first, while the MODFLOW simulation and grid beneath it still
  // exist; the base class takes those down last.
  void TearDown() override {
    mpDeleteSimulation();
    mpExchangeDefaults(2);
    stClearSettings();
    CheckerFixture::TearDown();
  }
  // Two rows, three columns, two layers of sound cells with MODPATH data; output by endpoints,
  // output control on, so that the options raise nothing.
  void modpath() {
    // The ASSERT further down returns from this helper only, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    simulation(2, 3, 2);
    // Layer 1 runs from 30 to 20 and layer 2 from 20 to 10, so no top or bottom is zero.
    forEachCell([](mfcellrec& c, int k) { c.top = 40.0 - 10.0 * k, c.bottom = 30.0 - 10.0 * k, c.porosity = 0.3; });
    ASSERT_EQ(mpNewSimulation(), 1);
    mpGetOutputOptions()->mode = 0;
    mfPackages().basic->iunit[mfIunitSlots().out1] = 1;
    mfBcfRecord()->cellByCellOption = 0;
    layerType(1, 0);
  }
  static Records check(bool suppress = false) {
    mcErrorList list;
    mpRunModpathCheck(list, {static_cast<unsigned char>(suppress ? 1 : 0), 1, 0});
    return list.records;
  }
  // Reads the ibounds of the whole grid, changes one and writes them back. Cell ids count from 1
  // and the vector from 0, so the id must come from the current grid.
  static void setIbound(int cellId, int value) {
    std::vector<int32_t> ibound;
    mfGetCellIboundVector(ibound);
    ibound[static_cast<size_t>(cellId - 1)] = value;
    mfSetCellIbounds(ibound);
  }
};

TEST_F(OtherModelCheckersTest, TablesPrintTheirNumbersAndTheirTextsForUnknownCodes) {
  // The tables look the cell id up in the grid to print i, j and k, so a grid must exist before
  // they are called.
  simulation(2, 3, 2);
  const int cell = id(2, 3, 1);
  // The rows cover singular and plural wording, records with a cell, a layer, a period or two
  // elements, and codes a table does not know. Unknown codes get that table's own fallback text,
  // except MODPATH codes 29 and 31, which give an empty line.
  const struct {
    Table table;
    int code, first, second;
    std::string expected;
  } cases[] = {
      {fwGetFemwaterCheckMessage, 1, 7, 1, " Error: Element 7 has 1 nonplanar face."},
      {fwGetFemwaterCheckMessage, 1, 7, 2, " Error: Element 7 has 2 nonplanar faces."},
      {fwGetFemwaterCheckMessage, 24, 3, 9,
       " Warning:  Kxx values between elements 3 and 9 differ by more than 3 orders of magnitude."},
      {fwGetFemwaterCheckMessage, 40, 12, 4,
       " Error:  Last time in variable head bc is less than the max. sim. time for node 12."},
      {fwGetFemwaterCheckMessage, 70, 1, -1, " Error: Unsupported error id in FEMWATER model checker."},
      {mpGetModpathCheckMessage, 29, 1, -1, ""},
      {mpGetModpathCheckMessage, 31, 1, -1, ""},
      {mpGetModpathCheckMessage, 22, cell, -1,
       " Error:  Zone code is not within the 1 - 1000 range in cell i=2, j=3, k=1."},
      {mpGetModpathCheckMessage, 23, 2, -1, " Error:  Zone codes are not within the 1-1000 range in layer 2."},
      {mtGetMt3dCheckMessage, 7, cell, -1, " Error:  Unsupported error id in MT3D model checker."},
      {mtGetMt3dCheckMessage, 2, cell, -1, " Warning:  Thickness value is zero in cell i=2, j=3, k=1."},
      {mtGetMt3dCheckMessage, 3, 2, -1, " Warning:  Thickness values are all zero in layer #2."},
      {mtGetMt3dCheckMessage, 53, -1, -1,
       " Error: The Max # of outer iterations is not >1 and a nonlinear isotherm is used."},
      {mtGetMt3dCheckMessage, 17, cell, 4,
       " Warning:  Concentration of zero found in well point source sink for stress period 4 in cell i=2, j=3, "
       "k=1."},
      {mtGetMt3dCheckMessage, 80, cell, -1,
       " Error:  First sorption constant value is negative in cell i=2, j=3, k=1."},
      {mtGetMt3dCheckMessage, 41, 2, -1, " Error:  Starting conc values are all negative in layer #2."},
      {mtGetMt3dCheckMessage, -12, -1, -1, "REDUCTIVE DECHLORINATION PACKAGE:"},
      {cmGetMeshQualityCheckMessage, -1, -1, -1, " No errors detected."},
      {cmGetMeshQualityCheckMessage, 2, 5, -1, " Error Element 5:  Tetrahedron alpha value exceeded."},
      {cmGetMeshQualityCheckMessage, 0, 5, -1, " Error:  Unsupported error id in Mesh Quality checker."},
      {spGetSeep2DCheckMessage, 7, 4, 8,
       " Warning:  y-permeability values between elements 4 and 8 differ by more than 3 orders of magnitude."},
      {spGetSeep2DCheckMessage, 15, 6, -1, " Error: The Head value for node 6 is less than the elevation head."},
      {spGetSeep2DCheckMessage, 0, 6, -1, " Error: Unsupported error id in SEEP2D model checker."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text(c.table, c.code, c.first, c.second), c.expected) << "code " << c.code;
}

TEST_F(OtherModelCheckersTest, BuildsLinkTheirLinesToTheRecords) {
  const Records records = {{-3, -1, -1}, {29, -1, -1}, {20, -1, -1}};
  mcReportLines lines;
  ASSERT_EQ(mpBuildModpathCheck(records.data(), 3, lines, {0, 1, 0}), 3);
  EXPECT_STREQ(lines.text[0].data(), " MODPATH MODEL:");
  EXPECT_STREQ(lines.text[1].data(), "");
  EXPECT_EQ(lines.links[2], &records[2]);
}

TEST_F(OtherModelCheckersTest, SelectCallbacksSwitchToolsAndSelectWhatTheRecordNames) {
  simulation(2, 3, 2);
  const int cell = id(1, 2, 2);
  const auto selectedIds = [] {
    std::vector<int> ids;
    for (const gridcellrec* c : seGetSelectedGridCells()) ids.push_back(static_cast<int>(c->id()));
    return ids;
  };
  const mcErrorRecord femwaterBoundary{40, 5, -1};
  // The tool starts at another value so that the switch to 34560 can be seen.
  tnSetCurrentTool(34816);
  EXPECT_TRUE(fwSelectFemwaterCheckObjects(&femwaterBoundary));
  EXPECT_EQ(tnGetCurrentTool(), 34560);
  EXPECT_TRUE(selectedIds().empty());

  // A point source/sink line selects every well at its node, and only there.
  {
    GlobalMesh mesh(me3DMesh());
    const std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}});
    // Two wells sit at the first node, with one at the second node between them in the list, so a
    // search that stopped at the first match or mismatch would not count 2.
    for (noderec* node : {n[0], n[1], n[0]}) {
      auto* well = new fwwellrec;
      well->node = node;
      well->next = me3DMesh().fwWells;
      // The mesh's list takes over the new well here; it is freed by meFreeWellList below.
      me3DMesh().fwWells = well;
    }
    for (const int code : {7, 53, 65}) {
      const mcErrorRecord pointSource{code, n[0]->id, -1};
      EXPECT_TRUE(fwSelectFemwaterCheckObjects(&pointSource));
      EXPECT_EQ(tnGetCurrentTool(), 34565);
      EXPECT_EQ(seCountSelectedWells(), 2) << "code " << code;
    }
    // The selection is emptied while the wells still exist, and the wells are freed before the
    // mesh that holds their nodes goes out of scope.
    seUnselectAll();
    meFreeWellList(me3DMesh().fwWells);
  }

  const mcErrorRecord reaction{80, cell, -1};
  EXPECT_TRUE(mtSelectMt3dCheckObjects(&reaction));
  EXPECT_EQ(tnGetCurrentTool(), 34816);
  EXPECT_EQ(selectedIds(), std::vector<int>{cell});
  // Without this the selected cell would carry over into the count for the layer.
  seUnselectAll();

  const mcErrorRecord layer{23, 2, -1};
  EXPECT_TRUE(mpSelectModpathCheckObjects(&layer));
  EXPECT_EQ(tnGetCurrentTool(), 34821);
  // For code 23 the first number is a layer: 2 rows by 3 columns give 6 cells.
  EXPECT_EQ(selectedIds().size(), 6u);
  seUnselectAll();

  const struct {
    bool (*select)(const mcErrorRecord*);
    int code;
  } unhandled[] = {{mpSelectModpathCheckObjects, 9},  {mpSelectModpathCheckObjects, 26},
                   {mpSelectModpathCheckObjects, 31}, {mtSelectMt3dCheckObjects, 16},
                   {mtSelectMt3dCheckObjects, -3},    {fwSelectFemwaterCheckObjects, 70},
                   {spSelectSeep2DCheckObjects, 5},   {cmSelectMeshQualityCheckObjects, 4}};
  // A callback returns false for a code it has no selection for, and for a null record, even when
  // the first number is a valid cell id.
  for (const auto& u : unhandled) {
    const mcErrorRecord r{u.code, cell, -1};
    EXPECT_FALSE(u.select(&r)) << "code " << u.code;
    EXPECT_FALSE(u.select(nullptr));
  }
  // The code is handled although no cell is named: the tool still changes and the callback returns
  // true, but nothing is selected.
  const mcErrorRecord noCell{20, -1, -1};
  tnSetCurrentTool(34821);
  EXPECT_TRUE(mpSelectModpathCheckObjects(&noCell));
  EXPECT_EQ(tnGetCurrentTool(), 34816);
  EXPECT_TRUE(selectedIds().empty());
}

TEST_F(OtherModelCheckersTest, MeshQualityNamesFlatTetrahedraAndBadPyramidsOfThe3DMesh) {
  mcInstallOtherModelCheckers();
  const mcRunCallback run = mcGetCheckCallbacks(5).run;
  ASSERT_EQ(run, &cmRunMeshQualityCheck) << "the checker window's mesh quality model runs the check";
  // In this section -2 is the header and -1 the line for no errors, unlike the MODFLOW sections,
  // where -2 means no errors.
  const auto codes = [&] {
    mcErrorList list;
    run(list, {});
    std::vector<std::pair<int, int>> found;
    for (const mcErrorRecord& r : list.records) found.push_back({r.code, r.first});
    return found;
  };
  GlobalMesh mesh(me3DMesh());
  // Nodes 0, 1, 2 and 4 lie in the plane z = 0; nodes 3 and 5 are at height 1 and serve as apexes
  // of the sound elements.
  const std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0.5, 0.5, 1}});
  mesh.element({n[0], n[1], n[2], n[3]}, 1);
  EXPECT_EQ(codes(), (std::vector<std::pair<int, int>>{{-2, -1}, {-1, -1}})) << "a sound mesh: no errors";

  const int flatTetrahedron = mesh.element({n[0], n[1], n[2], n[4]}, 1)->id;
  // The apex repeats a corner of the base, so the pyramid has no height and gives code 3. The next
  // pyramid has the same base with its apex at height 1 and gives no record.
  const int flatPyramid = mesh.element({n[0], n[1], n[4], n[2], n[4]}, 1)->id;
  mesh.element({n[0], n[1], n[4], n[2], n[5]}, 1);
  EXPECT_EQ(codes(), (std::vector<std::pair<int, int>>{{-2, -1}, {3, flatPyramid}, {1, flatTetrahedron}}))
      << "in the mesh's element order, each with its element id";
}

TEST_F(OtherModelCheckersTest, ModpathWithoutItsDataGivesNoRecords) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  // Without MODPATH data even the section header is left out.
  mpDeleteSimulation();
  EXPECT_TRUE(check().empty());
}

TEST_F(OtherModelCheckersTest, ModpathSoundModelHasItsSectionAndNothingElse) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  EXPECT_EQ(check(), (Records{{-3, -1, -1}, {-1, -1, -1}, {-2, -1, -1}}));
}

TEST_F(OtherModelCheckersTest, ModpathSuppressedWarningsGiveTheHeaderThenTheErrors) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  cell(1, 1, 1).bottom = 0.0;  // a warning, not listed
  // Most of these settings come in pairs: one makes a value count and the other makes that value
  // bad, such as stopping at a time with a maximum time of 0.0. A mode that needs particles while
  // there are none gives 20.
  mpGetOutputOptions()->mode = 1;
  mpGetGeneralOptions()->computeBudgets = 1;
  mpGetGeneralOptions()->budgetTolerance = 0.0;
  mpGetOutputOptions()->timeOption = 0;
  mpGetOutputOptions()->timeInterval = -1.0;
  mpGetGeneralOptions()->stopAtTime = 1;
  mpGetGeneralOptions()->maxTrackingTime = 0.0;
  mfPackages().basic->iunit[mfIunitSlots().out1] = 0;
  mfBcfRecord()->cellByCellOption = 1;
  EXPECT_EQ(codes(check(true)), (std::vector<int>{-3, 20, 21, 24, 25, 28, 30}));
  // With warnings on, the zero bottom comes right after the header, ahead of the errors.
  EXPECT_EQ(codes(check(false)).at(1), 0);
}

TEST_F(OtherModelCheckersTest, ModpathZoneCodesAndInactiveCells) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  const int a = id(1, 1, 1), b = id(2, 2, 1), off = id(1, 3, 1);
  // The zone code is judged by its size without its sign: -1000 is within range and -1001 is not.
  setIbound(a, -1000);
  setIbound(b, -1001);
  setIbound(off, 0);
  cell(1, 3, 1).porosity = -1.0;  // an inactive cell is never tested
  EXPECT_EQ(check(true), (Records{{-3, -1, -1}, {22, b, -1}}));
  // Together with the next lines this puts the five active cells of layer 1 out of range. The
  // sixth is inactive and does not count, so the layer collapses to one record, 23.
  setIbound(a, 1001);
  setIbound(b, 1001);
  setIbound(id(1, 2, 1), 5000);
  setIbound(id(2, 1, 1), -2000);
  setIbound(id(2, 3, 1), 1001);
  EXPECT_EQ(check(true), (Records{{-3, -1, -1}, {23, 1, -1}}));
}

TEST_F(OtherModelCheckersTest, ModpathTopElevationWarnings) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  // The bottom of this cell stays at 10, above the new top, yet the zero top is the one thing
  // reported.
  cell(1, 1, 2).top = 1e-15;  // counts as zero here
  Records expected = {{-3, -1, -1}, {2, id(1, 1, 2), -1}, {-2, -1, -1}};
  EXPECT_EQ(check(), expected);
  layerType(1, 1);  // LPF reports a convertible layer as 3: the tops still count
  EXPECT_EQ(check(), expected);
  mfSimulation()->usesLpf = false;  // an unconfined BCF first layer: no top warnings at all
  EXPECT_EQ(check(), (Records{{-3, -1, -1}, {-1, -1, -1}, {-2, -1, -1}}));
}

TEST_F(OtherModelCheckersTest, ModpathEndpointsNeedNoParticlesButPathlinesDo) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  ASSERT_EQ(mpModflowParticles().GetNumParticles(), 0);
  EXPECT_EQ(count(check(), 20), 0);
  // Mode 0, set by modpath(), passes without particles; mode 2 needs them.
  mpGetOutputOptions()->mode = 2;
  EXPECT_EQ(count(check(), 20), 1);
}

TEST_F(OtherModelCheckersTest, ModpathWithoutRoomForALayerReportsOutOfMemoryAndTestsNothingMore) {
  ASSERT_NO_FATAL_FAILURE(modpath());
  // This porosity and the mode below are two errors a complete run would list, so a list holding
  // the header alone shows that testing stopped.
  cell(1, 1, 1).porosity = -1.0;
  mpGetOutputOptions()->mode = 1;  // no particles: an error when tested
  const std::string outOfMemory = utOutOfMemoryText("mpRunModpathCheck");
  bool scratchFailed = false;
  // Fail each allocation of the run in turn until the per-layer list is the one that fails.
  for (long n = 1; n < 400 && !scratchFailed; ++n) {
    // Messages of earlier rounds would otherwise satisfy asked() in this one.
    ui.messages.clear();
    mcErrorList list;
    failAllocationAfter(n);
    // Failures at other allocations may let the exception out; they are not the subject here, so
    // the loop just moves on to the next.
    try {
      mpRunModpathCheck(list, {1, 1, 0});
    } catch (const std::bad_alloc&) {
    }
    // Switched off before the strings and expectations below allocate memory of their own.
    failAllocationAfter(0);
    // Both conditions are needed: the message must have been shown, and the list must hold one
    // record, which the next line checks to be the header.
    scratchFailed = asked(outOfMemory) && list.count() == 1;
    if (scratchFailed) { EXPECT_EQ(list.records[0].code, -3); }
  }
  EXPECT_TRUE(scratchFailed);
}

}  // namespace
