/*
 * Keeps the cross section records, their program-wide list and the list of selected ones in step.
 * Sections live in a std::list, whose elements keep their addresses when others are added or
 * removed, and the selected list stores plain pointers to them. Every path that removes a section
 * therefore takes it out of the selected list and deletes its explorer node before the record
 * itself goes. Bit 0 of a record's selected field mirrors its place in the selected list, and the
 * two must change together.
 */
#include "map/bhxsect/BhXSect.h"

#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "data/materials/MaterialZones.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/SelectionState.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSectDisplay.h"
#include "map/bhxsect/BhXSectTreeItems.h"
#include "map/coverages/CoverageCopy.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

coveragerec* newPanel() {
  coveragerec* panel = nullptr;
  feNewFeatureCoverage(&panel, nullptr, false, nullptr);
  return panel;
}

// The pointer is nulled through the reference, so a second call does nothing.
void freePanel(coveragerec*& panel) {
  if (panel) feDeleteCoverage(panel, nullptr);
  panel = nullptr;
}

// The target's own zones and panel are freed before they are replaced, so the target must be a
// constructed record. The copy keeps the source's GUID, list bits, selected bit and node pointer,
// but nothing here enters it in the selected list.
void copyFields(bhxsectrec& to, const bhxsectrec& from) {
  to.facesValid = from.facesValid;
  mlFreeMaterialzoneList(to.zones, to.zoneCount);
  to.zones = mlCopyMaterialzoneList(from.zones.get(), to.zoneCount);
  to.selected = from.selected;
  to.guid = from.guid;
  to.name = from.name;
  to.visible = from.visible;
  to.dirtyBits = from.dirtyBits;
  to.listBits = from.listBits;
  to.treeItem = from.treeItem;
  to.leftHole = from.leftHole;
  to.rightHole = from.rightHole;
  freePanel(to.panel);
  to.panel = from.panel ? feCopyCoverage(from.panel, nullptr, false, nullptr) : nullptr;
  to.hScale = from.hScale;
  to.vScale = from.vScale;
  to.mirrored = from.mirrored;
}

bool endsAt(const bhxsectrec& r, const Guid& borehole) {
  return (r.leftHole && r.leftHole->guid == borehole) || (r.rightHole && r.rightHole->guid == borehole);
}

// The record forgets its node before the node is deleted, so code that runs during the deletion
// does not find a dying item through the record.
void dropTreeItem(bhxsectrec& record) {
  if (!record.treeItem) return;
  ETreeItem* item = record.treeItem;
  record.treeItem = nullptr;
  bxDetachTreeItem(item);
  ptDeleteItem(item, false);
}

}  // namespace

// ============================================================================ The record

bhxsectrec::bhxsectrec() : guid(newGuid()), panel(newPanel()) {}

// The default member values give copyFields a null panel and no zones to free.
bhxsectrec::bhxsectrec(const bhxsectrec& other) { copyFields(*this, other); }

bhxsectrec& bhxsectrec::operator=(const bhxsectrec& other) {
  if (this != &other) copyFields(*this, other);
  return *this;
}

bhxsectrec::~bhxsectrec() {
  freePanel(panel);
  mlFreeMaterialzoneList(zones, zoneCount);
  if (listBits & (BX_LIST_EDGES | BX_LIST_FACES)) bxReleaseLists(*this);
}

void bxInitXSect(bhxsectrec& record) {
  mlFreeMaterialzoneList(record.zones, record.zoneCount);
  freePanel(record.panel);
  record.panel = newPanel();
  record.guid = newGuid();
  record.facesValid = 0;
  record.selected = 0;
  record.name.clear();
  record.visible = 1;
  record.dirtyBits = BX_REBUILD_ALL;
  record.listBits = 0;
  // Only the pointer is cleared; the node itself is not deleted, so this function is for records
  // that have no node in the tree.
  record.treeItem = nullptr;
  record.leftHole = record.rightHole = nullptr;
  record.hScale = record.vScale = 1.0;
  record.mirrored = 0;
}

void bxNewXSect(bhxsectrec& record, boreholerec* left, boreholerec* right) {
  bxInitXSect(record);
  record.leftHole = left;
  record.rightHole = right;
  bxNameAfterBoreholes(record);
}

void bxNameAfterBoreholes(bhxsectrec& record) {
  const boreholerec* left = record.leftHole;
  const boreholerec* right = record.rightHole;
  char text[1024];
  // A missing borehole leaves its side empty: "B1" and "B2" give "B1-B2", and "B1" alone gives
  // "B1-". Longer text is cut at 1023 characters.
  std::snprintf(text, sizeof text, "%s-%s", left ? left->name.c_str() : "", right ? right->name.c_str() : "");
  bxSetXSectName(record, text);
}

void bxSetXSectName(bhxsectrec& record, const std::string& text) {
  record.name = text;
  // The name is validated before it goes to the node, so record and tree show the same text.
  ptValidateItemName(record.name);
  if (record.treeItem) ptRenameItem(record.treeItem, record.name);
}

std::string bxGetXSectName(const bhxsectrec& record) { return record.name; }

ETreeItem* bxEnsureTreeItem(bhxsectrec& record) {
  if (!record.treeItem) record.treeItem = bxInsertTreeItem(record);
  return record.treeItem;
}

void bxSetXSectVisible(bhxsectrec& record, bool on, bool updateTree) {
  record.visible = on ? 1 : 0;
  if (record.treeItem && updateTree) ptSetItemCheck(record.treeItem, record.visible);
}

void bxDeleteXSect(bhxsectrec* record) {
  bhxsectlist& list = bxGetXSectList();
  // Looks for the address, not for equal contents, so a copy of a listed record is left alone.
  const auto it = std::find_if(list.begin(), list.end(), [record](const bhxsectrec& r) { return &r == record; });
  if (it == list.end()) return;
  // Must come before list.erase, which would leave a dangling pointer in the selected list.
  std::erase(bxGetSelectedXSects(), record);
  dropTreeItem(*it);
  it->dirtyBits = BX_REBUILD_ALL;
  list.erase(it);
}

// ============================================================================ The program's lists

bhxsectlist& bxGetXSectList() {
  static bhxsectlist list;
  return list;
}

std::vector<bhxsectrec*>& bxGetSelectedXSects() {
  static std::vector<bhxsectrec*> selected;
  return selected;
}

void bxResetXSects() {
  // The pointers go before the records they point to.
  bxGetSelectedXSects().clear();
  bxDiscardXSectList(bxGetXSectList());
}

// ============================================================================ Sections and boreholes

int bxDeleteBoreholeXSects(const Guid& borehole, const std::string& prefix, bool quiet) {
  // The matches are gathered first because deleting a section inside the loop would invalidate the
  // iterator standing on it. Pointers to the remaining sections stay valid.
  std::vector<bhxsectrec*> attached;
  for (bhxsectrec& r : bxGetXSectList())
    if (endsAt(r, borehole)) attached.push_back(&r);
  if (attached.empty()) return 0;
  if (!quiet && !prefix.empty()) {
    bool ok = false;
    utMessageOkCancel(MSG_ERROR, prefix + " will delete all attached cross sections. Continue?", &ok);
    if (!ok) return 0;
  }
  for (bhxsectrec* r : attached) bxDeleteXSect(r);
  drRequestRedraw(0);
  return static_cast<int>(attached.size());
}

bool bxXSectExists(const bhxsectlist& list, const boreholerec* a, const boreholerec* b) {
  if (!a || !b) return false;
  for (const bhxsectrec& r : list) {
    if (!r.leftHole || !r.rightHole) continue;
    const Guid& l = r.leftHole->guid;
    const Guid& g = r.rightHole->guid;
    if ((l == a->guid && g == b->guid) || (l == b->guid && g == a->guid)) return true;
  }
  return false;
}

void bxRemoveDuplicateXSects(bhxsectlist& list) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    for (auto later = std::next(it); later != list.end();) {
      // Compares borehole pointers and their order, unlike bxXSectExists: A-B and B-A both stay,
      // while two records without any boreholes count as duplicates.
      if (later->leftHole == it->leftHole && later->rightHole == it->rightHole) {
        dropTreeItem(*later);
        std::erase(bxGetSelectedXSects(), &*later);
        later = list.erase(later);
      } else {
        ++later;
      }
    }
  }
}

void bxDiscardXSectList(bhxsectlist& list) {
  for (bhxsectrec& r : list) {
    dropTreeItem(r);
    // For a record that is not selected this removes nothing, so the function also works on lists
    // other than the program's own.
    std::erase(bxGetSelectedXSects(), &r);
  }
  list.clear();
}

boreholerec* bhGetBoreholeByGuid(const Guid& guid) { return bhFindBoreholeByGuid(guid); }

// ============================================================================ The selected list

void bxInsertXSectIntoSelected(bhxsectrec* record, bool toggle) {
  if (!record) return;
  std::vector<bhxsectrec*>& selected = bxGetSelectedXSects();
  // The selection step of the display pass draws the highlights of the selected sections; the
  // changed flag has the coordinate bar read the new selection after the event.
  if (!(record->selected & 1)) {
    selected.insert(selected.begin(), record);
    record->selected |= 1;
    seSetSelectionChanged(1);
  } else if (toggle) {
    std::erase(selected, record);
    record->selected &= ~1;
    seSetSelectionChanged(1);
  }
  drRequestRedraw(0);
}

void bxClearSelectedXSects() {
  if (!bxGetSelectedXSects().empty()) seSetSelectionChanged(1);
  // The bits are cleared while the list still says which records carry them.
  for (bhxsectrec* r : bxGetSelectedXSects()) r->selected &= ~1;
  bxGetSelectedXSects().clear();
  drRequestRedraw(0);
}

void bxSelectAllXSects() {
  // With toggle off, sections already selected stay so. Each new one goes to the front, so
  // starting from no selection, sections 1, 2, 3 end up as 3, 2, 1.
  for (bhxsectrec& r : bxGetXSectList()) bxInsertXSectIntoSelected(&r, false);
}
