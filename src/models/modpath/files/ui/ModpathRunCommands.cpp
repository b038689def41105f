#include "models/modpath/files/ui/ModpathRunCommands.h"

#include <memory>
#include <string>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/ModpathRun.h"
#include "models/modpath/files/RunChain.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum { CMD_RECOMPUTE_PATHLINES = 37802 };

}  // namespace

void mpInstallModpathRuns() {
  lnSetRunInputSource(MODEL_MODPATH, [] {
    ModelRunInput input;
    mpGetFileName(input.inputFile, kMpResponse, 1, "");
    return input;
  });
  // The run ends on the launcher's thread; the particle sets are touched on the user-interface
  // thread only.
  mpSetRunFinishedHandler([](std::unique_ptr<mpRunResult> result) {
    std::shared_ptr<mpRunResult> shared(std::move(result));
    ouRunInGuiThread([shared] { mpOnModpathFinished(std::make_unique<mpRunResult>(*shared)); });
  });
  cmSetCommandHandler(CMD_RECOMPUTE_PATHLINES, mpRecomputePathlinesCommand);
  mpSetModflowPathlineRecompute(mpRecomputePathlinesFromDisplay);
  // The pathlines follow the flows of the solution: a new one has the display track the sets anew.
  mfSetSolutionReadFollower([] { mpModflowParticles().InvalidateAllPathlines(); });
  mfSetCcfChangeFollower([] { mpModflowParticles().InvalidateAllPathlines(); });
  // Pathlines are computed only for particles that there are.
  cmSetEnableRule(CMD_RECOMPUTE_PATHLINES,
                  [] { return mpModpathDataExists() && mpModflowParticles().GetNumParticles() > 0; });
}
