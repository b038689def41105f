/*
 * Keeps a private borehole list and dataset list for editing, and at the end either moves them
 * into the project or frees them. The constructor copies only the datasets; the caller brings in
 * the boreholes one by one with AddCopy. Two maps carry what Commit needs: copies_ leads from a
 * working borehole to the one it replaces, and folders_ tells where the node of a borehole made
 * here goes.
 */
#include "geom/borehole/editor/BoreholeEditSession.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSetCopy.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/materials/MaterialList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/BoreholeLinks.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/items/BoreholeObjectCommands.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kEditModifiedFlag = 1;
constexpr double kNewContactStep = 10.0;

// Copies every dataset of the source, keeping the active one's position active.
void copyDataSets(functionlisttype& target, functionlisttype& source, ETreeItem* parent) {
  const int values = bhCountSamplePoints(bhGetBoreholeList());
  // The active dataset is remembered by position, since the copies are different objects. With no
  // active dataset in the source, the position stays 0 and the first copy becomes active.
  int active = 0, position = 0;
  for (const functionrec* d = source.head(); d; d = d->next.get(), ++position)
    if (d == source.GetActive(false)) active = position;
  EDataSetNodePool pool;
  DataSetNodeMaker makeNode;
  // Without a parent makeNode stays empty, so the session's own datasets get no tree nodes.
  if (parent) makeNode = [&pool](bool) { return pool.Make(false); };
  fnCopyScalarFunctionList(target, source, values, values, OBJECT_BOREHOLES, OBJECT_BOREHOLES, parent, makeNode);
  if (functionrec* again = fnGetDataSetAt(&target, active)) {
    target.SetActive(again);
    target.setSecondActive(again);
  }
}

bool samePlace(const Point3d& a, const Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

EBoreholeEditSession::EBoreholeEditSession() { copyDataSets(datasets_, bhGetSampleDataSets(), nullptr); }

EBoreholeEditSession::~EBoreholeEditSession() {
  // Commit and Discard both clear open_, so a finished session is not discarded again.
  if (open_) Discard();
}

boreholerec* EBoreholeEditSession::AddCopy(const boreholerec* project) {
  boreholerec* copy = nullptr;
  if (!bhNewBorehole(working_, copy, false, nullptr, nullptr, false)) return nullptr;
  // The project borehole's own top point is passed as the destination, which keeps the copy in
  // place.
  if (!bhiCopyBorehole(project->top.x, project->top.y, project->top.z, project, copy)) {
    bhDeleteBorehole(copy, working_, nullptr);
    return nullptr;
  }
  copy->SetName(project->name, true);
  copy->guid = project->guid;
  // Entered only after the copy succeeded; Commit goes through this map and must not meet a freed
  // borehole.
  copies_[copy] = project;
  return copy;
}

const boreholerec* EBoreholeEditSession::ProjectBorehole(const boreholerec* working) const {
  // The cast only matches the map's key type; the borehole is not changed.
  const auto found = copies_.find(const_cast<boreholerec*>(working));
  return found == copies_.end() ? nullptr : found->second;
}

bool EBoreholeEditSession::AllowChange(const boreholerec* working) {
  // The working copy carries its borehole's GUID, by which the sections know it.
  if (working && !bhDeleteAttachedXSects(*working, "Deleting or altering the borehole", false)) return false;
  bhGetDisplayOptions().SetDirty(1);
  return true;
}

contactrec* EBoreholeEditSession::InsertContact(boreholerec* b, int row) {
  contactrec* at = bhGetContactAtRow(b, row);
  contactrec* made = nullptr;
  if (!bhNewContact(made, b)) {
    utOutOfMemory("bhNewContact");
    return nullptr;
  }
  if (at) {
    made->SetIds(1);
    // Between contacts at z 0 and -10 the new one lands at -5; above a top contact at 0 it lands
    // at 10 and becomes the head of the list.
    if (contactrec* above = at->above) {
      made->x = (above->x + at->x) / 2, made->y = (above->y + at->y) / 2, made->z = (above->z + at->z) / 2;
      above->below = made;
      made->above = above;
    } else {
      made->x = at->x, made->y = at->y, made->z = at->z + kNewContactStep;
      b->contacts = made;
    }
    made->below = at;
    at->above = made;
  } else {
    made->SetIds(2);
    contactrec* bottom = b->contacts;
    while (bottom && bottom->below) bottom = bottom->below;
    // A borehole without contacts gets the new one as its only contact, with the position
    // bhNewContact left in it.
    if (bottom) {
      made->x = bottom->x, made->y = bottom->y, made->z = bottom->z - kNewContactStep;
      bottom->below = made;
      made->above = bottom;
    } else {
      b->contacts = made;
    }
  }
  // Must follow the linking, because the new contact may now be the first or last one, and the
  // borehole's end points follow those.
  bhSetEndPoints(b);
  b->rebuildFlags = BH_REBUILD_ALL;
  return made;
}

bool EBoreholeEditSession::DeleteContact(boreholerec* b, int row) {
  if (bhCountBoreholeContacts(b) <= 2) {
    utMessage(MSG_ERROR, "There must be at least two contacts per borehole.");
    return false;
  }
  // A row that names no contact leads to the bottom one. The count check above guarantees that the
  // walk down starts at a real contact.
  contactrec* doomed = bhGetContactAtRow(b, row);
  if (!doomed)
    for (doomed = b->contacts; doomed->below;) doomed = doomed->below;
  bhDeleteContact(doomed);
  return true;
}

bool EBoreholeEditSession::SetContactZ(contactrec* c, double z) {
  // The negated comparisons also refuse a z that is not a number when there is a neighbour.
  // Between contacts at 0 and -10, -9.9 is accepted and -10 is not; a top contact is bounded only
  // from below, a bottom one only from above.
  if ((c->above && !(z < c->above->z)) || (c->below && !(z > c->below->z))) return false;
  c->z = z;
  bhSetEndPoints(c->borehole);
  c->borehole->rebuildFlags = BH_REBUILD_ALL;
  return true;
}

boreholerec* EBoreholeEditSession::NewHole(ETreeItem* folder) {
  boreholerec* b = nullptr;
  if (!bhNewBorehole(working_, b, false, nullptr, nullptr, false)) return nullptr;
  if (!bhAddContact(b, 0, 0, 0, 1, 1, 0) || !bhAddContact(b, 0, 0, -kNewContactStep, 2, 2, 0)) {
    bhDeleteBorehole(b, working_, nullptr);
    return nullptr;
  }
  bhSetEndPoints(b);
  // The two contacts refer to materials 1 and 2, so both must exist in the material list.
  mlEnsureMaterial(1);
  mlEnsureMaterial(2);
  // Mapping the borehole to itself tells Commit that there is no project borehole whose sections
  // or node must be taken over.
  copies_[b] = b;
  folders_[b] = folder;
  return b;
}

boreholerec* EBoreholeEditSession::CopyHole(boreholerec* source, ETreeItem* folder, double viewDiagonal) {
  const Point3d place = bhFindDuplicateLocation(source, viewDiagonal, working_);
  boreholerec* copy = nullptr;
  if (!bhNewBorehole(working_, copy, false, nullptr, nullptr, false)) return nullptr;
  // The sample values are copied only when the borehole itself was; a failure of either step
  // undoes the whole copy.
  if (!bhiCopyBorehole(place.x, place.y, place.z, source, copy) ||
      !bhiCopyBoreholeDataSets(copy, working_, datasets_)) {
    // A half-made copy would share its source's sample slice.
    copy->samplePoints.clear();
    copy->firstSampleIndex = -1;
    bhDeleteBorehole(copy, working_, nullptr);
    return nullptr;
  }
  copies_[copy] = copy;
  folders_[copy] = folder;
  return copy;
}

void EBoreholeEditSession::DeleteHole(boreholerec* b) {
  // Both maps must forget the borehole before it is freed, because Commit would otherwise follow a
  // dangling key. The project borehole it stood for stays until Commit.
  copies_.erase(b);
  folders_.erase(b);
  bhDeleteBorehole(b, working_, &datasets_);
}

void EBoreholeEditSession::Commit() {
  for (auto& [copy, project] : copies_) {
    // The project borehole is freed below; its sections must not go on naming it, and a borehole
    // moved here takes its sections' faces along.
    if (project != copy) {
      bxRetargetAttachedXSects(*project, *copy);
      if (!samePlace(copy->top, project->top) || !samePlace(copy->bottom, project->bottom))
        bxMarkAttachedXSectsNotBuilt(*copy);
    }
    if (project != copy && project->treeItem) {
      auto* item = static_cast<ETreeItemBrHole*>(project->treeItem);
      // Detached before the project list is deleted below, so the old borehole no longer refers to
      // the node that its copy takes over.
      const_cast<boreholerec*>(project)->treeItem = nullptr;
      item->SetBorehole(copy);
      copy->treeItem = item;
      copy->SetName(copy->name, true);
    } else if (const auto folder = folders_.find(copy); folder != folders_.end() && bhGetTreeItemLink().create) {
      // Reached by boreholes made in this session. A copy of a project borehole that had no node
      // is not in folders_ and stays without one.
      copy->treeItem = bhGetTreeItemLink().create(*copy, folder->second, false);
    }
  }
  // Has to wait until the loop is done, which still reads the project boreholes. The whole list
  // goes, so a project borehole never passed to AddCopy is gone after Commit.
  bhDeleteBoreholeList(bhGetBoreholeList());
  fnDeleteFunctionList(bhGetSampleDataSets());
  // The list must be in place before copyDataSets runs, because that counts the sample points of
  // the project's list to size the copies.
  bhGetBoreholeList() = working_;
  // The project owns the boreholes from here on; clearing the pointer keeps the session from
  // reaching them.
  working_ = nullptr;
  // Copied rather than moved, since the project's datasets need nodes under the data folder, which
  // the session's own lack.
  copyDataSets(bhGetSampleDataSets(), datasets_, ptGetBoreholeDataFolder());
  fnDeleteFunctionList(datasets_);
  bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList());
  bhGetDisplayOptions().SetDirty(1);
  copies_.clear();
  folders_.clear();
  open_ = false;
  setProjectModifiedFlags(kEditModifiedFlag, 1);
  drRequestRedraw(0);
}

void EBoreholeEditSession::Discard() {
  // The copies share their originals' GUIDs, so their lists are the originals': they are drawn again.
  for (boreholerec* b = working_; b; b = b->next) {
    // The explorer nodes stay with the project's boreholes until Commit hands them over, so the
    // copies are freed without any.
    b->treeItem = nullptr;
    b->ownsDisplayLists = false;
  }
  bhDeleteBoreholeList(working_);
  fnDeleteFunctionList(datasets_);
  copies_.clear();
  folders_.clear();
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->rebuildFlags = BH_REBUILD_ALL;
  open_ = false;
}
