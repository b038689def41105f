// The select callbacks of the mesh models: FEMWATER, SEEP2D and the 3D mesh quality check name mesh
// nodes, elements and faces by id.
#include <initializer_list>

#include "core/shell/ToolIds.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/WellSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/modflow/checker/GridCheckSelect.h"
#include "models/modflow/checker/OtherModelCheckers.h"

namespace {

// A plain scan of the listed codes. Runs of neighbouring codes are tested beside it as ranges, so
// a new code may belong in either place.
bool meshModelCheckSelectIn(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// The result is true whether or not the id still matches an element, because the select call
// reports nothing back here.
bool selectElement(int id) {
  mcUseTool(kToolSelect3DMeshElements);
  seSelect3DMeshElementById(id);
  return true;
}

}  // namespace

bool fwSelectFemwaterCheckObjects(const mcErrorRecord* record) {
  // Negative codes are section headers and the "no errors" or "no warnings" lines, which name no
  // object.
  if (!record || record->code < 0) return false;
  const int code = record->code;
  if (meshModelCheckSelectIn(code, {1, 82})) return selectElement(record->first);
  if (code == 4) {
    mcUseTool(kToolSelect3DMeshNodes);
    seSelectMeshNodeById(me3DMesh(), record->first);
    return true;
  }
  if (meshModelCheckSelectIn(code, {6, 78, 79}) || (code >= 37 && code <= 44)) {
    mcUseTool(kToolSelect3DMeshBoundaryNodes);
    return true;
  }
  if (code == 7 || (code >= 53 && code <= 65)) {
    // A node may carry several point sources/sinks: every one of them is meant.
    mcUseTool(kToolSelect3DMeshWells);
    seSelectWellById(record->first);
    return true;
  }
  if (meshModelCheckSelectIn(code, {80, 81}) || (code >= 45 && code <= 52)) {
    mcUseTool(kToolSelect3DMeshBoundaryFaces);
    // The record holds an id, so the element is looked up afresh and may be null. The face tool is
    // then active with nothing selected, and the result is still true.
    if (elementrec* element = elFindElementById(&me3DMesh().elements, record->first))
      seSelectBoundaryFace(element, record->second);
    return true;
  }
  return false;
}

bool spSelectSeep2DCheckObjects(const mcErrorRecord* record) {
  // Code 2 also prints a node number, but that node is missing from the mesh, so it is left out.
  if (!record || !meshModelCheckSelectIn(record->code, {4, 15})) return false;
  mcUseTool(kToolSelect2DMeshNodes);
  seSelectMeshNodeById(me2DMesh(), record->first);
  return true;
}

bool cmSelectMeshQualityCheckObjects(const mcErrorRecord* record) {
  if (!record || record->code < 1 || record->code > 3) return false;
  return selectElement(record->first);
}
