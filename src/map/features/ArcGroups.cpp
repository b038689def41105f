/*
 * Maintains the linked lists that tie arcs to their groups. A group owns its member links but not
 * the arcs, and each arc's grouped mark has to agree with the links that are left. Removing a last
 * member goes on to delete the group, which also drops its attributes and updates the coverage's
 * list.
 */
#include "map/features/ArcGroups.h"

#include <new>

#include "base/Messages.h"
#include "map/features/AttributeHooks.h"
#include "map/features/FeatureRecords.h"

namespace {

bool endTouches(const fpointrec* node, const farcrec* other) {
  if (!node || !node->info) return false;
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next)
    if (link->arc == other) return true;
  return false;
}

bool arcsTouch(const farcrec* a, const farcrec* b) { return endTouches(a->startNode, b) || endTouches(a->endNode, b); }

// Frees the member links, clearing each member's in-group mark.
void freeMembers(farcgrouprec* group) {
  for (farcgrouplink* link = group->arcLinks; link;) {
    farcgrouplink* next = link->next;
    // Cleared without looking at other groups, so a caller that keeps some groups must set their
    // members' marks again.
    link->arc->grouped = 0;
    delete link;
    link = next;
  }
  group->arcLinks = nullptr;
}

}  // namespace

bool feFindArcGroupOfArc(const farcrec* arc, farcgrouprec** group, const coveragerec* coverage) {
  for (farcgrouprec* g = coverage->arcGroups.head; g; g = g->next)
    for (const farcgrouplink* link = g->arcLinks; link; link = link->next)
      if (link->arc == arc) {
        *group = g;
        return true;
      }
  *group = nullptr;
  return false;
}

int feAddArcToGroup(const farcrec* reference, farcrec* newArc, farcgrouprec* group) {
  if (!reference || !group->arcLinks) return 0;
  farcgrouplink* previous = nullptr;
  farcgrouplink* at = group->arcLinks;
  while (at && at->arc != reference) previous = at, at = at->next;
  if (!at) return 0;
  // Take the chain A-B-C with B split into B and N. If B still touches A, N goes after it:
  // A-B-N-C. If B has lost A, N goes between them: A-N-B-C.
  const bool touchesPrevious = previous && arcsTouch(reference, previous->arc);
  // A first member has no predecessor to test, so its successor decides: if A still touches B, N
  // becomes the new head, otherwise it follows A.
  const bool firstTouchesNext = !previous && at->next && arcsTouch(reference, at->next->arc);
  // Allocated before any pointer changes, so running out of memory leaves the chain intact.
  auto* link = new (std::nothrow) farcgrouplink{newArc, nullptr};
  if (!link) {
    utOutOfMemory("feAddArcToGroup");
    return 0;
  }
  if (firstTouchesNext) {
    link->next = at;
    group->arcLinks = link;
  } else if (previous && !touchesPrevious) {
    link->next = at;
    previous->next = link;
  } else {
    link->next = at->next;
    at->next = link;
  }
  return 1;
}

bool feRemoveArcFromGroup(const farcrec* arc, farcgrouprec*& group) {
  // Walking the address of each pointer lets the head be unlinked like any other member.
  for (farcgrouplink** at = &group->arcLinks; *at; at = &(*at)->next) {
    farcgrouplink* link = *at;
    if (link->arc != arc) continue;
    *at = link->next;
    delete link;
    if (!group->arcLinks) feDeleteArcGroup(group->owner, group);
    return true;
  }
  return false;
}

void feDeleteArcGroup(coveragerec* coverage, farcgrouprec*& group) {
  if (!group) return;
  // Done while the group is still intact, since the hook receives it.
  fcRemoveArcGroupAttributes(coverage, group);
  farcgrouplist& list = coverage->arcGroups;
  for (farcgrouprec** at = &list.head; *at; at = &(*at)->next) {
    if (*at != group) continue;
    // Deleting 2 of the groups 1, 2, 3 leaves a hole in the ids; deleting the last one does not.
    if (group->next) list.idGap = 1;
    *at = group->next;
    freeMembers(group);
    delete group;
    group = nullptr;
    --list.count;
    break;
  }
  // An arc in another group as well keeps its mark.
  for (farcgrouprec* g = list.head; g; g = g->next)
    for (farcgrouplink* link = g->arcLinks; link; link = link->next) link->arc->grouped = 1;
}

void feDeleteAllArcGroups(coveragerec* coverage) {
  for (farcgrouprec* group = coverage->arcGroups.head; group;) {
    farcgrouprec* next = group->next;
    freeMembers(group);
    fcRemoveArcGroupAttributes(coverage, group);
    delete group;
    group = next;
  }
  // Resets the count and the id gap flag together with the now dangling list pointers.
  coverage->arcGroups = farcgrouplist{};
}
