/*
 * Connects the particle-set commands to the containers, the sets dialog and the report and export
 * functions. mpInstallParticleSetCommands registers the handlers, and from then on the menus and
 * callbacks lead here. Editing goes through EParticles::EditSets, which gathers the simulation's
 * times, runs the dialog on a copy and applies the result only when it is accepted.
 */
#include "models/modpath/particles/ui/ParticleSetCommands.h"

#include <vector>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "models/modpath/particles/Particles.h"
#include "models/modpath/particles/ui/CDlgParticleSets.h"
#include "models/modpath/particles/ui/PathlineReportView.h"
#include "models/times/SimulatorTimes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_NEW_PARTICLE_SET = 38392, CMD_VIEW_PATHLINE_REPORT = 38486, CMD_FEMWATER_PARTICLE_SETS = 37748,
  CMD_FEMWATER_PATHLINES_TO_ARCS = 37823,
};
constexpr unsigned kDisplayModifiedFlags = 1855;

// The cast is valid only because the tree was asked for TI_PARTSET nodes alone. Nodes without a
// set are passed over, so the list holds no null pointers.
std::vector<const EParticleSet*> selectedSets() {
  std::vector<ETreeItem*> nodes;
  ptGetSelectedItemsOfKind(nodes, TI_PARTSET);
  std::vector<const EParticleSet*> sets;
  for (ETreeItem* node : nodes)
    if (const EParticleSet* s = static_cast<ETreeItemPartSet*>(node)->Set()) sets.push_back(s);
  return sets;
}

void editFemwaterSets() {
  EParticles& container = mpFemwaterParticles();
  // A cancelled dialog leaves the display flag untouched.
  if (container.EditSets()) container.SetDisplayDirty(true);
}

}  // namespace

// The flow simulation's times as the dialog shows them: hidden for a steady run; the backward start
// is the last output time.
ParticleSetsDialogArgs mpParticleSetsDialogArgs(unsigned char kind) {
  const bool modflow = kind == kContainerModflow;
  ParticleSetsDialogArgs args;
  std::vector<double> times;
  if (modflow) {
    args.hideStartTime = !mfSimulationIsTransient();
    args.useDates = mfGetReferenceTime(args.referenceDate);
    mfGetOutputTimes(times);
  } else {
    args.hideStartTime = !femwaterIsTransient();
    args.useDates = femwaterGetReferenceTime(args.referenceDate);
    femwaterGetOutputTimes(times);
  }
  // Without output times the backward start keeps its default of 0; returning here also keeps
  // back() off an empty list.
  if (times.empty()) return args;
  args.defaultBackwardStart = times.back();
  // MODFLOW gives its output times as dates when it has a reference date.
  if (modflow && args.useDates) {
    EDate last;
    // With days as the unit, a reference date of day 1000 and a last output on day 1365 give a
    // backward start of 365.
    last.days = times.back();
    fnTimeBetweenDates(args.referenceDate, last, args.defaultBackwardStart, gnGetCurrentUnits(nullptr));
  }
  return args;
}

double mpModflowBackwardStart() { return mpParticleSetsDialogArgs(kContainerModflow).defaultBackwardStart; }

void mpNewParticleSet() {
  mpModflowParticles().NewSet(true, true);
  setProjectModifiedFlags(kDisplayModifiedFlags, 1);
  drRequestRedraw(0);
}

bool EParticles::EditSets() {
  CDlgParticleSets dialog(*this, mpParticleSetsDialogArgs(kind));
  // Any result but 1 drops the dialog with its copy, and the container stays as it was.
  if (dialog.DoModal() != 1) return false;
  utWaitCursor(1);
  ApplyEditedSets(dialog.Sets(), dialog.ActiveRow());
  utWaitCursor(0);
  return true;
}

void mpInstallParticleSetCommands() {
  mpSetParticleSetsEditor([](EParticles& container) { return container.EditSets(); });
  // The export works on a list, so the one set is wrapped in a list of its own.
  mpSetParticleSetExport([](const std::string& name, EParticleSet& set) { mpExportParticleSets(name, {&set}); });
  cmSetCommandHandler(CMD_NEW_PARTICLE_SET, mpNewParticleSet);
  cmSetCommandHandler(CMD_VIEW_PATHLINE_REPORT, [] { mpViewPathlineReport(selectedSets()); });
  cmSetCommandHandler(CMD_FEMWATER_PARTICLE_SETS, editFemwaterSets);
  cmSetEnableRule(CMD_FEMWATER_PARTICLE_SETS, femwaterExists);
  cmSetCommandHandler(CMD_FEMWATER_PATHLINES_TO_ARCS, [] {
    // The project is marked as changed only when the conversion reports success.
    if (mpFemwaterParticles().PathlinesToArcs(nullptr)) setProjectModifiedFlags(PM_DATA, 1);
  });
  cmSetEnableRule(CMD_FEMWATER_PATHLINES_TO_ARCS, [] { return mpFemwaterParticles().GetNumSets() > 0; });
}
