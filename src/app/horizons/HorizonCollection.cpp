/*
 * Finds the TINs and boreholes that take part in the horizons conversion and turns their horizon
 * ids into an ordered stack. RunWizard settles the options, the chosen-item functions turn those
 * options into tree items, and CollectHorizons reads the items into horizonTins, usedBoreholes,
 * horizonPositions and horizonMaterials. The extrusion and intersection steps read these members,
 * so collection has to come before them. Input that cannot be stacked ends the command with a
 * HorException, while a second TIN on one horizon only draws a warning.
 */
#include <cmath>

#include "app/horizons/Horizons.h"
#include "base/Messages.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinTreeItem.h"

namespace {

// A contact counts as on its borehole when x and y agree within a single-precision epsilon.
constexpr double kVerticalTolerance = 1.1920928955078125e-07;

// Every item of the kind below the module root, or below the chosen folder when one is chosen and
// still resolves.
std::vector<ETreeItem*> itemsBelow(int moduleKind, bool chooseFolder, const std::string& folderPath, int kind) {
  std::vector<ETreeItem*> items;
  ETreeItem* root = ptGetModuleRoot(moduleKind);
  if (!root) return items;
  const ETreeItem* start = root;
  if (chooseFolder) {
    if (const ETreeItem* folder = ptFindItemByPath(root, folderPath)) start = folder;
  }
  ptFindItemsOfKind(start, kind, items);
  return items;
}

}  // namespace

// Orders by x, then by y, with differences up to gmTolerance treated as equal. The elevation takes
// no part, so two points at one plan position are equivalent under this ordering whatever their z.
bool HorizonPointLess::operator()(const Point3d& a, const Point3d& b) const {
  if (std::abs(a.x - b.x) > gmTolerance) return a.x < b.x;
  if (std::abs(a.y - b.y) > gmTolerance) return a.y < b.y;
  return false;
}

EHorizons::EHorizons() = default;

EHorizons::~EHorizons() {
  if (workTin) tnDeleteTin(workTin);
  seClearSelectedTins(true);
  DeleteHorizonScatterSet();
}

void EHorizons::DeleteHorizonScatterSet() {
  if (horizonScatterSet) scDeleteScatterSet(scGet2DScatterList(), horizonScatterSet);
}

// Does nothing here. StoreSurfaceRow calls it with the surface row and the point index after it
// has raised a point inside a polygon.
void EHorizons::AdjustLayerCell(int, int) {}

bool EHorizons::RunWizard(const std::function<bool(EHorizonsOptions&)>& wizard, EHorizonsOptions& persistent) {
  // The wizard edits a copy, so a cancelled or absent wizard leaves both the persistent options
  // and this object's options as they were.
  EHorizonsOptions copy = persistent;
  if (!wizard || !wizard(copy)) return false;
  persistent = options = copy;
  setProjectModifiedFlags(1, 1);
  return true;
}

tinrec* bhiFindTinByPath(const std::string& path) {
  const ETreeItem* root = ptGetModuleRoot(MK_TIN);
  const ETreeItem* item = root ? ptFindItemByPath(root, path) : nullptr;
  return item ? tnGetItemTin(item) : nullptr;
}

// Works from the options alone, without an EHorizons object, so the material table and the
// conversion pick the same boreholes for the same options.
std::vector<ETreeItem*> bhiChosenBoreholes(const EHorizonsOptions& options) {
  if (!options.useBoreholes) return {};
  return itemsBelow(MK_BOREHOLE, options.boreholeSelection == HOR_SELECTED_FOLDER, options.boreholeFolderPath,
                    TI_BRHOLE);
}

std::vector<ETreeItem*> bhiChosenTins(const EHorizonsOptions& options) {
  if (!options.useHorizonTins) return {};
  return itemsBelow(MK_TIN, options.tinSelection == HOR_SELECTED_FOLDER, options.tinFolderPath, TI_TIN);
}

std::vector<ETreeItem*> EHorizons::GetUsedBoreholes() const { return bhiChosenBoreholes(options); }

std::vector<ETreeItem*> EHorizons::GetUsedTins() const { return bhiChosenTins(options); }

bool EHorizons::CollectHorizons() {
  std::set<int> allIds;
  std::map<int, std::set<int>> materials;
  horizonTins.clear();
  usedBoreholes.clear();
  if (options.useHorizonTins && ptGetModuleRoot(MK_TIN)) {
    for (ETreeItem* item : GetUsedTins()) {
      tinrec* tin = tnGetItemTin(item);
      if (!tin) continue;
      const int id = tin->horizonId;
      // A repeated TIN horizon is only warned about: both TINs stay in horizonTins and both
      // materials join the set for that id. Id 0 means no horizon, so such a TIN is not collected,
      // though its 0 still enters allIds.
      if (id != 0 && allIds.count(id))
        utMessage(MSG_WARNING, "More than one tin is assigned to horizon " + std::to_string(id) +
                                   ". This may cause undesirable results.");
      allIds.insert(id);
      if (id != 0) {
        horizonTins.push_back(tin);
        materials[id].insert(tin->materialId);
      }
    }
  }
  if (options.useBoreholes && ptGetModuleRoot(MK_BOREHOLE)) {
    for (ETreeItem* item : GetUsedBoreholes()) {
      const boreholerec* borehole = bhGetItemBorehole(item);
      if (!borehole) continue;
      usedBoreholes.push_back(borehole);
      // Started afresh for each borehole: the same id in several boreholes is the normal case,
      // while twice within one borehole leaves no single elevation for the horizon and aborts.
      std::set<int> boreholeIds;
      for (const contactrec* c = borehole->contacts; c; c = c->below) {
        if (!gmPointsEqual2D(c->x, c->y, borehole->top.x, borehole->top.y, kVerticalTolerance)) {
          utMessage(MSG_WARNING, "Borehole" + borehole->name + "is not vertical. Aborting operation.");
          throw HorException(HorException::kAbort);
        }
        const int id = c->horizonId;
        if (id != 0 && boreholeIds.count(id)) {
          utMessage(MSG_WARNING, "Borehole " + borehole->name + " has more than one contact with id " +
                                     std::to_string(id) + ". Aborting operation.");
          throw HorException(HorException::kAbort);
        }
        boreholeIds.insert(id);
        allIds.insert(id);
        if (id != 0) materials[id].insert(bhGetContactMaterial(c));
      }
    }
  }
  // Id 0 shares position 0 with the smallest non-zero id.
  horizonPositions.clear();
  int position = 0;
  // The set is walked in ascending order, so the lowest id is the lowest position. Ids {0, 3, 7,
  // 9} give 0 -> 0, 3 -> 0, 7 -> 1 and 9 -> 2.
  for (int id : allIds) horizonPositions[id] = id == 0 ? 0 : position++;
  // A false return means no material was chosen for an ambiguous horizon; that ends the command
  // like the other failures.
  if (!AssignHorizonMaterials(materials)) throw HorException(HorException::kAbort);
  // The borehole cross sections of the used boreholes join where each surface gathers its points.
  const bool bothElsewhere = options.topMode != HOR_FROM_BOREHOLES && options.bottomMode != HOR_FROM_BOREHOLES;
  // One end of the mesh taken from boreholes is enough to require them. With useBoreholes off the
  // list is empty, so that combination is refused here too.
  if (!bothElsewhere && GetUsedBoreholes().empty())
    throw HorException(
        "Your options are set to use the top (or bottom) of "
        "the boreholes to define the top (or bottom) of the "
        "mesh. There are no boreholes being used. You must "
        "select an appropriate option for the top and bottom "
        "of the mesh.");
  return true;
}
