#include "app/borehole/TsimRun.h"

#include <filesystem>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/launch/ModelLauncher.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/GameasFiles.h"
#include "geom/borehole/tprogs/MarkovChainComputations.h"
#include "geom/borehole/tprogs/TprogsFiles.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/TprogsWizard.h"
#include "geom/borehole/tprogs/TsimResults.h"
#include "geom/grid/GridRecord.h"

namespace {

// Every file the three programs read or write in the run folder; a missing one is no error.
void deleteRunFiles() {
  const tprogsrec& tp = tpGetTprogs();
  std::error_code ignored;
  for (const char* name :
       {"gameas.dbg", "data.eas", "datatpz.eas", "gameas.par", "mcmod.dbg", "mcmod_tpxm.eas", "mcmod_tpym.eas",
        "mcmod_tpzm.eas", "mcmod_tpxyz.bgr", "mcmod_det.bgr", "mcmod.par", "tsim.dbg", "tsim.par"})
    std::filesystem::remove(tpRunFilePath(name), ignored);
  if (tp.realizations == 1) {
    std::filesystem::remove(tpRunFilePath("tsim.bgr"), ignored);
    return;
  }
  for (int k = 1; k <= tp.realizations; ++k)
    std::filesystem::remove(tpRunFilePath("tsim.bgr" + std::to_string(k)), ignored);
}

// The vertical chain fitted to a measured lag needs GAMEAS's transition probabilities first.
bool measureVerticalChain() {
  const markovchainrec& vertical = tpGetTprogs().vertical;
  if (!tpWriteGameasData(vertical.lagSpacing) || !tpWriteGameasPar(vertical.lagSpacing, tpLagCount(vertical)))
    return false;
  RunModel(MODEL_GAMEAS, false);
  return true;
}

enum class Step { Continue, Stop, CleanUp };

// The borehole data TSIM conditions its realizations on: one point per borehole on a grid of one
// layer, else samples down every interval.
Step writeConditioningData(bool oneLayer) {
  const tprogsrec& tp = tpGetTprogs();
  if (!bhGetBoreholeList()) return Step::Continue;
  if (!tp.runOk) return Step::CleanUp;
  const bool written =
      oneLayer && tp.tsimOption == 0 ? tpWriteGameasColumnData() : tpWriteGameasData(tp.vertical.lagSpacing);
  return written ? Step::Continue : Step::Stop;
}

// Steps up to the programs' runs; Stop leaves the written files in place.
Step runPrograms() {
  tprogsrec& tp = tpGetTprogs();
  if (!tpDoTsimOptions()) return Step::CleanUp;
  setProjectModifiedFlags(PM_DATA, 1);
  const bool oneLayer = ge3DGrid().countZ < 2;
  if (bhGetBoreholeList() && oneLayer && tp.tsimOption == 0 && tp.runOk) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      std::string("The 3D grid has only one layer.  Each borehole will be simplified") +
                          " to a single point representing the predominant material" + " on the borehole.",
                      &ok);
    if (!ok) return Step::Stop;
  }
  if (tp.vertical.mcmodOption == TP_MODE_RATIO && !measureVerticalChain()) return Step::Stop;
  const Step data = writeConditioningData(oneLayer);
  if (data != Step::Continue) return data;
  if (!tp.runOk) return Step::CleanUp;
  double zTop = 0.0, zBottom = 0.0;
  tpWriteMcmodPar();
  tpWriteTsimPar(zTop, zBottom);
  RunModel(MODEL_MCMOD, false);
  if (tp.runOk) tpReadTsimResults(zTop, zBottom);
  return Step::CleanUp;
}

}  // namespace

void tpRunTsim() {
  EWaitCursor busy;
  busy.Begin();
  tpGetTprogs().runOk = 1;
  if (ge3DGrid().cells.empty()) {
    utMessage(MSG_WARNING, "A 3-D grid must exist to generate simulations");
    return;
  }
  if (runPrograms() == Step::CleanUp) deleteRunFiles();
}
