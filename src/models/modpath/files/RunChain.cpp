#include "models/modpath/files/RunChain.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "base/progress/PathlineProgress.h"
#include "data/tools/SolutionQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/PathlineImport.h"
#include "models/modpath/files/ResponseFile.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"
#include "platform/UserInterface.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The current solution is the one of the 3D grid's active dataset; a dataset outside any solution
// folder leaves MODPATH to the heads its name file names.
bool currentSolutionIsModflow() {
  const functionrec* active = ge3DGrid().scalarData.GetActive(false);
  return !active || !fnIsSolutionFunction(active) || fnIsModflowSolutionFunction(active);
}

void showListing(int setIndex) {
  std::string base, listing;
  mpGetBaseFileName(base, setIndex);
  std::ifstream in(mpGetFileName(listing, kMpListing, 1, base));
  if (!in) {
    utMessage(MSG_WARNING, "MODPATH had errors.  Could not open the error file.");
    mpSetRunning(false);
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  utShowErrorList(text.str(), "MODPATH Errors", "MODPATH had problems generating pathlines.  The output file is shown below.");
}

// A set the display would have MODPATH track: visible, with particles, pathlines out of date.
bool needsRun(EParticles& particles, int index) {
  return particles.GetNumSetParticles(index) > 0 && !particles.ArePathlinesCurrent(index) &&
         particles.IsSetVisible(index);
}

// The display starts the runs once per need: one call queued at a time, and none after a chain that
// failed until Recompute Pathlines asks again, so a missing program or a failing model is told once.
bool displayRunQueued = false;
bool displayRunsHeld = false;

// Under a specified file name every set's MODPATH files are the same files, holding the set written
// last: each set's are written just before its own run.
bool setsShareFiles() {
  const mpParticleOptions* options = mpGetParticleOptions();
  return options && options->filesLocation == 1;
}

// The files of set i, written as the active set; the active set stays the one it was.
bool writeSetFiles(EParticles& particles, int i) {
  const int active = particles.GetActiveSet();
  particles.SetActiveSet(i, false);
  const bool written = mpWriteModpathFiles() == 1;
  particles.SetActiveSet(active, false);
  return written;
}

std::function<bool(const mpRunResult&)>& runEndObserver() {
  static std::function<bool(const mpRunResult&)> observer;
  return observer;
}

}  // namespace

void mpSetRunEndObserver(std::function<bool(const mpRunResult& result)> observer) {
  runEndObserver() = std::move(observer);
}

void mpOnModpathFinished(std::unique_ptr<mpRunResult> result) {
  mpSetRunning(false);
  gnShowPathlineStatus(-1);
  if (runEndObserver() && runEndObserver()(*result)) return;
  if (!result->success) {
    displayRunsHeld = true;
    // A program that never started wrote no listing: what the user needs is why it did not start.
    if (!result->startFailure.empty())
      utMessage(MSG_ERROR, result->startFailure);
    else
      showListing(result->setIndex);
    return;
  }
  EParticles& particles = mpModflowParticles();
  mpImportPathlines(result->baseFileName, result->setIndex);
  if (!particles.ArePathlinesCurrent(result->setIndex)) displayRunsHeld = true;  // nothing came of the run
  int next = result->setIndex + 1;
  if (setsShareFiles()) {
    while (next < particles.GetNumSets() && !needsRun(particles, next)) ++next;
    if (next < particles.GetNumSets() && !writeSetFiles(particles, next)) {
      displayRunsHeld = true;
      next = particles.GetNumSets();
    }
  }
  if (next < particles.GetNumSets() && mpRunModpath(next)) return;
  if (!particles.NoPathlinesCurrent()) drRequestRedraw(0);
}

void mpRecomputePathlines() {
  EParticles& particles = mpModflowParticles();
  if (mpIsRunning() || particles.GetNumParticles() == 0) return;
  if (!currentSolutionIsModflow()) {
    // A highlighted prompt, not a plain status text: it tells why the sets show no pathlines.
    userInterface().setStatusBarMessage(
        "Pathlines not computed because current solution is not a MODFLOW solution.", 1);
    return;
  }
  const int active = particles.GetActiveSet();
  bool written = false;
  for (int i = 0; i < particles.GetNumSets(); ++i) {
    if (!needsRun(particles, i)) continue;
    particles.SetActiveSet(i, false);
    written = mpWriteModpathFiles() == 1 || written;
    // The first set's files are the ones its run needs; the chain writes each next set's in turn.
    if (setsShareFiles()) break;
  }
  particles.SetActiveSet(active, false);
  // A chain that does not get going leaves the sets as they were: the display asks no more.
  if (!written || mpRunModpath(0) == 0 || !mpIsRunning()) displayRunsHeld = true;
}

void mpRecomputePathlinesCommand() {
  displayRunsHeld = false;
  mpModflowParticles().InvalidateAllPathlines();
  mpRecomputePathlines();
  drRequestRedraw(0);
}

bool mpRecomputePathlinesFromDisplay() {
  EParticles& particles = mpModflowParticles();
  // Without the program the sets show their starting points; the command tells what is missing.
  if (displayRunsHeld || mpIsRunning() || !mpModpathExecutableFound()) return false;
  bool needed = false;
  for (int i = 0; i < particles.GetNumSets() && !needed; ++i) needed = needsRun(particles, i);
  if (!needed) return false;
  if (!displayRunQueued) {
    displayRunQueued = true;
    ouPostToGuiThread([] {
      displayRunQueued = false;
      mpRecomputePathlines();
    });
  }
  return true;
}
