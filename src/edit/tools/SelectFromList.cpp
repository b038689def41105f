/*
 * Lists what a select tool can pick, each entry with a name, its selection state and a callback
 * that flips it, and later runs the callbacks where the ticks differ. Some tools have their stores
 * read directly; others go through a registry of listers keyed by tool id. States are a snapshot
 * and the built-in callbacks hold raw pointers, so a list must be applied while its objects exist
 * and their selection is unchanged.
 */
#include "edit/tools/SelectFromList.h"

#include <map>
#include <memory>

#include "core/shell/ToolIds.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"

namespace {

// Being a local static, the map is constructed on first use, so a lister can be registered even
// during another source file's static initialisation.
std::map<int, std::function<std::vector<ListedObject>()>>& toolListers() {
  static std::map<int, std::function<std::vector<ListedObject>()>> listers;
  return listers;
}

void addScatterSets(std::vector<ListedObject>& objects, int kind) {
  scatterlisttype& list = scGetScatterList(kind);
  for (scatterrec* set = list.head; set; set = set->next)
    objects.push_back({set->name, (set->selectFlags & 0x1) != 0, [set] { seToggleScatterSet(set, true); }});
}

// The inactive zone (id -1) is never picked, so it is not listed either.
void addZones(std::vector<ListedObject>& objects, std::unique_ptr<materialzone>& head) {
  for (materialzone* zone = head.get(); zone; zone = zone->next.get()) {
    if (zone->id == -1) continue;
    // A zone whose id has no material is listed by its number: id 7 shows as "7".
    const materialrec* material = mlFindMaterialById(zone->id);
    objects.push_back({material ? material->name : std::to_string(zone->id), zone->selected != 0,
                       [zone] { seToggleMaterialZone(*zone, true); }});
  }
}

}  // namespace

bool edSelectToolHasList(int tool) {
  switch (tool) {
    case kToolSelectTinsId:
    case kToolSelectBoreholes:
    case kToolSelectSolids:
    case kToolSelectScatterSet2D:
    case kToolSelect3DMeshMaterialZones:
    case kToolSelect3DGridMaterialZones:
    case kToolSelectScatterSets3D: return true;
    // Only the key is tested, so a tool with a lister has a list even if that list turns out
    // empty.
    default: return toolListers().count(tool) != 0;
  }
}

void edSetSelectToolLister(int tool, std::function<std::vector<ListedObject>()> lister) {
  // An empty function is never stored, since calling one throws.
  if (lister)
    toolListers()[tool] = std::move(lister);
  else
    toolListers().erase(tool);
}

std::vector<ListedObject> edObjectsOfSelectTool(int tool) {
  std::vector<ListedObject> objects;
  switch (tool) {
    case kToolSelectTinsId:
      for (tinrec* tin : tnGetTins())
        objects.push_back({tin->name, (tin->flags & TIN_SELECTED) != 0,
                           [tin] { seInsertTinIntoSelectedTins(tin, true, false); }});
      break;
    case kToolSelectBoreholes:
      // Boreholes without contacts are left out, as the toggle passes the contacts to the
      // selection routine.
      for (boreholerec* hole = bhGetBoreholeList(); hole; hole = hole->next)
        if (hole->contacts)
          objects.push_back({hole->name, (hole->flags & BH_SELECTED) != 0, [hole] {
                               seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), hole->contacts, true);
                             }});
      break;
    case kToolSelectSolids:
      for (solidrec* solid : soGetSolids())
        objects.push_back({solid->name, (solid->selectionFlags & SOLID_SELECTED) != 0,
                           [solid] { seInsertSolidIntoSelectedSolids(solid, true); }});
      break;
    case kToolSelectScatterSet2D: addScatterSets(objects, SCATTER_KIND_2D); break;
    case kToolSelectScatterSets3D: addScatterSets(objects, SCATTER_KIND_3D); break;
    case kToolSelect3DMeshMaterialZones: addZones(objects, me3DMesh().materialZones); break;
    case kToolSelect3DGridMaterialZones: addZones(objects, ge3DGrid().materialZones); break;
    default:
      // Uses find because operator[] would insert an empty lister and make edSelectToolHasList
      // answer true.
      if (const auto found = toolListers().find(tool); found != toolListers().end()) objects = found->second();
      break;
  }
  return objects;
}

void edApplyTicks(const std::vector<ListedObject>& objects, const std::vector<unsigned char>& ticked) {
  // With states 1, 0, 1 and ticks 1, 1, 0 the second and third objects toggle. Objects beyond the
  // end of ticked keep their state. Applying the same list twice would flip them back, as the
  // stored states are not updated.
  for (size_t i = 0; i < objects.size() && i < ticked.size(); ++i)
    if ((ticked[i] != 0) != objects[i].selected) objects[i].toggle();
}
