/*
 * Keeps the program-wide MODPATH records beside the MODFLOW simulation, fills them from
 * mpDefaults() and hands them out as raw pointers. mpNewSimulation makes the records one after
 * another and sets the flags once that has worked; mpDeleteSimulation drops them together with the
 * import's files, the particle sets and the capture zones. Four records are owned here, while the
 * layer data are handed on through mpSetLayerData. A pointer from a getter goes stale as soon as
 * its record is initialized again or deleted, so it has to be fetched anew after either.
 */
#include "models/modpath/data/ModpathData.h"

#include <new>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridModels.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/data/ModpathDefaults.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"
#include "models/mt3d/TransportCellStore.h"

namespace {

std::unique_ptr<mpFileData> fileData;
std::unique_ptr<mpGeneralOptions> generalOptions;
std::unique_ptr<mpOutputOptions> outputOptions;
std::unique_ptr<mpParticleOptions> particleOptions;
// Changed by mpNewSimulation and mpDeleteSimulation only; the single initialize and delete
// functions leave it as it is.
bool dataExists = false;
bool ownsTracking = false;
std::vector<mpExternalFile> externalFiles;

// Runs fill on a new record that replaces the old one; 0 after an out-of-memory report.
template <typename T, typename Fill>
int initialize(std::unique_ptr<T>& record, const char* routine, Fill fill) {
  try {
    // The new record is filled completely before it takes the old one's place, so running out of
    // memory on the way leaves the old record untouched.
    auto made = std::make_unique<T>();
    fill(*made);
    record = std::move(made);
    return 1;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return 0;
  }
}

// At least one period also makes n - 1 a valid period index in mpiInitializeGeneralOptions.
bool hasStressPeriodTable() { return mfModelData() && mfModelData()->GetNumStressPeriods() > 0; }

void deleteRecords() {
  mpiDeleteFileData();
  mpiDeleteGeneralOptions();
  mpiDeleteLayerData();
  mpiDeleteOutputOptions();
  mpiDeleteParticleOptions();
}

}  // namespace

mpFileData* mpGetFileData() { return fileData.get(); }
mpGeneralOptions* mpGetGeneralOptions() { return generalOptions.get(); }
mpOutputOptions* mpGetOutputOptions() { return outputOptions.get(); }
mpParticleOptions* mpGetParticleOptions() { return particleOptions.get(); }

int mpiInitializeFileData() {
  return initialize(fileData, "mpiInitializeFileData", [](mpFileData& f) {
    const mpDefaultValues& d = mpDefaults();
    f.mainUnit = d.mainUnit, f.locationsUnit = d.locationsUnit, f.timeUnit = d.timeUnit, f.cbfUnit = d.cbfUnit;
    f.endpointUnit = d.endpointUnit, f.pathlineUnit = d.pathlineUnit, f.timeSeriesUnit = d.timeSeriesUnit;
    f.listUnit = d.listUnit;
    f.title = kModpathTitle;
  });
}

int mpiInitializeGeneralOptions() {
  if (!hasStressPeriodTable()) return 0;
  return initialize(generalOptions, "mpiInitializeGeneralOptions", [](mpGeneralOptions& g) {
    const EMfModelData& data = *mfModelData();
    const int n = data.GetNumStressPeriods();
    double total = 0.0;
    // Period() counts from 0, while the period and step numbers stored below count from 1. Lengths
    // 10, 20 and 30 with 5 steps in the last period give total 60, end period 3 and end step 5.
    // The reference is then period 3, step 5, fraction 1, time 60 for backward tracking, and
    // period 1, step 1, fraction 0, time 0 for forward.
    for (int i = 0; i < n; ++i) total += data.Period(i)->length;
    const int lastSteps = data.Period(n - 1)->numTimeSteps;
    const mpDefaultValues& d = mpDefaults();
    g.maxSize = d.maxSize;
    g.backward = d.backward;
    g.beginPeriod = 1, g.beginStep = 1, g.endPeriod = n, g.endStep = lastSteps;
    // Backward tracking starts from the end of the simulation.
    if (g.backward == 1)
      g.refPeriod = n, g.refStep = lastSteps, g.refFraction = 1.0, g.refTime = total;
    else
      g.refPeriod = 1, g.refStep = 1, g.refFraction = 0.0, g.refTime = 0.0;
    g.maxTrackingTime = total;
    g.stopAtTime = d.stopAtTime;
    g.computeBudgets = d.computeBudgets;
    g.budgetTolerance = d.budgetTolerance;
  });
}

int mpiInitializeLayerData() {
  try {
    int ni = 0, nj = 0, nk = 0;
    ge3DGrid().GetDimensions(&ni, &nj, &nk);
    auto made = std::make_unique<mpLayerData>();
    made->confiningBed.assign(static_cast<size_t>(nk), 0);
    made->porosity.resize(static_cast<size_t>(nk));
    for (arrayrec& rec : made->porosity) mfInitConstantArrayRec(rec, kRealArray);
    // MODPATH and the transport model see the same porosity.
    if (fdiGridModelExists(GridModel::Transport))
      for (int k = 1; k <= nk; ++k)
        for (int i = 1; i <= ni; ++i)
          for (int j = 1; j <= nj; ++j) {
            // Row, column and layer indices start at 1 here. The transport value overwrites the
            // MODFLOW one; a cell lacking either record is left alone.
            gridcellrec* cell = geGet3DCell(i, j, k);
            if (mtCellRecord(cell) && mfCellRecord(cell))
              mfCellRecord(cell)->porosity = mtCellRecord(cell)->prsity;
          }
    // Handed over only when complete: an allocation that fails earlier leaves the previous layer
    // data in place.
    mpSetLayerData(std::move(made));
    return 1;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mpiInitializeLayerData");
    return 0;
  }
}

int mpiInitializeOutputOptions() {
  return initialize(outputOptions, "mpiInitializeOutputOptions", [](mpOutputOptions& o) {
    const mpDefaultValues& d = mpDefaults();
    o.mode = d.mode, o.atTimes = d.atTimes, o.timeOption = d.timeOption, o.timeInterval = d.timeInterval;
    o.maxTimePoints = d.maxTimePoints;
  });
}

int mpiInitializeParticleOptions() {
  return initialize(particleOptions, "mpiInitializeParticleOptions", [](mpParticleOptions& p) {
    const mpDefaultValues& d = mpDefaults();
    p.weakSink = d.weakSink, p.weakSinkFraction = d.weakSinkFraction, p.stopInZone = d.stopInZone;
    p.zone = d.zone, p.endpointsInZoneOnly = d.endpointsInZoneOnly, p.oldLocationsFile = d.oldLocationsFile;
  });
}

void mpiDeleteFileData() { fileData.reset(); }
void mpiDeleteGeneralOptions() { generalOptions.reset(); }
void mpiDeleteLayerData() { mpSetLayerData(nullptr); }
void mpiDeleteOutputOptions() { outputOptions.reset(); }
void mpiDeleteParticleOptions() { particleOptions.reset(); }

int mpNewSimulation() {
  // The chain stops at the first failure. A 0 from the general options counts as one only when a
  // stress-period table exists; without a table there is nothing to derive them from, and the
  // other records are still made.
  const bool made = mpiInitializeFileData() == 1 &&
                    (mpiInitializeGeneralOptions() == 1 || !hasStressPeriodTable()) &&
                    mpiInitializeLayerData() == 1 && mpiInitializeOutputOptions() == 1 &&
                    mpiInitializeParticleOptions() == 1;
  // Out of memory: no half set of records is left for the users to trip over.
  if (!made) {
    // Records from before the call go too, not just those made in it.
    deleteRecords();
    return 0;
  }
  dataExists = true;
  ownsTracking = true;
  return 1;
}

bool mpDeleteSimulation() {
  if (dataExists) {
    deleteRecords();
    dataExists = false;
  }
  mpiCloseExternalFiles();
  mpModflowParticles().Clear();
  mpSetCaptureZoneFlag(false);
  return true;
}

bool mpModpathDataExists() { return dataExists; }
bool mpOwnsParticleTracking() { return ownsTracking; }
void mpSetOwnsParticleTracking(bool owns) { ownsTracking = owns; }

bool& mpGridItemsInMainFile() {
  static bool inMainFile = false;
  return inMainFile;
}

std::vector<mpExternalFile>& mpExternalFiles() { return externalFiles; }

void mpiCloseExternalFiles() {
  // An entry may hold no open file. The table is emptied after the closing, so a second call
  // cannot close a handle twice.
  for (mpExternalFile& f : externalFiles)
    if (f.file) std::fclose(f.file);
  externalFiles.clear();
}

void mpSetTrackingDuration(double duration) {
  // The -1 in both calls addresses the active set.
  EParticles& sets = mpModflowParticles();
  sets.SetTrackingTimeMode(1, -1);
  sets.SetDuration(duration, -1);
}

void mpSetWeakSinkOption(int code, double fraction) {
  if (!particleOptions || code < 0 || code > 2) return;
  particleOptions->weakSink = code;
  // The fraction counts for code 2 only: code 2 with 0.25 keeps 0.25, and a later change to code 1
  // sets it to 0.
  particleOptions->weakSinkFraction = code == 2 ? fraction : 0.0;
}
