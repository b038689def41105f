/*
 * Keeps the solids in a linked list behind a file-local head and count, both changed only by
 * soNewSolid and soDeleteSolid. Triangles are reached through soGetSolidTriList, which loads them
 * on demand, so asking for a count, an extent or a volume not yet computed can read a file. Making
 * and detaching explorer nodes and rebuilding display lists go through hooks that are skipped
 * while unset.
 */
#include "geom/solid/records/Solid.h"

#include <new>
#include <set>
#include <utility>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "core/drawing/DispAtt.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/xsect/records/XSectSelection.h"

namespace {

solidrec* firstSolid = nullptr;
int solidCount = 0;
SolidTreeItemLink treeItemLink;
std::function<void(solidrec&)> displayListRebuild;
// Solids whose triangles could not be loaded and whose user has been told so.
std::set<const solidrec*> loadWarned;

}  // namespace

solidrec::solidrec(std::string fileName, std::string groupPath)
    : guid(newGuid()), triangles(std::move(fileName), std::move(groupPath), nullptr) {}

// A later solid may be allocated at this same address; an entry left in the set would swallow that
// solid's first load warning.
solidrec::~solidrec() { loadWarned.erase(this); }

solidrec* soGetFirstSolid() { return firstSolid; }
int soGetSolidCount() { return solidCount; }

std::vector<solidrec*> soGetSolids() {
  std::vector<solidrec*> solids;
  for (solidrec* s = firstSolid; s; s = s->next) solids.push_back(s);
  return solids;
}

solidrec* soNewSolid(bool makeTreeItem, const std::string& fileName, const std::string& groupPath,
                     ETreeItem* parent) {
  solidrec* solid = new (std::nothrow) solidrec(fileName, groupPath);
  if (!solid) {
    utOutOfMemory("soNewSolid");
    return nullptr;
  }
  // The walk moves along the links, not the records, so an empty list needs no special case: it
  // stops at firstSolid itself.
  solidrec** tail = &firstSolid;
  while (*tail) tail = &(*tail)->next;
  *tail = solid;
  solid->material = mlGetDefaultMaterialId();
  if (makeTreeItem && treeItemLink.create) solid->treeItem = treeItemLink.create(*solid, parent);
  soSetSolidName(solid, "new solid");
  ++solidCount;
  return solid;
}

void soSetSolidName(solidrec* solid, const std::string& name) {
  if (!solid) return;
  std::string text = name;
  ptRemoveInvalidNameChars(text);
  if (text.find_first_not_of(' ') == std::string::npos) text = utGuidToText(newGuid());
  solid->name = text;
  if (solid->treeItem) ptRenameItem(solid->treeItem, text);
}

int soDeleteSolid(solidrec*& solid) {
  if (!solid) return solidCount;
  for (solidrec** link = &firstSolid; *link; link = &(*link)->next)
    if (*link == solid) {
      *link = solid->next;
      break;
    }
  seRemoveSolidFromSelection(solid);
  // List and stored place both go before the display rebuild below; with the place still set, the
  // rebuild could load the triangles again and redraw the solid. The rebuild in turn needs the
  // record alive, since the display lists are named by its GUID.
  solid->triangles.DropList();
  solid->triangles.SetPlace({}, {});
  if (ETreeItem* item = solid->treeItem) {
    solid->treeItem = nullptr;
    if (treeItemLink.detach) treeItemLink.detach(item);
    ptDeleteItem(item, false);
  }
  if (displayListRebuild) displayListRebuild(*solid);
  delete solid;
  solid = nullptr;
  return --solidCount;
}

void soDeleteSelectedSolids() {
  // A copy, because each deletion also takes its solid out of the selection.
  const std::vector<solidrec*> selected = seSelectedSolids();
  for (solidrec* solid : selected) soDeleteSolid(solid);
}

void soDeleteAllSolids() {
  seClearSelectedSolids(true);
  // Neither a solid nor a cross section stays selected once the solids are gone.
  seClearSelectedXSections(false);
  while (firstSolid) {
    // soDeleteSolid takes a reference and unlinks by rewriting firstSolid. Passed firstSolid
    // itself, its parameter would turn into the next solid halfway through, so it gets a local
    // copy.
    solidrec* solid = firstSolid;
    soDeleteSolid(solid);
  }
}

trilistrec* soGetSolidTriList(solidrec* solid) {
  if (!solid) return nullptr;
  trilistrec* list = solid->triangles.GetList();
  // insert answers true only for a solid not yet in the set, which limits the message to one. A
  // successful load removes the entry, so a later failure is reported again.
  if (solid->triangles.LoadFailed() && loadWarned.insert(solid).second)
    utMessage(MSG_WARNING, "The triangles of the solid \"" + solid->name + "\" could not be read from " +
                               solid->triangles.FileName() + ".");
  if (list) loadWarned.erase(solid);
  return list;
}

// Cached measures and stale display bits are left as they were; soUpdateSolidMeasures and
// soSetSolidDisplayFlags bring them up to date.
void soSetSolidTriList(solidrec* solid, trilistrec* list) {
  if (solid) solid->triangles.SetList(list);
}

void soUpdateSolidMeasures(solidrec* solid) {
  trilistrec* list = soGetSolidTriList(solid);
  if (!list) return;
  solid->centroid = soTriListCentroid(list);
  solid->volume = soTriListVolume(list);
  solid->area = soTriListArea(list);
  solid->min = list->min;
  solid->max = list->max;
}

double soGetSolidVolume(solidrec* solid) {
  if (!solid) return 0.0;
  // Both the initial -1 and kSolidMeasureUnknown are negative, so either one triggers the
  // computation, and the result is cached in the record.
  if (solid->volume < 0.0) solid->volume = soTriListVolume(soGetSolidTriList(solid));
  return solid->volume;
}

void soSetSolidVolume(solidrec* solid, double volume) {
  if (!solid) return;
  solid->volume = volume > 0.0 ? volume : soTriListVolume(soGetSolidTriList(solid));
}

int soGetSolidPointCount(solidrec* solid) {
  const trilistrec* list = soGetSolidTriList(solid);
  return list ? list->numPoints : 0;
}

int soGetSolidTriangleCount(solidrec* solid) {
  const trilistrec* list = soGetSolidTriList(solid);
  return list ? list->numTriangles : 0;
}

Point3d soGetSolidMin(solidrec* solid) {
  trilistrec* list = soGetSolidTriList(solid);
  if (!list) return {};
  soComputeTriListExtents(list);
  return list->min;
}

Point3d soGetSolidMax(solidrec* solid) {
  trilistrec* list = soGetSolidTriList(solid);
  if (!list) return {};
  soComputeTriListExtents(list);
  return list->max;
}

void soSetSolidVisible(solidrec* solid, bool visible, bool updateTree) {
  if (!solid) return;
  solid->visible = visible ? 1 : 0;
  if (updateTree && solid->treeItem) ptSetItemCheck(solid->treeItem, solid->visible);
}

void soSetSolidDisplayFlags(solidrec* solid, unsigned mask, bool set) {
  if (!solid) return;
  if (set)
    solid->displayFlags |= mask;
  else
    solid->displayFlags &= ~mask;
}

bool soTestSolidDisplayFlag(solidrec* solid, unsigned bit) {
  return solid && dpTestRebuildFlag(solid->displayFlags, bit);
}

void soSetAllSolidDisplayFlags() {
  for (solidrec* s = firstSolid; s; s = s->next) s->displayFlags = SOLID_ALL_LISTS;
}

void soSetTreeItemLink(SolidTreeItemLink link) { treeItemLink = std::move(link); }
void soSetDisplayListRebuild(std::function<void(solidrec& solid)> rebuild) { displayListRebuild = std::move(rebuild); }
