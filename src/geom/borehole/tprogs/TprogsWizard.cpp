/*
 * Drives the set-up of a simulation through four steps whose dialogs are installed from outside.
 * tpRunWizard raises wizardActive and loops over the step commands; these go through runStep,
 * which opens the dialog and hands back the number of the next step. A command called with no
 * wizard running and no finished simulation goes the other way: runStep starts the wizard at that
 * step. Progress and results are shared through the one record of tpGetTprogs.
 */
#include "geom/borehole/tprogs/TprogsWizard.h"

#include <cmath>
#include <map>

#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/GameasFiles.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridRecord.h"

namespace {

tpStepDialogs& stepDialogs() {
  static tpStepDialogs dialogs;
  return dialogs;
}

// Runs the step's dialog when the wizard runs or is finished; otherwise the wizard starts there.
int runStep(int step, const std::function<int()>& dialog) {
  const tprogsrec& tp = tpGetTprogs();
  // tpRunWizard sets wizardActive before it calls a step command, so the nested call passes this
  // test and reaches the dialog; without the flag the two functions would call each other without
  // end.
  if (!tp.wizardActive && !tp.exists) {
    tpRunWizard(step);
    return 0;
  }
  const int next = dialog ? dialog() : 0;
  if (next != 0 && stepDialogs().markModified) stepDialogs().markModified();
  return next;
}

int chainStep(int direction, int step) {
  tpGetTprogs().editDirection = direction;
  const auto& chain = stepDialogs().chain;
  return runStep(step, chain ? std::function<int()>([&chain, direction] { return chain(direction); }) : nullptr);
}

int runStepCommand(int step) {
  switch (step) {
    case 1:
      return tpDoOptions();
    case 2:
      return tpDoVerticalChains();
    case 3:
      return tpDoStrikeChains();
    case 4:
      return tpDoDipChains();
    default:
      return 0;
  }
}

}  // namespace

void tpSetStepDialogs(tpStepDialogs dialogs) { stepDialogs() = std::move(dialogs); }

void tpGatherMaterials() {
  tprogsrec& tp = tpGetTprogs();
  tp.materials.clear();
  std::map<int, double> totals;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    if (!tpBoreholeTakesPart(b)) continue;
    for (const contactrec* c = b->contacts; c && c->below; c = c->below) {
      tp.materials.insert(c->hguId);
      totals[c->hguId] += c->z - c->below->z;
    }
  }
  double best = 0.0;
  for (const auto& [id, total] : totals) {
    // Equal totals are recognised within a relative 2^-52, and the map runs in ascending id order,
    // so a later, higher id replaces the earlier one: totals of 12.0 for ids 3 and 7 give 7.
    if (total > best || std::fabs(total - best) <= std::fabs(total + best) * 0x1p-52) {
      tp.background = id;
      best = total;
    }
  }
}

void tpNewSimulation() {
  tprogsrec& tp = tpGetTprogs();
  if (tp.exists) {
    bool erase = false;
    utMessageOkCancel(MSG_WARNING, "Erase existing TPROGS simulation?", &erase);
    if (!erase) return;
  }
  const gridrec& grid = ge3DGrid();
  if (!grid.exists())
    utMessage(MSG_WARNING, std::string("Since a 3D grid doesn't exist, all the boreholes in the model") +
                               " will be used in this simulation");
  // Deleting resets the materials and the run settings, so the azimuth and the materials have to
  // be filled in after it.
  tpDeleteSimulation();
  tpMakeTempFolder();
  if (grid.exists() && grid.rotation != 0.0) tp.azimuth = -grid.rotation;
  tpGatherMaterials();
  tpRunWizard(1);
}

void tpRunWizard(int firstStep) {
  tprogsrec& tp = tpGetTprogs();
  tp.wizardActive = 1;
  int step = firstStep;
  while (step >= 1 && step <= 4) {
    const int next = runStepCommand(step);
    // Back and Cancel do not count as progress, and the stage never drops here: Back from step 3
    // returns 2 and wizardStage stays 2.
    if (next == step + 1 && tp.wizardStage < step) tp.wizardStage = step;
    step = next;
  }
  if (step == 5) {
    tp.wizardStage = 5;
    tp.exists = 1;
  }
  tp.wizardActive = 0;
}

int tpDoOptions() {
  const tprogsrec& tp = tpGetTprogs();
  if (bhGetBoreholeList()) {
    if (tp.MaterialCount() > kTpMaxMaterials) {
      utMessage(MSG_WARNING, "Must condense borehole data to five or fewer materials.");
      return 0;
    }
    if (tp.MaterialCount() <= 1) {
      utMessage(MSG_WARNING, "Only one material found within the grid boundaries.");
      return 0;
    }
  }
  return runStep(1, stepDialogs().options);
}

int tpDoVerticalChains() { return chainStep(TP_VERTICAL, 2); }
int tpDoStrikeChains() { return chainStep(TP_STRIKE, 3); }
int tpDoDipChains() { return chainStep(TP_DIP, 4); }
bool tpDoTsimOptions() { return stepDialogs().tsimOptions && stepDialogs().tsimOptions(); }
