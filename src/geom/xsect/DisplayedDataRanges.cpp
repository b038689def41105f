/*
 * Answers what common range the datasets on view span. Each query creates a RangeWalk, offers it
 * the active dataset of every object whose display switches are on, and has Finish turn the
 * running extremes into the reply. The scalar query can be narrowed to one module kind, while the
 * vector query always looks at every object. The walk holds all the running state, so nothing is
 * carried from one query to the next.
 */
#include "geom/xsect/DisplayedDataRanges.h"

#include <algorithm>
#include <cfloat>

#include "data/DataSetList.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContours.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "geom/xsect/records/XSection.h"

namespace {

// The module kinds a caller can pass. A value outside the list, such as 5, matches no object test,
// so only the sections' contour switches can still admit a dataset.
enum : int { kAllKinds = -1, kTins = 0, kMesh2D = 3, kGrid2D = 4, kMesh3D = 6, kGrid3D = 7 };

// Widens the range by the active dataset of each list it is given (chosen when the list has none).
class RangeWalk {
 public:
  explicit RangeWalk(bool currentStepOnly) : currentStepOnly_(currentStepOnly) {}

  // GetActive(true) may pick an active dataset for the list, so asking for a range can change the
  // list's selection. Admitting the same list twice raises the count but cannot widen the range
  // further.
  void Admit(functionlisttype& list) {
    if (fnExtendRange(list.GetActive(true), currentStepOnly_, maximum_, minimum_)) ++count_;
  }
  // A range that is no dataset's counts as one dataset.
  void AdmitRange(double maximum, double minimum) {
    maximum_ = std::max(maximum_, maximum), minimum_ = std::min(minimum_, minimum);
    ++count_;
  }
  // Each section cut from the source admits the list once more.
  void AdmitPerSection(int sourceKind, functionlisttype& list) {
    for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next)
      if (s->sourceKind == sourceKind) Admit(list);
  }
  // The range found, or 1 and 0 with true when no dataset gave one.
  bool Finish(double& maximum, double& minimum) const {
    // The count decides, not the extremes: without this test an empty walk would hand out the
    // -DBL_MAX and DBL_MAX it started from.
    if (count_ == 0) {
      maximum = 1.0, minimum = 0.0;
      return true;
    }
    maximum = maximum_, minimum = minimum_;
    return false;
  }

 private:
  bool currentStepOnly_;
  // The extremes start inverted so that the first range replaces both. Admitting 5 and 2 through
  // AdmitRange gives max(-DBL_MAX, 5) = 5 and min(DBL_MAX, 2) = 2.
  double maximum_ = -DBL_MAX, minimum_ = DBL_MAX;
  int count_ = 0;
};

bool asked(int moduleKind, int kind) { return moduleKind == kAllKinds || moduleKind == kind; }

void admitShownTins(RangeWalk& walk, bool vectors) {
  for (tinrec* tin : tnGetTins())
    if (tin->flags & TIN_VISIBLE) walk.Admit(vectors ? tin->vertices.vectors : tin->vertices.scalars);
}

// While the layer contours show a model's input array, the 3D grid's contours span that array, not
// the active dataset.
void admitContoured3DGrid(RangeWalk& walk, functionlisttype& list) {
  if (!gdIsModelArraySourceShown(gdLayerContourOpts.source)) {
    walk.Admit(list);
    return;
  }
  double maximum = 0.0, minimum = 0.0;
  // When the array has no range to give, nothing is admitted and the dataset is not used instead,
  // so the walk may finish empty.
  if (gdiGetLayerContourDataRange(maximum, minimum)) walk.AdmitRange(maximum, minimum);
}

}  // namespace

bool fnGetDataRange(double& maximum, double& minimum, int moduleKind, bool currentStepOnly) {
  const xsDisplayOptionsRec& sections = xsDisplayOptions();
  functionlisttype& mesh3D = me3DMesh().nodes.scalarDataSets;
  functionlisttype& grid3D = ge3DGrid().scalarData;
  RangeWalk walk(currentStepOnly);
  if (asked(moduleKind, kTins) && tnGetDisplayOptions().contours.IsOn()) admitShownTins(walk, false);
  if (asked(moduleKind, kMesh2D) && mdGet2DMeshDispOpts().contours.IsOn()) walk.Admit(me2DMesh().nodes.scalarDataSets);
  // The section switch sits outside the kind test, so a query for the TINs alone still takes in
  // the 3D mesh while sections show its contours.
  if ((asked(moduleKind, kMesh3D) && mdGet3DMeshDispOpts().contours.IsOn()) || sections.meshContours.IsOn())
    walk.Admit(mesh3D);
  if (asked(moduleKind, kGrid2D) && gd2DGridDisp.displayContours.IsOn()) walk.Admit(ge2DGrid().scalarData);
  if ((asked(moduleKind, kGrid3D) && gd3DGridDisp.gridContours.IsOn()) || sections.gridContours.IsOn())
    admitContoured3DGrid(walk, grid3D);
  // Isosurfaces and section vectors count only when every object is asked for. Both use the scalar
  // lists here.
  if (moduleKind == kAllKinds) {
    if (isAnyIsoSurfaceExists()) {
      if (isIsoState.source == kIsoFromMesh && mdGet3DMeshDispOpts().isosurfaces.IsOn()) walk.Admit(mesh3D);
      if (isIsoState.source == kIsoFromGrid && gd3DGridDisp.isosurfaces.IsOn()) walk.Admit(grid3D);
    }
    if (sections.VectorsOn()) {
      walk.AdmitPerSection(XSECT_MESH, mesh3D);
      walk.AdmitPerSection(XSECT_GRID, grid3D);
    }
  }
  return walk.Finish(maximum, minimum);
}

// The minimum comes first here but second in fnGetDataRange and Finish. All are doubles, so the
// compiler does not notice a swapped pair.
bool fnGetVectorDataRange(double& minimum, double& maximum, bool currentStepOnly) {
  const xsDisplayOptionsRec& sections = xsDisplayOptions();
  functionlisttype& mesh3D = me3DMesh().nodes.vectorDataSets;
  functionlisttype& grid3D = ge3DGrid().vectorData;
  RangeWalk walk(currentStepOnly);
  if (tnGetDisplayOptions().vectors.IsOn()) admitShownTins(walk, true);
  // There may be no 1D mesh, so the pointer is tested before its list is reached.
  if (E1DMesh* mesh1D = ptGet1DMesh(); mesh1D && mdGet1DMeshDispOpts().vectors.IsOn())
    walk.Admit(mesh1D->vectorDataSets);
  if (mdGet2DMeshDispOpts().vectors.IsOn()) walk.Admit(me2DMesh().nodes.vectorDataSets);
  if (mdGet3DMeshDispOpts().vectors.IsOn()) walk.Admit(mesh3D);
  if (gd2DGridDisp.vectors.IsOn()) walk.Admit(ge2DGrid().vectorData);
  if (gd3DGridDisp.vectors.IsOn()) walk.Admit(grid3D);
  if (sections.meshVectors.IsOn()) walk.AdmitPerSection(XSECT_MESH, mesh3D);
  if (sections.gridVectors.IsOn()) walk.AdmitPerSection(XSECT_GRID, grid3D);
  return walk.Finish(maximum, minimum);
}
