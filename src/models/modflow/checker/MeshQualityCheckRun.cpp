// The run of the 3D mesh quality check: one "MESH QUALITY CHECK:" section naming each flat tetrahedron and each
// pyramid that is flat or not convex, or its no-errors line.
#include "base/progress/Progress.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementValidity.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/modflow/checker/OtherModelCheckers.h"

namespace {

constexpr int kHeader = -2, kNoErrors = -1, kFlatTetrahedron = 1, kInvalidPyramid = 3;

}  // namespace

int cmRunMeshQualityCheck(mcErrorList& records, mcCheckOptions) {
  if (!mcStartErrorList(records, 50, "cmRunMeshQualityCheck")) return 0;
  EWaitCursor busy;
  busy.Begin();
  mcAddError(records, kHeader);
  bool found = false;
  for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) {
    if ((e->numNodes != 4 && e->numNodes != 5) || cmIsElementValid(e)) continue;
    mcAddError(records, e->numNodes == 4 ? kFlatTetrahedron : kInvalidPyramid, e->id);
    found = true;
  }
  if (!found) mcAddError(records, kNoErrors);
  return records.count();
}
