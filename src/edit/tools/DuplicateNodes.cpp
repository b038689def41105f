#include "edit/tools/DuplicateNodes.h"

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

NodeDuplicateOptionsDialog& optionsDialog() {
  static NodeDuplicateOptionsDialog dialog;
  return dialog;
}

// The dialog on the stored options; OK stores what the user left and marks the project modified.
bool askOptions() {
  Mesh2DSettings& settings = mdGet2DMeshSettings();
  double tolerance = settings.duplicateTolerance;
  int option = settings.removeDuplicateOption;
  if (!optionsDialog() || !optionsDialog()(tolerance, option)) return false;
  settings.duplicateTolerance = tolerance;
  settings.removeDuplicateOption = option;
  setProjectModifiedFlags(0x1, 1);
  return true;
}

// The refusals that end the search before anything changes.
bool refuse(const meshrec& mesh, const elementlisttype& elements, bool is2D, bool checkElements) {
  const std::string name = is2D ? "2D" : "3D";
  if (mesh.nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "A " + name + " Mesh must exist.");
    return true;
  }
  if (mesh.nodes.numNodes == 1) {
    utMessage(MSG_WARNING, "There is only one node in the " + name + " Mesh.");
    return true;
  }
  if (checkElements && elements.head) {
    utMessage(MSG_WARNING, "Remove all elements before finding duplicate nodes.");
    return true;
  }
  return false;
}

// Every element that uses the duplicate takes the kept node in its place, and its link cell moves to
// the kept node's use list.
void moveElementUses(noderec* duplicate, noderec* kept) {
  while (elementlinkrec* cell = duplicate->elementUses) {
    duplicate->elementUses = cell->next;
    elementrec* element = cell->element;
    element->nodes[static_cast<std::size_t>(elLinkSlot(element, cell))] = kept;
    cell->next = kept->elementUses;
    kept->elementUses = cell;
  }
}

bool keep(std::vector<noderec*>& kept, noderec* node) {
  try {
    kept.push_back(node);
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("noDuplicateNodes");
    return false;
  }
}

struct DuplicateSearch {
  int duplicates = 0;
  bool failed = false;  // out of memory: the search stopped, nodes removed so far stay removed
};

// Walks the nodes through the point hash: a node that finds a stored point is a duplicate of the node
// that stored it.
DuplicateSearch searchDuplicates(meshrec& mesh, bool planView, bool remove, bool select, double tolerance) {
  double xmin, xmax, ymin, ymax, zmin, zmax;
  noGetNodeExtents(&mesh.nodes, xmin, xmax, ymin, ymax, zmin, zmax);
  DuplicateSearch search;
  search.failed = true;
  std::unique_ptr<utHashTable> table = utHashTableInit(mesh.nodes.numNodes);
  if (!table) return search;
  table->tolerance = tolerance;
  std::vector<Point3d> points;
  std::vector<noderec*> kept;
  try {
    points.reserve(static_cast<std::size_t>(table->capacity));
    if (planView) kept.reserve(static_cast<std::size_t>(table->capacity));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cmFindDuplicateNodes");
    return search;
  }
  const Point3d minima{xmin, ymin, zmin};
  const Point3d ranges{xmax - xmin, ymax - ymin, planView ? 1.0 : zmax - zmin};
  for (noderec* node = mesh.nodes.first.get(); node;) {
    noderec* next = node->next.get();  // the node may go
    int found = 0;
    const Point3d p{node->x, node->y, planView ? 1.0 : node->z};
    const int index = planView ? utHashStorePoint2D(*table, points, p, ranges, minima, found)
                               : utHashStorePoint(*table, points, p, ranges, minima, found);
    if (index < 0) return search;
    if (!found) {
      if (planView && !keep(kept, node)) return search;
    } else {
      ++search.duplicates;
      if (remove) {
        if (planView) moveElementUses(node, kept[static_cast<std::size_t>(index)]);
        meDeleteMeshNodes(mesh, {node});
      } else if (select) {
        seInsertNodeIntoSelected(mesh, node, false);
      }
    }
    node = next;
  }
  search.failed = false;
  return search;
}

}  // namespace

void cmSetNodeDuplicateOptionsDialog(NodeDuplicateOptionsDialog dialog) { optionsDialog() = std::move(dialog); }

int cmFindDuplicateNodes(meshrec& mesh, elementlisttype& elements, int kind, bool quiet) {
  const bool is2D = kind == 3;
  seUnselectAll(true);
  if (refuse(mesh, elements, is2D, !is2D || !quiet)) return 0;
  if ((!is2D || !quiet) && !askOptions()) return 0;
  const Mesh2DSettings& settings = mdGet2DMeshSettings();
  const bool remove = quiet || settings.removeDuplicateOption == 1;
  // Node datasets are tied to the node list: removing nodes takes them away, so the user is asked
  // first, as every other edit that deletes nodes asks.
  if (remove && !quiet && !meConfirmDataSetLoss(mesh, "Removing duplicate nodes will delete all data sets.")) return 0;
  DuplicateSearch search;
  {
    EWaitCursor busy;
    busy.Begin();
    search = searchDuplicates(mesh, is2D, remove, !quiet, settings.duplicateTolerance);
  }
  const int duplicates = search.duplicates;
  if (remove && duplicates > 0) {
    meDeleteMeshDataSets(mesh);
    if (!quiet) meFinishMeshEdit(mesh);
  }
  if (search.failed) return duplicates;
  if (!quiet || !is2D) utMessage(MSG_INFO, "There were " + std::to_string(duplicates) + " duplicate nodes found");
  setProjectModifiedFlags(is2D ? 0x1 : 0x20, 1);
  if (remove || !is2D) drRequestRedraw(0);
  return duplicates;
}
