/*
 * Runs MODPATH once per MODFLOW solution of a folder and turns the collected endpoints into
 * capture probabilities. One record, held by current(), carries the state between runs, and its
 * existence is what marks an analysis as running. advance() starts a run and returns to the
 * program; the end of that run arrives in onRunEnd, which stores the endpoints through
 * fnCaptureZoneRunDone and so reaches advance() again. When no solution is left,
 * fnCaptureZoneProbability writes the datasets. Completed and failed analyses alike end in
 * fnCaptureZoneFinish, which destroys the record.
 */
#include "models/modpath/capture/CaptureZoneAnalysis.h"

#include <cmath>
#include <memory>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/RiskFolders.h"
#include "data/tools/RunWeights.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modpath/capture/CaptureZoneProbability.h"
#include "models/modpath/data/CellParticles.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/EndpointCells.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/ModpathRun.h"
#include "models/modpath/files/ResponseFile.h"
#include "models/modpath/files/RunChain.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kWellType = 3;
constexpr const char* kModflowModel = "MODFLOW";

// State that must outlive the call that starts the analysis, since the runs end later. The busy
// cursor and the progress display are members so that they last exactly as long as the record.
struct capturezonerec {
  ETreeItem* folder = nullptr;
  std::vector<ETreeItem*> solutions;
  mpEndpointRuns runs;
  std::vector<double> weights;
  // advance() increments before it reads, so -1 makes the first call take solution 0.
  int runIndex = -1;
  int savedParticleSet = -1;
  int particleSet = -1;
  bool individualWells = true;
  bool weightRuns = false;
  ParticlePlacement placement;
  bool onWaterTable = false;
  bool maxProb2dWanted = true, anyPointWanted = true;
  EWaitCursor busy;
  EProgress progress;
};

std::unique_ptr<capturezonerec>& current() {
  static std::unique_ptr<capturezonerec> record;
  return record;
}

// Example: cell counts 2, 2, 2 give 8 particles within a cell; face counts 3, 3 give 9 in the
// other modes.
int particlesPerCell(const ParticlePlacement& p) {
  return p.mode == kWithinCell ? p.cellCounts[0] * p.cellCounts[1] * p.cellCounts[2]
                               : p.faceCounts[0] * p.faceCounts[1];
}

// Within cells every cell of IBOUND other than 0; on the water table every cell of the first layer.
std::vector<gridcellrec*> startCells(bool onWaterTable) {
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  std::vector<gridcellrec*> cells;
  for (gridcellrec* c : ge3DGrid().cells) {
    // Cell ids are 1-based, so id 1 reads ibound[0]; an id beyond the vector is left out. Negative
    // IBOUND values, the constant-head cells, are taken too.
    const bool take = onWaterTable ? c->k() == 1 : c->id() >= 1 && c->id() <= ibound.size() && ibound[c->id() - 1] != 0;
    if (take) cells.push_back(c);
  }
  return cells;
}

void generateParticles(const capturezonerec& r) {
  mpParticleDistribution d;
  d.distribution = r.placement.mode;
  // The within-cell counts fill slots 0 to 2 and the face counts slots 13 and 14.
  // particlesPerCell() works from the same placement, so a change to one must be matched in the
  // other.
  d.SetCounts({r.placement.cellCounts[0], r.placement.cellCounts[1], r.placement.cellCounts[2], 0, 0, 0, 0, 0, 0, 0,
               0, 0, 0, r.placement.faceCounts[0], r.placement.faceCounts[1]});
  mpGenerateCellParticles(d.distribution, d.Counts(), startCells(r.onWaterTable));
}

void weighRuns(capturezonerec& r, double factor) {
  std::vector<double> sswr;
  for (const ETreeItem* s : r.solutions) {
    const solutionrec* record = fnGetSolutionRecord(s);
    sswr.push_back(record ? record->sswr : 0.0);
  }
  const RunWeighting weighting = fnComputeRunWeights(sswr, factor);
  r.weights = weighting.weights;
  // Written before the first run starts, so a run that fails later does not prevent the report.
  fnWriteWeightingReport(fnWeightingReportPath(daGetProjectPath()), sswr, weighting);
}

// Starts the next run, or makes the probabilities after the last.
void advance() {
  capturezonerec& r = *current();
  EParticles& particles = mpModflowParticles();
  while (++r.runIndex < static_cast<int>(r.solutions.size())) {
    const solutionrec* solution = fnGetSolutionRecord(r.solutions[static_cast<std::size_t>(r.runIndex)]);
    if (!solution) continue;
    mpSetSolutionHeadsFile(solution->filePath);
    // The program stays usable between runs, so the active set may have changed since the last one
    // and is set again each time.
    particles.SetActiveSet(r.particleSet, false);
    particles.InvalidatePathlines(r.particleSet);
    // A started run leaves the loop here, and onRunEnd brings control back. If the files or the
    // start fail, the whole analysis ends without datasets.
    if (mpWriteModpathFiles() == 1 && mpRunModpath(r.particleSet) == 1) return;
    fnCaptureZoneFinish();
    return;
  }
  // This call ends the analysis and destroys the record, so r must not be used after it.
  fnCaptureZoneProbability();
}

// Packs j into the high 16 bits and i into the low ones: j 2 and i 5 give 131072 + 5 = 131077.
// Cells above one another share a value, and an index without a cell keeps -1. An i of 65536 or
// more would spill into j.
std::vector<int> columnsOfCells(std::size_t n) {
  std::vector<int> columns(n, -1);
  for (const gridcellrec* c : ge3DGrid().cells)
    if (c->id() >= 1 && c->id() <= n) columns[c->id() - 1] = (c->j() << 16) + c->i();
  return columns;
}

// Targets are the wells by name and cell, or the zone codes of the cells. Without model data the
// well lists stay empty.
std::vector<mpCaptureTarget> targets(bool individualWells) {
  if (!individualWells) {
    std::vector<std::int32_t> codes;
    mpGetZoneCodes(codes);
    return mpZoneCodeTargets(codes);
  }
  std::vector<std::string> names;
  std::vector<int> cells;
  if (const EMfModelData* data = mfModelData().get()) {
    data->GetBcCellIds(kWellType, &cells);
    data->GetBcNames(kWellType, &names);
  }
  return mpWellTargets(names, cells);
}

// Writes one step at time 1.0. Without a folder the dataset goes under the 3D grid root.
void writeDataSet(const mpCaptureZoneDataSet& d, const std::vector<unsigned char>& active, ETreeItem* folder) {
  EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
  if (!grid) return;
  EDataSetList::ScalarSteps steps;
  steps.name = d.name;
  steps.refTime = DATASET_NONE;
  steps.values = {d.values};
  steps.flags = {active};
  steps.times = {1.0};
  steps.minima = {d.minimum};
  steps.maxima = {d.maximum};
  steps.nc = static_cast<int>(active.size());
  EDataSetNodePool pool;
  fnNewFunctionToScalarList(&grid->GetScalarDataSetList(), MK_GRID3D, steps,
                            folder ? folder : ptGetModuleRoot(MK_GRID3D), pool.Make(false), nullptr);
}

bool onRunEnd(const mpRunResult& result) {
  // The set index tells the analysis's own runs from others that end meanwhile; the null test must
  // come first.
  if (!current() || result.setIndex != current()->particleSet) return false;
  if (!result.success) {
    fnCaptureZoneFinish();
    return false;  // MODPATH's own error follows
  }
  // This may finish the analysis, so current() can be null afterwards.
  fnCaptureZoneRunDone(result.baseFileName);
  return true;
}

}  // namespace

bool fnCaptureZoneRunning() { return current() != nullptr; }

// A request made while an analysis runs is ignored. The particles are generated once and serve
// every run. A duration of zero or less leaves the tracking time as it is.
void fnCaptureZoneAnalysis(const CaptureZoneRequest& request) {
  if (current()) return;
  current() = std::make_unique<capturezonerec>();
  capturezonerec& r = *current();
  r.busy.Begin();
  r.progress.Begin("Computing capture zones...", 0.01);
  r.folder = request.folder;
  r.individualWells = request.individualWells;
  r.weightRuns = request.weightRuns;
  r.placement = request.placement;
  r.onWaterTable = request.waterTable;
  EParticles& particles = mpModflowParticles();
  r.savedParticleSet = particles.GetActiveSet();
  particles.NewSet(false, true);
  // The new set is the last one: with 3 sets before, there are now 4 and its index is 3.
  r.particleSet = particles.GetNumSets() - 1;
  particles.SetDirection(0, r.particleSet);
  // The response file takes its stop time from the active set, which is the analysis set here.
  if (request.duration > std::fabs(request.duration) * 2.220446049250313e-16) mpSetTrackingDuration(request.duration);
  mpSetWeakSinkOption(request.weakSinkOption, request.fraction);
  generateParticles(r);
  std::vector<std::string> names;
  ptGetSolutionTypeNames(r.folder, kModflowModel, names, r.solutions);
  if (r.solutions.empty()) {
    // Ends the analysis before the message opens, so the record with its busy cursor is gone by
    // then; r is no longer valid.
    fnCaptureZoneFinish();
    utMessage(MSG_WARNING, RISK_NOTHING_TEXT);
    return;
  }
  if (r.weightRuns) weighRuns(r, request.weightingFactor);
  advance();
}

// Needs a running analysis, since the record is used without a test; onRunEnd makes sure of it.
void fnCaptureZoneRunDone(const std::string& outputFile) {
  capturezonerec& r = *current();
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  // An unreadable file still adds a run, an empty one, and pairs read before the failure are
  // dropped.
  if (!mpReadEndpointCells(outputFile, pairs, r.individualWells)) pairs.clear();
  r.runs.push_back(std::move(pairs));
  // The extra 1 keeps a share for the probabilities: with 4 solutions the first run gives 1/5 and
  // the last 4/5.
  r.progress.Update(static_cast<double>(r.runIndex + 1) / static_cast<double>(r.solutions.size() + 1));
  advance();
}

void fnCaptureZoneProbability() {
  capturezonerec& r = *current();
  mpCaptureZoneInput in;
  in.active = fnGetFolderActiveCells(r.folder);
  in.runs = r.runs;
  in.targets = targets(r.individualWells);
  in.weights = r.weights;
  in.weightRuns = r.weightRuns;
  in.particlesPerCell = particlesPerCell(r.placement);
  // Sized from the active flags, which have one entry per grid cell, so both are indexed by cell
  // id less 1.
  in.columnOf = columnsOfCells(in.active.size());
  in.withinCells = !r.onWaterTable;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  in.numLayers = nk;
  in.individualWells = r.individualWells;
  in.anyPointWanted = r.anyPointWanted;
  in.maxProb2dWanted = r.maxProb2dWanted;
  for (const mpCaptureZoneDataSet& d : mpComputeCaptureZoneProbability(in)) writeDataSet(d, in.active, r.folder);
  fnRefreshActiveFunction(false, MK_GRID3D);
  if (const auto& redraw = fnGetDataSetItemServices().requestRedraw) redraw();
  fnCaptureZoneFinish();
}

// Does nothing without an analysis, so a second call is harmless.
void fnCaptureZoneFinish() {
  if (!current()) return;
  mpSetSolutionHeadsFile("");
  EParticles& particles = mpModflowParticles();
  const int saved = current()->savedParticleSet;
  particles.DeleteSet(current()->particleSet);
  // The analysis set was added behind the saved one, so deleting it does not shift the saved
  // index. If sets were removed meanwhile and that index no longer exists, no set is made active;
  // a saved -1 passes the test unchanged.
  particles.SetActiveSet(saved < particles.GetNumSets() ? saved : -1, false);
  current().reset();
}

// Joins the flags of all the datasets: a cell stays 1 once one of them has it active. A folder
// without MODFLOW solutions gives all zeros.
std::vector<unsigned char> fnGetFolderActiveCells(const ETreeItem* folder) {
  std::vector<unsigned char> active(ge3DGrid().cells.size(), 0);
  std::vector<std::string> names;
  std::vector<ETreeItem*> solutions;
  ptGetSolutionTypeNames(folder, kModflowModel, names, solutions);
  for (const ETreeItem* s : solutions)
    for (ETreeItemFunc* node : fnGetSolutionFunctions(s)) {
      functionrec* d = node->GetDataSet();
      std::vector<float> values;
      std::vector<unsigned char> flags;
      if (!d || !d->GetScalarValues(0, values, flags) || values.empty()) continue;
      // A dataset without flags counts as active everywhere; with flags, cells beyond their end
      // are not set.
      for (std::size_t c = 0; c < active.size(); ++c)
        if (flags.empty() || (c < flags.size() && flags[c])) active[c] = 1;
    }
  return active;
}

// From here on MODPATH run ends reach onRunEnd, which turns away those outside an analysis.
void mpInstallCaptureZoneAnalysis() {
  fnSetCaptureZoneAnalysis(fnCaptureZoneAnalysis);
  mpSetRunEndObserver(onRunEnd);
}
