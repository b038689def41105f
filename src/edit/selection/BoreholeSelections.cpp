/*
 * Keeps three lists of contact pointers, for selected contacts, segments and boreholes, in step
 * with the marks in the records' flags. Single changes go through toggle and bulk clears through
 * clear; both change the list before the mark, because markContact looks at the lists to decide
 * whether a mark may go. The accessors hand out the lists themselves, not copies.
 * seInstallBoreholeSelections registers forget, which drops pointers to contacts about to be
 * freed, and the callbacks that draw highlights from the same lists.
 */
#include "edit/selection/BoreholeSelections.h"

#include <algorithm>
#include <new>

#include "base/Messages.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeHighlights.h"
#include "geom/borehole/BoreholeLinks.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<contactrec*> selectedContacts;
std::vector<contactrec*> selectedSegments;
std::vector<contactrec*> selectedBoreholes;

// The toggle the three kinds share: membership is decided by the mark, the member is found by
// sameMember, and setMark writes the mark.
bool toggle(std::vector<contactrec*>& list, contactrec* contact, bool mayUnselect, const char* routine, bool marked,
            bool (*sameMember)(const contactrec*, const contactrec*), void (*setMark)(contactrec&, bool)) {
  // Null may reach this point: the callers work out the mark with a null test first, so it counts
  // as unmarked and is turned away here.
  if (!contact) return false;
  if (marked && !mayUnselect) {
    seSetSelectionChanged(0);
    return false;
  }
  if (marked) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const contactrec* c) { return sameMember(c, contact); });
    if (found != list.end()) list.erase(found);
  } else {
    // Inserting at the front keeps the newest first. It runs before setMark, so when memory runs
    // out the contact is neither listed nor marked.
    try {
      list.insert(list.begin(), contact);
    } catch (const std::bad_alloc&) {
      utOutOfMemory(routine);
      return false;
    }
  }
  // The list is already changed here, and unselecting relies on it: markContact keeps the mark
  // while either list still holds the contact.
  setMark(*contact, !marked);
  drRequestRedraw(0);
  seSetSelectionChanged(1);
  return true;
}

bool sameContact(const contactrec* a, const contactrec* b) { return a == b; }
// A borehole selected through its first contact and picked again through its third is found by
// this test, and the entry erased is the first contact.
bool sameBorehole(const contactrec* a, const contactrec* b) { return a->borehole == b->borehole; }

bool listed(const std::vector<contactrec*>& list, const contactrec* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// Contacts and segments share one mark: a contact selected as either carries it, so membership of
// one kind is the mark and the kind's list together, and the mark goes only when neither holds it.
bool isMember(const std::vector<contactrec*>& list, const contactrec* c) {
  return c && (c->flags & CONTACT_SELECTED) && listed(list, c);
}

void markContact(contactrec& contact, bool on) {
  // For a contact selected both as contact and as segment, unselecting the contact finds it still
  // in selectedSegments and leaves the mark; unselecting the segment afterwards finds it in
  // neither list and takes the mark off.
  if (!on && (listed(selectedContacts, &contact) || listed(selectedSegments, &contact))) return;
  contact.flags = static_cast<unsigned char>(on ? contact.flags | CONTACT_SELECTED : contact.flags & ~CONTACT_SELECTED);
}

void markBorehole(contactrec& contact, bool on) {
  boreholerec& b = *contact.borehole;
  b.flags = static_cast<unsigned char>(on ? b.flags | BH_SELECTED : b.flags & ~BH_SELECTED);
}

void clear(std::vector<contactrec*>& list, void (*setMark)(contactrec&, bool), bool noRedraw) {
  // The members move to a local vector before the marks are taken off; otherwise markContact would
  // find each contact still listed and keep its mark.
  const std::vector<contactrec*> members = std::move(list);
  list.clear();
  for (contactrec* c : members) setMark(*c, false);
  if (!members.empty()) seSetSelectionChanged(1);
  if (!noRedraw) drRequestRedraw(0);
}

// A contact about to be freed leaves the contact and segment lists; a borehole held by it is held by
// the survivor instead, or leaves the list with its mark when the borehole has no other contact.
void forget(contactrec* contact, contactrec* survivor) {
  std::erase(selectedContacts, contact);
  std::erase(selectedSegments, contact);
  // The segment above the contact now ends at the contact below: it stays the same member.
  const auto held = std::find(selectedBoreholes.begin(), selectedBoreholes.end(), contact);
  if (held == selectedBoreholes.end()) return;
  if (survivor) {
    *held = survivor;
  } else {
    // Reads contact->borehole, so the release hook has to run while the contact and its borehole
    // are still valid.
    markBorehole(*contact, false);
    selectedBoreholes.erase(held);
  }
}

}  // namespace

bool seInsertInterfaceIntoSelectedInterfaces(contactrec* contact, bool mayUnselect) {
  return toggle(selectedContacts, contact, mayUnselect, "seInsertInterfaceIntoSelectedInterfaces",
                isMember(selectedContacts, contact), sameContact, markContact);
}

bool seInsertBhRegionIntoSelectedRegions(contactrec* segment, bool mayUnselect) {
  return toggle(selectedSegments, segment, mayUnselect, "seInsertBhRegionIntoSelectedRegions",
                isMember(selectedSegments, segment), sameContact, markContact);
}

bool seInsertBoreholeIntoSelectedBoreholes(std::vector<contactrec*>& list, contactrec* contact, bool mayUnselect) {
  // The contact is tested before the mark because the mark sits on the borehole, which is reached
  // through the contact.
  return toggle(list, contact, mayUnselect, "seInsertBoreholeIntoSelectedBoreholes",
                contact && (contact->borehole->flags & BH_SELECTED), sameBorehole, markBorehole);
}

void seClearSelectedInterfaces(bool noRedraw) { clear(selectedContacts, markContact, noRedraw); }
void seClearSelectedBhRegions(bool noRedraw) { clear(selectedSegments, markContact, noRedraw); }
void seClearSelectedBoreholes(bool noRedraw) { clear(selectedBoreholes, markBorehole, noRedraw); }

void seClearBoreholeSelections(bool noRedraw) {
  // The first two clears hold back their redraw, so at most one is requested, by the last, as the
  // caller chose.
  seClearSelectedInterfaces(true);
  seClearSelectedBhRegions(true);
  seClearSelectedBoreholes(noRedraw);
}

bool seIsInterfaceSelected(const contactrec* contact) { return isMember(selectedContacts, contact); }
bool seIsBhRegionSelected(const contactrec* segment) { return isMember(selectedSegments, segment); }

int seCountSelectedInterfaces() { return static_cast<int>(selectedContacts.size()); }

bool seSelectedInterfacesShareBorehole() {
  for (std::size_t i = 0; i < selectedContacts.size(); ++i)
    for (std::size_t k = i + 1; k < selectedContacts.size(); ++k)
      if (selectedContacts[i] != selectedContacts[k] && selectedContacts[i]->borehole == selectedContacts[k]->borehole)
        return true;
  return false;
}

std::vector<contactrec*>& seSelectedInterfaces() { return selectedContacts; }
std::vector<contactrec*>& seSelectedBhRegions() { return selectedSegments; }
std::vector<contactrec*>& seSelectedBoreholes() { return selectedBoreholes; }

std::vector<boreholerec*> seSelectedBoreholeRecords() {
  std::vector<boreholerec*> boreholes;
  for (const contactrec* c : selectedBoreholes) boreholes.push_back(c->borehole);
  return boreholes;
}

void seInstallBoreholeSelections() {
  bhSetSelectionRelease(forget);
  dpSetSelectionDrawing(dpSelectionKind::Boreholes, [] {
    for (const contactrec* c : selectedBoreholes) dpHighlightBorehole(*c->borehole, false);
  });
  dpSetSelectionDrawing(dpSelectionKind::BoreholeRegions, [] {
    // A contact with nothing below it begins no segment, so there is nothing to highlight for it.
    for (const contactrec* c : selectedSegments)
      if (c->below) dpHighlightBoreholeSegment(*c, *c->below, false);
  });
  dpSetSelectionDrawing(dpSelectionKind::BoreholeContacts, [] {
    for (const contactrec* c : selectedContacts) dpHighlightBoreholeContact(*c, false);
  });
}
