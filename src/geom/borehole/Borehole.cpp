/*
 * Keeps boreholes in singly linked lists, each with a doubly linked chain of contacts, and
 * creates, copies, sorts and deletes them. Records come from arNewRecord and go back through
 * arDeleteRecord. Other modules install hooks for the tree, the display lists and the selection;
 * an empty hook is skipped, and deletion calls them before the record they concern is gone. A
 * borehole's top and bottom are stored apart from its contacts, so code that changes the chain
 * must refresh them with bhSetEndPoints.
 */
#include "geom/borehole/Borehole.h"

#include "geom/borehole/AttachedXSects.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/memory/RecordArena.h"
#include "base/progress/Progress.h"
#include "base/text/UniqueName.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/BoreholeLinks.h"
#include "geom/borehole/SampleData.h"

namespace {

constexpr const char* kDefaultName = "borehole (1)";

boreholerec* boreholeList = nullptr;
// The last borehole of the project's list, so that readers appending many boreholes do not walk the
// list for each; forgotten whenever a borehole leaves the list.
boreholerec* projectTail = nullptr;
bool boreholesLocked = true;
BoreholeTreeItemLink treeItemLink;
std::function<void(boreholerec&)> displayListRelease;
std::function<void(contactrec*, contactrec*)> selectionRelease;

// Frees a contact still linked into its borehole (or at the head of what is left of its list), so
// that a selection holding it can move on to another contact of the borehole first.
void freeContact(contactrec* contact) {
  const boreholerec* b = contact->borehole;
  if (selectionRelease && ((contact->flags & CONTACT_SELECTED) || (b && (b->flags & BH_SELECTED)))) {
    // The survivor is the chain's head, or the contact below when the head itself is freed.
    // Freeing a chain A, B, C from the top passes B, then C, then null.
    contactrec* survivor = b && b->contacts != contact ? b->contacts : contact->below;
    selectionRelease(contact, survivor);
  }
  arDeleteRecord(contact);
}

std::set<std::string> namesOf(const boreholerec* head) {
  std::set<std::string> names;
  for (const boreholerec* b = head; b; b = b->next) names.insert(b->name);
  return names;
}

void appendToList(boreholerec*& head, boreholerec* borehole) {
  // The project's list is recognised by the address of its head variable, so callers must pass the
  // reference from bhGetBoreholeList; through a copied pointer the cached tail would be neither
  // used nor updated.
  const bool project = &head == &boreholeList;
  if (!head) {
    head = borehole;
  } else {
    boreholerec* last = project && projectTail ? projectTail : head;
    while (last->next) last = last->next;
    last->next = borehole;
  }
  if (project) projectTail = borehole;
}

void unlink(boreholerec*& head, boreholerec* borehole) {
  // Dropped whichever list is concerned; the cost is one full walk at the next append to the
  // project's list.
  projectTail = nullptr;
  // link points at the pointer that leads to the current borehole, so removing the head needs no
  // special case.
  for (boreholerec** link = &head; *link; link = &(*link)->next) {
    if (*link == borehole) {
      *link = borehole->next;
      borehole->next = nullptr;
      return;
    }
  }
}

void deleteTreeItem(boreholerec* borehole) {
  if (!borehole->treeItem) return;
  if (treeItemLink.detach) treeItemLink.detach(borehole->treeItem);
  ETreeItem* item = borehole->treeItem;
  // Cleared before the item is deleted, so the borehole never holds a pointer to a dead item.
  borehole->treeItem = nullptr;
  ptDeleteItem(item, true);
}

// Relative equality: a comparison with 0 is exact.
bool sameWithin(double a, double b, double tolerance) { return std::fabs(a - b) <= std::fabs((a + b) * tolerance); }

}  // namespace

// ============================================================================ Records

boreholerec::boreholerec() : guid(newGuid()) {}

boreholerec::~boreholerec() {
  // freeContact reads the borehole's flags and chain, so the contacts have to go while the record
  // is still whole.
  bhiFreeContactList(contacts);
  samplePoints.clear();
  sampleValues.clear();
  // The lists are recorded once more from nothing, which leaves them empty.
  if (ownsDisplayLists && displayListRelease) displayListRelease(*this);
}

// The unique flag acts only through the tree's rename hook. Without a tree item the text is stored
// as given, apart from the removed characters, even if another borehole has that name.
void boreholerec::SetName(const std::string& text, bool unique) {
  name = text;
  ptRemoveInvalidNameChars(name);
  // The node hands a name it made unique back through its own SetName, which lands here again.
  if (treeItem && treeItemLink.rename) treeItemLink.rename(treeItem, name, unique);
}

void boreholerec::SetVisible(bool value, bool updateTree) {
  visible = value;
  if (treeItem && updateTree) ptSetItemCheck(treeItem, value ? 1 : 0);
}

// Each contact is compared with the top, not with its neighbour, so small shifts cannot add up
// unnoticed down the chain. A borehole without contacts counts as vertical.
bool boreholerec::IsVertical() const {
  for (const contactrec* c = contacts; c; c = c->below) {
    if (!sameWithin(c->x, top.x, gmTolerance) || !sameWithin(c->y, top.y, gmTolerance)) return false;
  }
  return true;
}

void bhSetTreeItemLink(BoreholeTreeItemLink link) { treeItemLink = std::move(link); }
void bhSetDisplayListRelease(std::function<void(boreholerec&)> release) { displayListRelease = std::move(release); }
void bhSetSelectionRelease(std::function<void(contactrec*, contactrec*)> release) {
  selectionRelease = std::move(release);
}
const BoreholeTreeItemLink& bhGetTreeItemLink() { return treeItemLink; }

boreholerec*& bhGetBoreholeList() { return boreholeList; }

boreholerec* bhFindBoreholeByGuid(const Guid& guid) {
  for (boreholerec* b = boreholeList; b; b = b->next)
    if (b->guid == guid) return b;
  return nullptr;
}

// ============================================================================ Creating

bool bhNewBorehole(boreholerec*& head, boreholerec*& created, bool makeTreeItem, ETreeItem* parent,
                   std::set<std::string>* names, bool insertionFlag) {
  // Running out of memory shows in two ways: if the record cannot be made, a message is given and
  // the result is false; if naming fails, the exception goes on to the caller. created is null in
  // both cases.
  try {
    created = arNewRecord<boreholerec>();
  } catch (const std::bad_alloc&) {
    created = nullptr;
    utOutOfMemory("bhNewBorehole");
    return false;
  }
  try {
    std::string name = kDefaultName;
    // A caller that creates many boreholes passes its own set, which is extended here. Without
    // one, the names of the whole list are collected again for every new borehole.
    if (names) {
      utMakeUniqueName(*names, name);
      names->insert(name);
    } else {
      utMakeUniqueName(namesOf(head), name);
    }
    created->SetName(name, false);
  } catch (const std::bad_alloc&) {
    // Not yet in the list: the record would be lost to everyone.
    arDeleteRecord(created);
    created = nullptr;
    throw;
  }
  // The borehole is named and in its list before the tree hook sees it.
  appendToList(head, created);
  if (makeTreeItem && treeItemLink.create) created->treeItem = treeItemLink.create(*created, parent, insertionFlag);
  return true;
}

bool bhNewContact(contactrec*& contact, boreholerec* borehole) {
  try {
    contact = arNewRecord<contactrec>();
  } catch (const std::bad_alloc&) {
    contact = nullptr;
    return false;
  }
  // This sets only the back pointer; linking the contact into the chain is left to the caller.
  contact->borehole = borehole;
  return true;
}

contactrec* bhAddContact(boreholerec* borehole, double x, double y, double z, int soilId, int hguId, int horizonId) {
  contactrec* contact = nullptr;
  if (!bhNewContact(contact, borehole)) {
    utOutOfMemory("bhAddContact");
    return nullptr;
  }
  // The contact goes to the end of the chain whatever its elevation, and top and bottom are not
  // updated. Callers sort and set the end points once they have added their contacts.
  contact->x = x, contact->y = y, contact->z = z;
  contact->soilId = soilId, contact->hguId = hguId, contact->horizonId = horizonId;
  if (!borehole->contacts) {
    borehole->contacts = contact;
    return contact;
  }
  contactrec* last = borehole->contacts;
  while (last->below) last = last->below;
  last->below = contact;
  contact->above = last;
  return contact;
}

void bhDeleteContact(contactrec* contact) {
  // Kept because the contact is gone by the time the end points are set.
  boreholerec* b = contact->borehole;
  // The neighbours are joined first, but the contact keeps its own below pointer, which
  // freeContact may need to name a survivor.
  if (contact->above)
    contact->above->below = contact->below;
  else
    b->contacts = contact->below;
  if (contact->below) contact->below->above = contact->above;
  freeContact(contact);
  // If that was the last contact, top and bottom keep their old values.
  bhSetEndPoints(b);
  b->rebuildFlags = BH_REBUILD_ALL;
}

bool bhiCopyBorehole(double x, double y, double z, const boreholerec* source, boreholerec*& destination) {
  destination->SetName(source->name + " copy", true);
  // The given point becomes the copy's top and everything else shifts with it: a source top of
  // (10, 20, 5) copied to (110, 20, 5) moves contacts and sample points by (100, 0, 0).
  const Point3d offset{x - source->top.x, y - source->top.y, z - source->top.z};
  auto moved = [&](const Point3d& p) { return Point3d{p.x + offset.x, p.y + offset.y, p.z + offset.z}; };
  destination->top = moved(source->top);
  destination->bottom = moved(source->bottom);
  if (source->hasWaterTable) {
    destination->hasWaterTable = 1;
    destination->waterTableElevation = source->waterTableElevation;
  }
  destination->SetVisible(source->visible, true);
  for (const contactrec* c = source->contacts; c; c = c->below) {
    if (!bhAddContact(destination, c->x + offset.x, c->y + offset.y, c->z + offset.z, c->soilId, c->hguId,
                      c->horizonId)) {
      // The contacts added so far stay in the destination, which the caller still has to deal
      // with.
      return false;
    }
  }
  if (source->samplePoints.empty()) return true;
  try {
    destination->samplePoints.clear();
    for (const Point3d& p : source->samplePoints) destination->samplePoints.push_back(moved(p));
    destination->sampleValues = source->sampleValues;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhiCopyBorehole");
    return false;
  }
  // The copy refers to the same slice of the sample data sets as its source.
  destination->firstSampleIndex = source->firstSampleIndex;
  return true;
}

bool bhCopyBoreholeList(boreholerec*& destination, boreholerec*& source) {
  for (const boreholerec* s = source; s; s = s->next) {
    boreholerec* copy = nullptr;
    if (!bhNewBorehole(destination, copy, false, nullptr, nullptr, false)) return false;
    // Passing the source's own top makes the offset zero, so the copy lies exactly on it.
    if (!bhiCopyBorehole(s->top.x, s->top.y, s->top.z, s, copy)) return false;
    // Set only after bhiCopyBorehole, whose SetName and SetVisible calls would otherwise reach the
    // source's tree item. The name is then assigned directly, which removes the " copy" ending
    // without a rename in the tree.
    copy->treeItem = s->treeItem;
    copy->name = s->name;
    copy->guid = s->guid;
    copy->rebuildFlags = s->rebuildFlags;
    // The copy's lists are its source's (one GUID names both): freeing the copy leaves them alone.
    copy->ownsDisplayLists = false;
  }
  return true;
}

// ============================================================================ Contacts

int bhCompareContactElevations(const contactrec* first, const contactrec* second) {
  // A yes or no answer, not a three-way one: 1 when the second contact is higher by more than the
  // tolerance, and 0 when it is level or lower.
  return second->z - first->z > gmToleranceZ ? 1 : 0;
}

void bhSetEndPoints(boreholerec* borehole) {
  const contactrec* first = borehole->contacts;
  // An empty chain leaves top and bottom as they were.
  if (!first) return;
  const contactrec* last = first;
  while (last->below) last = last->below;
  borehole->top = {first->x, first->y, first->z};
  borehole->bottom = {last->x, last->y, last->z};
}

void bhSortContacts(boreholerec* borehole) {
  const double tolerance = gmToleranceZ;
  bool ordered = true;
  for (const contactrec* c = borehole->contacts; c && c->below && ordered; c = c->below)
    ordered = !(c->below->z - c->z > tolerance);
  // On this path near-equal contacts are not merged and the end points are not refreshed, so a
  // caller that has just added contacts needs bhSetEndPoints as well.
  if (ordered) return;

  std::vector<contactrec*> contacts;
  for (contactrec* c = borehole->contacts; c; c = c->below) contacts.push_back(c);
  // The swapped arguments put the higher contact first, and the stable sort keeps contacts within
  // the tolerance in their former order.
  std::stable_sort(contacts.begin(), contacts.end(),
                   [](const contactrec* a, const contactrec* b) { return bhCompareContactElevations(b, a) == 1; });
  contactrec* kept = contacts.front();
  kept->above = kept->below = nullptr;
  // Set before any contact is freed, because freeContact takes the chain's head as the survivor.
  borehole->contacts = kept;
  for (std::size_t i = 1; i < contacts.size(); ++i) {
    contactrec* c = contacts[i];
    // The test is against the last contact kept. With a tolerance of 0.01, elevations 4, 10 and
    // 10.005 sort to 10, 10.005, 4; the second is freed and 10 and 4 remain.
    if (std::fabs(c->z - kept->z) <= tolerance) {
      freeContact(c);
      continue;
    }
    kept->below = c;
    c->above = kept;
    // Ends the chain here for now, so it is closed properly even if all later contacts are freed.
    c->below = nullptr;
    kept = c;
  }
  bhSetEndPoints(borehole);
}

void bhiFreeContactList(contactrec*& head) {
  while (head) {
    contactrec* below = head->below;
    // head moves on only afterwards, so freeContact still sees this contact as the first and
    // offers the one below to the selection.
    freeContact(head);
    head = below;
  }
}

contactrec* bhGetContactAtRow(const boreholerec* borehole, int row) {
  // Rows count from 1; a row past the last contact also gives null.
  if (row < 1) return nullptr;
  contactrec* c = borehole->contacts;
  for (int r = 1; c && r < row; ++r) c = c->below;
  return c;
}

int bhCountBoreholeContacts(const boreholerec* borehole) {
  int count = 0;
  for (const contactrec* c = borehole ? borehole->contacts : nullptr; c; c = c->below) ++count;
  return count;
}

// ============================================================================ Deleting

void bhiDeleteBorehole(boreholerec*& borehole, boreholerec* head, functionlisttype* datasets) {
  bhiFreeContactList(borehole->contacts);
  // Taken before the points are cleared, since the slice's length is needed below.
  const int count = borehole->SampleCount();
  borehole->samplePoints.clear();
  borehole->sampleValues.clear();
  // -1 means that the borehole has no slice in the data sets.
  if (borehole->firstSampleIndex == -1 || !datasets) return;
  const int first = borehole->firstSampleIndex;
  borehole->firstSampleIndex = -1;
  // The slice is still counted in the total: the borehole's points were just freed.
  bhiRemoveSampleSlice(first, count, bhCountSamplePoints(head) + count, head, *datasets);
}

void bhDeleteBorehole(boreholerec* borehole, boreholerec*& head, functionlisttype* datasets) {
  if (!borehole) return;
  bhiDeleteBorehole(borehole, head, datasets);
  // The borehole leaves the list before its tree item and record are deleted, so no walk over the
  // list can meet a freed record.
  unlink(head, borehole);
  deleteTreeItem(borehole);
  arDeleteRecord(borehole);
}

void bhDeleteBoreholeList(boreholerec*& head) {
  projectTail = nullptr;
  while (head) {
    boreholerec* b = head;
    // The head moves on first, so the list never starts at a dead record. Sample data sets are not
    // touched here; bhDeleteAllBoreholes deletes them separately.
    head = b->next;
    deleteTreeItem(b);
    arDeleteRecord(b);
  }
}

void bhDeleteSelectedBoreholes(const std::vector<contactrec*>& selection, boreholerec*& head,
                               functionlisttype* datasets) {
  // The boreholes are gathered once each before any is deleted, because deleting one frees the
  // contacts through which the selection refers to it.
  std::vector<boreholerec*> boreholes;
  for (const contactrec* c : selection)
    if (c && std::find(boreholes.begin(), boreholes.end(), c->borehole) == boreholes.end())
      boreholes.push_back(c->borehole);
  for (boreholerec* b : boreholes) {
    b->rebuildFlags = -1;
    bhDeleteBorehole(b, head, datasets);
  }
}

void bhDeleteAllBoreholes() {
  EWaitCursor wait;
  bhDeleteBoreholeList(boreholeList);
  fnDeleteFunctionList(bhGetSampleDataSets());
}

bool bhHasVerticalExtent(const boreholerec* borehole, std::string& name) {
  const double top = borehole->top.z, bottom = borehole->bottom.z;
  // The tolerance grows with the elevations. At 0.001, 100 and 99.9 count as equal (0.1 against
  // 0.1999), while 1 and 0.9 do not (0.1 against 0.0019). The name is filled in only when the
  // answer is false.
  if (std::fabs(top - bottom) > std::fabs((top + bottom) * gmToleranceZ)) return true;
  name = borehole->name;
  return false;
}

void bhDeleteSingleContactBoreholes(boreholerec*& head, functionlisttype* datasets) {
  std::string names;
  for (boreholerec* b = head; b;) {
    std::string name;
    if (bhHasVerticalExtent(b, name)) {
      b = b->next;
      continue;
    }
    names += name + ", ";
    bhDeleteAttachedXSects(*b, "Deleting a borehole.", true);
    bhDeleteBorehole(b, head, datasets);
    // The deleted borehole can no longer lead to the next, so the scan starts again from the head;
    // it ends because every restart follows a removal.
    b = head;
  }
  if (names.empty()) return;
  // Cuts the last comma and space.
  names.resize(names.size() - 2);
  utMessage(MSG_WARNING, "KVX doesn't support boreholes with only one contact. The following"
                         " boreholes have been deleted: " + names);
}

// ============================================================================ Queries

bool bhGetContactExtents(const boreholerec* head, double& minX, double& minY, double& minZ, double& maxX,
                         double& maxY, double& maxZ) {
  // The inverted start lets the first contact set both ends. Without contacts these values are
  // what the caller gets, so the result has to be checked before they are used.
  minX = minY = minZ = DBL_MAX;
  maxX = maxY = maxZ = -DBL_MAX;
  bool any = false;
  for (const boreholerec* b = head; b; b = b->next) {
    for (const contactrec* c = b->contacts; c; c = c->below) {
      any = true;
      minX = std::min(minX, c->x), minY = std::min(minY, c->y), minZ = std::min(minZ, c->z);
      maxX = std::max(maxX, c->x), maxY = std::max(maxY, c->y), maxZ = std::max(maxZ, c->z);
    }
  }
  return any;
}

int bhCountContacts(const boreholerec* head) {
  int count = 0;
  for (const boreholerec* b = head; b; b = b->next) count += bhCountBoreholeContacts(b);
  return count;
}

int bhCountBoreholes(const boreholerec* head) {
  int count = 0;
  for (const boreholerec* b = head; b; b = b->next) ++count;
  return count;
}


// The flag is only stored: the functions above edit and delete whatever it says.
void bhSetLockAllBoreholes(bool locked) { boreholesLocked = locked; }
bool bhGetLockAllBoreholes() { return boreholesLocked; }

int bhGetContactMaterial(const contactrec* contact) { return contact->GetDisplayId(); }
