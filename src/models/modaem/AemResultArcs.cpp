/*
 * Turns the results on display into map data, pathlines by way of the two particle sets and
 * contours by way of the background mesh. Both routines go the same way: check that there is a
 * result, make a named coverage under the map module, fill it with arcs, then make it active and
 * ask for a redraw.
 */
#include "models/modaem/AemResultArcs.h"

#include <string>

#include "base/geom/Tolerance.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ContoursToArcs.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemParticleSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

coveragerec* newCoverage(const std::string& name) {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetModuleRoot(MK_MAP));
  // The pointer is still null when no coverage was made; both callers then stop.
  if (coverage) coverage->SetName(name);
  return coverage;
}

// The new coverage is part of the project, to be saved like one the user made.
void showCoverage(coveragerec* coverage) {
  setProjectModifiedFlags(PM_DATA, 1);
  feSetMapDisplayDirty();
  feSetActiveCoverage(coverage, true);
  drRequestRedraw(0);
}

}  // namespace

void aemPathlinesToArcs() {
  AemParticleSetPair& sets = aemParticleSets();
  // Tested before the coverage is made, so that a call without particles leaves no empty coverage
  // behind.
  if (sets.forward.particles.empty() && sets.backward.particles.empty()) return;
  coveragerec* coverage = newCoverage("MODAEM Pathlines");
  if (!coverage) return;
  sets.backward.PathlinesToArcs(coverage);
  sets.forward.PathlinesToArcs(coverage);
  showCoverage(coverage);
}

void aemContoursToArcs() {
  contourlistrec* contours = aemGetBackgroundMesh().GetContours();
  if (!contours || contours->values.empty()) return;
  coveragerec* coverage = newCoverage("MODAEM Contours");
  if (!coverage) return;
  // GetContours is not asked to compute here: only lines already held are converted.
  cnConvertContoursToArcs(coverage, contours, gmTolerance, true, &gmToleranceZ);
  showCoverage(coverage);
}
