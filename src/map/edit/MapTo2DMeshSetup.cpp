/*
 * Settles the user's side of 2D meshing in a fixed order: polygon choice, refusal, dialog, and
 * only then deletion of the old mesh, so that each early return leaves that mesh alone. The choice
 * of polygons is carried by their selected marks. The merge flag and the installed dialog live in
 * this file between calls, while the minimum angle is kept in the mesh module's settings.
 */
#include "map/edit/MapTo2DMeshSetup.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/GraphicsStatus.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

unsigned char mgBatchGeneration = 0;

namespace {

enum { kMeshTypeNone = 0, kMeshTypeDataSetFirst = 4, kMeshTypeDataSetLast = 5 };
enum { kYes = 1, kCancel = -1 };

// Changes only after the dialog is confirmed, and is offered again as the starting value the next
// time.
unsigned char mergeAfterMeshing = 0;

// The function-local static is constructed on first use, so the dialog can be installed even
// during another file's static initialisation.
feMapTo2DMeshDialog& meshDialog() {
  static feMapTo2DMeshDialog dialog;
  return dialog;
}

// The polygons after the universal one, which heads the list.
template <class Visit>
void forEachMeshPolygon(coveragerec* coverage, Visit visit) {
  fpolyrec* universal = coverage->polygons.head;
  for (fpolyrec* p = universal ? universal->next : nullptr; p; p = p->next) visit(*p);
}

void fillDataSetNames(MapTo2DMeshChoices& choices) {
  scatterlisttype& list = scGet2DScatterList();
  const scatterrec* active = scGetActiveScatterSet(list);
  for (const scatterrec* set = list.head; set; set = set->next) {
    // The size before push_back is the index this name is about to get: for the third set it is 2.
    if (active && set->name == active->name) choices.selectedIndex = static_cast<int>(choices.dataSetNames.size());
    choices.dataSetNames.push_back(set->name);
  }
}

// Runs the same steps for an empty mesh, so the project is marked modified in that case too.
void deleteMesh(meshrec& mesh) {
  ShowGraphicsStatusText("Deleting existing mesh data...");
  meForgetRememberedHandle();
  meDeleteAllNodesAndElements(mesh);
  // The node strings name nodes that are gone now.
  meClear2DNodeStrings();
  mdSet2DMeshDispAttsChanged(true);
  ShowGraphicsStatusText("");
  setProjectModifiedFlags(PM_DATA, 1);
}

}  // namespace

void feSetMapTo2DMeshDialog(feMapTo2DMeshDialog dialog) { meshDialog() = std::move(dialog); }

bool feSelectPolygonsToMesh(coveragerec* coverage, int* dataSetNeeded, int* meshableCount) {
  *dataSetNeeded = 0;
  *meshableCount = 0;
  if (!coverage) return false;
  int selected = 0;
  forEachMeshPolygon(coverage, [&](const fpolyrec& p) {
    // Counted ahead of the selected test, so unselected polygons add to this number as well.
    if (p.props.meshType != kMeshTypeNone) ++*meshableCount;
    if (!p.selected) return;
    ++selected;
    if (p.props.meshType >= kMeshTypeDataSetFirst && p.props.meshType <= kMeshTypeDataSetLast) *dataSetNeeded = 1;
  });
  if (selected > 0 && *meshableCount > 0) {
    const int answer = utMessageYesNoCancel(MSG_QUESTION, "Mesh only selected polygons?");
    if (answer == kYes) return true;
    if (answer == kCancel) return false;
  }
  forEachMeshPolygon(coverage, [](fpolyrec& p) { p.selected = 1; });
  return true;
}

bool feMapTo2DMeshSetup(int* meshDeleted) {
  *meshDeleted = 0;
  MapTo2DMeshChoices choices;
  int meshable = 0;
  if (!feSelectPolygonsToMesh(feGetActiveCoverage(), &choices.dataSetNeeded, &meshable)) return false;
  if (meshable == 0) {
    utMessage(MSG_WARNING, std::string("Unable to generate mesh. The polygons are the wrong") +
                               " type or they are set to \"None\" as the meshing type.");
    return false;
  }
  fillDataSetNames(choices);
  // A reference into the settings: the assignment after OK changes them directly, while the dialog
  // edits only the copy in choices, so a cancelled edit is lost.
  double& minAngle = mdGet2DMeshSettings().minInteriorQuadAngle;
  choices.merge = mergeAfterMeshing;
  choices.minInteriorAngle = minAngle;
  // An empty std::function tests false here; calling it would throw std::bad_function_call.
  if (!meshDialog() || !meshDialog()(choices)) return false;
  mergeAfterMeshing = choices.merge ? 1 : 0;
  minAngle = choices.minInteriorAngle;
  *meshDeleted = 1;
  deleteMesh(me2DMesh());
  return true;
}

unsigned char feGetMergeAfterMeshing() { return mergeAfterMeshing; }

void feMapTo2DMeshDone(meshrec& mesh) {
  if (!mgBatchGeneration) noBuildNodeElevationFunction(&mesh);
}
