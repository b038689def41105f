// Preparing the options of a film loop for the current module.
#include <vector>

#include "core/settings/SettingsStore.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/animation/AnimationOpts.h"
#include "geom/animation/ParticleSets.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/xsect/records/XSection.h"

namespace {

constexpr double kRangeMargin = 0.05;

}  // namespace

// The pointers refer to lists inside the live records and are not owned. Both are null for a
// module without lists and for the TIN module with no active TIN, so callers test each before use.
flModuleDataSetLists flGetModuleDataSetLists(int module) {
  switch (module) {
    case MODULE_TIN:
      if (tinrec* tin = tnGetActiveTin()) return {&tin->vertices.scalars, &tin->vertices.vectors};
      return {};
    case MODULE_2DMESH: return {&me2DMesh().nodes.scalarDataSets, &me2DMesh().nodes.vectorDataSets};
    case MODULE_3DMESH: return {&me3DMesh().nodes.scalarDataSets, &me3DMesh().nodes.vectorDataSets};
    case MODULE_2DGRID: return {&geGrid(true).scalarData, &geGrid(true).vectorData};
    case MODULE_3DGRID: return {&geGrid(false).scalarData, &geGrid(false).vectorData};
    default: return {};
  }
}

namespace {

// A missing data set counts as 0 steps, which lets the callers compare counts without testing for
// null.
int steps(EDataSet* d) { return d ? d->GetNumTimesteps() : 0; }

// Times are compared exactly, so even a rounding difference makes the two sets separate. Fewer
// than two steps never match, since a single step gives no time line to share.
bool sameStepTimes(EDataSet* a, EDataSet* b) {
  const int n = steps(a);
  if (n < 2 || n != steps(b)) return false;
  for (int i = 0; i < n; ++i)
    if (a->GetTime(i) != b->GetTime(i)) return false;
  return true;
}

}  // namespace

void EAnimationOpts::InitForModule() {
  // A name that is already set is kept; only an empty one gets the default in the start directory.
  if (filmFileName.empty()) filmFileName = stGetStartDirectory() + "kvx.avi";
  const int module = tnGetCurrentModule();
  const flModuleDataSetLists lists = flGetModuleDataSetLists(module);
  scalarDataSet = lists.scalars ? lists.scalars->GetActive(true) : nullptr;
  vectorDataSet = lists.vectors ? lists.vectors->GetActive(true) : nullptr;
  switch (module) {
    case MODULE_TIN: case MODULE_2DMESH: case MODULE_2DGRID: twoDimensionalModule = true; break;
    case MODULE_SOLID: case MODULE_3DMESH: case MODULE_3DGRID: twoDimensionalModule = false; break;
    // Other modules keep the value the record had before, and crossSectionsAvailable below follows
    // from it.
    default: break;
  }
  // One transient set is enough, scalar or vector, and the animation of data sets is then switched
  // on as well.
  dataSetAvailable = animateDataSet = steps(scalarDataSet) > 1 || steps(vectorDataSet) > 1;
  animateParticles = false;
  const EParticles* particles = flGetParticleSets(module);
  particlesAvailable = particles && particles->HasTimedPathlines();
  animateCrossSections = false;
  crossSectionsAvailable = !twoDimensionalModule;
  // Must run before flowTraceAvailable is set below, because it refreshes moduleHasCrossSections.
  ResetRanges(scalarDataSet, vectorDataSet);
  ChooseDriverDataSet(scalarDataSet, vectorDataSet, true);
  animateFlowTrace = false;
  flowTraceAvailable = moduleHasCrossSections && vectorDataSet;
}

void EAnimationOpts::ResetRanges(EDataSet* scalar, EDataSet*) {
  // Without a scalar data set the iso-surface range keeps its earlier values.
  if (scalar) {
    const int step = scalar->GetCurrentTimestep();
    isoBeginValue = scalar->GetTimestepMin(step);
    isoEndValue = scalar->GetTimestepMax(step);
  }
  double lo[3], hi[3];
  GetDataExtents(&lo[0], &lo[1], &lo[2], &hi[0], &hi[1], &hi[2]);
  double* begin[3] = {&xBegin, &yBegin, &zBegin};
  double* end[3] = {&xEnd, &yEnd, &zEnd};
  for (int axis = 0; axis < 3; ++axis) {
    // Pulls both ends inwards by 5% of the extent: data from 0 to 100 gives a plane moving from 5
    // to 95. An axis without extent begins and ends at the same value.
    const double margin = kRangeMargin * (hi[axis] - lo[axis]);
    *begin[axis] = lo[axis] + margin;
    *end[axis] = hi[axis] - margin;
  }
  const int module = tnGetCurrentModule();
  moduleHasCrossSections = (module == MODULE_3DMESH && xsHaveMeshXSections()) ||
                           (module == MODULE_3DGRID && xsHaveGridXSections());
}

void EAnimationOpts::ChooseDriverDataSet(EDataSet* scalar, EDataSet* vector, bool setTimes) {
  const int ns = steps(scalar), nv = steps(vector);
  // With no transient data set the film becomes steady, and begin and end times stay as they were
  // even with setTimes.
  if (ns <= 1 && nv <= 1) {
    scalarFollowsFrames = vectorFollowsFrames = false;
    drivingDataSet = 0;
    transientOrSteady = 1;
    return;
  }
  EDataSet* driver = nullptr;
  // Equal step times let both sets follow the frames, so either could supply the times and the
  // scalar one does.
  if (scalar && vector && sameStepTimes(scalar, vector)) {
    drivingDataSet = 2;
    scalarFollowsFrames = vectorFollowsFrames = true;
    driver = scalar;
  } else {
    scalarFollowsFrames = vectorFollowsFrames = false;
    // A single transient set drives. When both are transient with different times, the earlier
    // choice of 0 or 1 stands, but 2 is no longer valid and becomes 0: 5 scalar and 3 vector steps
    // after a shared film give the scalar set.
    if (ns > 1 && nv == 1)
      drivingDataSet = 0;
    else if (ns == 1 && nv > 1)
      drivingDataSet = 1;
    else if (drivingDataSet == 2)
      drivingDataSet = ns > 1 ? 0 : 1;
    // A data set that does not exist never drives.
    if (!scalar) drivingDataSet = 1;
    if (!vector) drivingDataSet = 0;
    driver = drivingDataSet == 1 ? vector : scalar;
  }
  // Steps at 0, 6 and 12 give a film from 0 to 12. Without setTimes the range already in the
  // record is kept.
  if (setTimes && steps(driver) > 0) {
    beginTime = driver->GetTime(0);
    endTime = driver->GetTime(steps(driver) - 1);
  }
}
