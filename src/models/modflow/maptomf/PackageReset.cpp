/*
 * Empties the packages that the coverages about to be mapped will fill and leaves the others as
 * they stand. A first pass collects the kinds that polygons, arcs and points supply in a set, and
 * a second clears each kind once, however many features asked for it. List packages lose their
 * cells, record and unit slot, while recharge and ET only have their areal values reset. The
 * answer tells the caller whether specified heads were among the kinds.
 */
#include "models/modflow/maptomf/PackageReset.h"

#include <set>
#include <string>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

enum Kind { kRiver, kLake, kStream, kWell, kDrain, kGeneralHead, kSpecHead, kBarrier, kEt, kRecharge };

// The kind a feature's type fills; -1 for none. Seepage faces become drains, specified flows wells.
int kindOfType(const std::string& type, int featureKind) {
  // The geometry counts as well as the name: "MODAEM head" on a point or polygon matches nothing
  // and clears no package.
  if (type == "spec. head" || (type == "MODAEM head" && featureKind == FK_ARC)) return kSpecHead;
  if (type == "gen. head") return kGeneralHead;
  if (type == "drain" || type == "seepage face") return kDrain;
  if (type == "river") return kRiver;
  if (type == "lake" && featureKind == FK_POLYGON) return kLake;
  if (type == "stream" && featureKind == FK_ARC) return kStream;
  if (type == "barrier" && featureKind == FK_ARC) return kBarrier;
  // On a point only "well" fills the well package, while on an arc or polygon only "spec. flow"
  // does.
  if ((type == "spec. flow" && featureKind != FK_POINT) || (type == "well" && featureKind == FK_POINT)) return kWell;
  return -1;
}

// A feature with no table row or type yields an empty type, hence -1, and adds nothing.
void found(std::set<int>& kinds, const ECovAtts& atts, int featureKind, int id) {
  if (const int kind = kindOfType(mfiFeatureType(atts, featureKind, id), featureKind); kind >= 0) kinds.insert(kind);
}

void switchOff(int slot) {
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[slot] = 0;
}

EMfBcStore* bcStore() {
  EMfModelData* data = mfModelData().get();
  return data ? data->GetBcStore() : nullptr;
}

// The list's cells go even where the package record is missing (cells entered without one).
void clearList(int type, void (*deleteRecord)(), int slot) {
  if (EMfBcStore* store = bcStore()) store->GetSourceSink(type)->ClearCells();
  deleteRecord();
  switchOff(slot);
}

void resetAreal(int kind) {
  if (EMfBcStore* store = bcStore()) store->ResetArealValues(kind);
}

}  // namespace

bool mfiClearMappedPackages(const std::vector<coveragerec*>& coverages) {
  std::set<int> kinds;
  for (coveragerec* coverage : coverages) {
    const ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) continue;
    const std::set<std::string>& areal = atts->GetArealTypes();
    for (fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) {
      found(kinds, *atts, FK_POLYGON, polygon->id);
      // The areal types belong to the coverage as a whole, but they are tested inside the polygon
      // loop so that a coverage without polygons resets no recharge or ET.
      if (areal.count("Recharge rate")) kinds.insert(kRecharge);
      if (areal.count("Max ET rate") || areal.count("ET elev.") || areal.count("ET Extinction depth"))
        kinds.insert(kEt);
    }
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) found(kinds, *atts, FK_ARC, arc->id);
    for (fpointrec* point = coverage->points.head; point; point = point->next)
      if (point->info) found(kinds, *atts, FK_POINT, point->info->id);
  }
  const mfiunitslots& slots = mfIunitSlots();
  // In each list row the store's list number, the delete routine and the unit slot must belong to
  // the same package; the list numbers do not follow the order of the enum. The 0 and 4 passed for
  // ET and recharge are areal kinds, separate from lists 0 and 4 of rivers and streams.
  for (int kind : kinds) switch (kind) {
      case kRiver: clearList(0, mfDeleteRiver, slots.riv1); break;
      case kLake: mfDeleteLakeData(), switchOff(slots.lak3); break;
      case kStream: clearList(4, mfDeleteStream, slots.str1); break;
      case kWell: clearList(3, mfDeleteWell, slots.wel1); break;
      case kDrain: clearList(1, mfDeleteDrain, slots.drn1); break;
      case kGeneralHead: clearList(2, mfDeleteGeneralHead, slots.ghb1); break;
      case kSpecHead: clearList(5, mfDeleteSpecHead, slots.chd1); break;
      case kBarrier: mfDeleteBarriers(mfBarrierData()), switchOff(slots.hfb1); break;
      case kEt: resetAreal(0); break;
      case kRecharge: resetAreal(4); break;
    }
  return kinds.count(kSpecHead) > 0;
}
