// The source/sink mixing and chemical reaction readers on damaged copies of files the writers made,
// in both flavours and with the old-version questions answered either way. Any copy may be
// refused; none may crash a reader (the sanitizers of the test build watch).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/checker/TransportFiles.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/mt3d/files/ReactionFile.h"
#include "models/mt3d/files/SourceSinkFile.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

// Runs the same steps once per flavour: build a two-period, two-species model, export its mixing
// and reaction files, then import damaged copies while queued answers stand in for the user. The
// results of the imports are ignored, because a refusal is as good as a read. The fixture is torn
// down and set up by hand between flavours, so the second starts afresh.
class MutatedMixingReactionFilesTest : public TransportFilesFixture {};

TEST_F(MutatedMixingReactionFilesTest, DamagedCopiesAreReadOrRefused) {
  for (int flavour : {kMt3dms, kRt3d}) {
    mtSimulation().flavour = flavour;
    transportSimulation(3, 2, 2);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);
    mtSpecies() = speciesOf({{"m", true}, {"i", false}});
    // Recharge is switched on in both the package units and the grid data before the source/sink
    // record is initialized and exported.
    mfPackages().basic->iunit[mfIunitSlots().rch1] = 1;
    mfGetGridData()->rechargeInUse = true;
    ASSERT_EQ(mtInitializeSourceSink(), 1);
    mtSetCellPointSource(-1, 1, 2, 1, 2, {{1.0, 2.0}, {3.0, 4.0}}, kPointSourceSpecifiedConc);
    mtSetCellPointSource(0, 2, 3, 2, 2, {{5.0}, {6.0}}, kPointSourceWell);
    ASSERT_EQ(mtExportSourceSink(path("a.ssm")), 1);
    std::string reaction;
    if (flavour == kRt3d) {
      ASSERT_EQ(mtrtInitializeChemical(), 1);
      mtSimulation().rt3dReaction->sorptionType = 1;
      mtSimulation().rt3dReaction->solver = 0;
      mtSimulation().reactionModel = 10;
      mtReactionParameters() = {EMtReactionParameter("v", 1, 0.0), EMtReactionParameter("c", 0, 2.0)};
      ASSERT_EQ(mtExportChemical(path("a.rct")), 1);
    } else {
      ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
      mtSimulation().mt3dmsReaction->sorptionType = 6;
      mtSimulation().mt3dmsReaction->kineticReaction = 1;
      mtSimulation().mt3dmsReaction->specifyInitialPhase = 1;
      ASSERT_EQ(mtExportMt3dmsChemical(path("a.rct")), 1);
    }
    // Both files are read into memory first, since the loops below overwrite them.
    const std::string ssm = contents(path("a.ssm")), rct = contents(path("a.rct"));
    int answer = 0;
    for (const std::string& copy : damagedCopies(ssm)) {
      write("a.ssm", copy);
      // The counter rises by four per copy, so each copy queues OK, Cancel, OK, Cancel: 1 and 3
      // are odd, 2 and 4 even.
      for (int n = 0; n < 4; ++n) ui.queueAnswer(++answer % 2 ? IDOK : IDCANCEL);
      // A refused copy can leave no source/sink record, so one is made again before the next
      // import.
      if (!mtSimulation().sourceSink) mtInitializeSourceSink();
      mtImportSourceSink(path("a.ssm"));
    }
    for (const std::string& copy : damagedCopies(rct)) {
      write("a.rct", copy);
      for (int n = 0; n < 4; ++n) ui.queueAnswer(++answer % 2 ? IDYES : IDCANCEL);
      // As the counter moves in fours, the flag is false for one copy in three: 4 and 8 give true,
      // 12 gives false.
      if (flavour == kRt3d)
        mtImportRT3DChemical(path("a.rct"), answer % 3 != 0);
      else
        mtImportChemical(path("a.rct"));
    }
    TearDown();
    // Needed after the last flavour as well, because the framework calls TearDown() itself when
    // the test ends.
    SetUp();
  }
}

}  // namespace
