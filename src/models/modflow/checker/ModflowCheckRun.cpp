/*
 * Runs the MODFLOW checks one after another into a single record list and registers the run, build
 * and select callbacks. The simulation picks the flow check, the basic package's unit slots switch
 * the optional ones, and the position in the table fixes the order of the report's sections.
 */
#include "base/progress/Progress.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/checker/ModflowMessages.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using mfcheck = void (*)(mcErrorList&, mcCheckOptions);

bool packageOn(const mfbasicrec& basic, int slot) { return basic.iunit[slot] != 0; }

}  // namespace

int mfRunModflowCheck(mcErrorList& records, mcCheckOptions options) {
  if (!mcStartErrorList(records, 20, "mfRunModflowCheck")) return 0;
  const mfbasicrec* basic = mfPackages().basic.get();
  const EMfSimulation* sim = mfSimulation().get();
  // The record list has been restarted by now, so a run without a model also drops the earlier
  // results.
  if (!basic || !sim) return 0;
  EWaitCursor busy;
  busy.Begin();
  const mfiunitslots& slot = mfIunitSlots();
  // HUF is asked first and wins if both answer yes; BCF is the fallback when neither does.
  const mfcheck flow = sim->UsesHUF() ? mfiCheckHUF : sim->UsesLPF() ? mfiCheckLPF : mfiCheckBCF;
  const struct {
    bool on;
    mfcheck check;
  } order[] = {
      {true, mfiCheckBasic},
      {true, mfiCheckOutput},
      {true, flow},
      {packageOn(*basic, slot.rch1), mfiCheckRecharge},
      {packageOn(*basic, slot.evt1), mfiCheckET},
      {packageOn(*basic, slot.riv1), mfiCheckRiver},
      {packageOn(*basic, slot.str1), mfiCheckStream},
      {packageOn(*basic, slot.drn1), mfiCheckDrain},
      {packageOn(*basic, slot.ghb1), mfiCheckGHB},
      {packageOn(*basic, slot.chd1), mfiCheckCHD},
      {packageOn(*basic, slot.wel1), mfiCheckWell},
      {packageOn(*basic, slot.hfb1), mfiCheckBarrier},
      {!sim->parameters.empty(), mfiCheckParameters},
  };
  for (const auto& step : order) {
    // A list that could not grow takes nothing more: the run ends with what it holds.
    if (records.failed) break;
    if (step.on) step.check(records, options);
  }
  return records.count();
}

void mfInstallModflowChecker() {
  mcSetCheckCallbacks(1, {mfRunModflowCheck, mfBuildModflowCheck, mfSelectModflowCheckObjects});
}
