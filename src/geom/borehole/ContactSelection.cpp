/*
 * Extends, deletes and hit-tests borehole contacts. Selection state lives in two places, the flag
 * on the contact and the caller's vector, and the helpers here change both together. Auto select
 * turns the seed into a pair of units, collects matching contacts in a map ordered by elevation,
 * and then filters them by borehole before selecting them.
 */
#include "geom/borehole/ContactSelection.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "core/view/ViewRecord.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"

namespace {

// Keys grow by this much per contact visited, so equal elevations keep the visiting order.
constexpr double kVisitStep = 1.1920929e-7;
constexpr double kRadiansPerDegree = 0.017453292519943295;

int unitAbove(const contactrec* c) { return c->above ? c->above->GetDisplayId() : -1; }

// A unit above of -1 matches top contacts, and a unit below of -1 matches bottom contacts, whose
// own display ID is not consulted.
bool accepts(const contactrec* q, int above, int below, int mode) {
  const bool aboveHolds = mode == BH_MATCH_BELOW || unitAbove(q) == above;
  if (mode == BH_MATCH_ABOVE) return aboveHolds;
  if (!aboveHolds) return false;
  return q->below ? q->GetDisplayId() == below : below == -1;
}

void select(contactrec* c, std::vector<contactrec*>& selection) {
  // The flag guards against duplicates, so selecting a contact twice leaves one entry at its first
  // position.
  if (c->flags & CONTACT_SELECTED) return;
  c->flags |= CONTACT_SELECTED;
  selection.insert(selection.begin(), c);
}

void clearSelection(std::vector<contactrec*>& selection) {
  for (contactrec* c : selection) c->flags &= ~CONTACT_SELECTED;
  selection.clear();
}

int projectedHeight(int d) {
  return static_cast<int>(std::lround(std::fabs(std::sin(maGetObliqueAlpha() * kRadiansPerDegree) * d)));
}

}  // namespace

void bhFindMatchingContacts(std::map<double, contactrec*>& found, int above, int below, int direction, int mode) {
  found.clear();
  double key = 0.0;
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    contactrec* q = b->contacts;
    if (direction == BH_SEARCH_FROM_BOTTOM)
      while (q && q->below) q = q->below;
    for (; q; q = direction == BH_SEARCH_FROM_BOTTOM ? q->above : q->below) {
      key += kVisitStep;
      if (!accepts(q, above, below, mode)) continue;
      // The map sorts ascending, so subtracting z puts high contacts first: z 12 gets a key near
      // -12 and precedes z 10 near -10.
      found[key - q->z] = q;
      if (direction != BH_SEARCH_ALL) break;
    }
  }
}

bhAutoSelectOptions bhAutoSelectDefaults(const contactrec* seed) {
  bhAutoSelectOptions options;
  if (!seed->below) {
    options.matchBelow = false;
    options.direction = BH_SEARCH_FROM_BOTTOM;
  }
  // Tested last, so it wins for a contact with no neighbours, which ends with "below" on and a
  // search from the top.
  if (!seed->above) {
    options.matchBelow = true;
    options.direction = BH_SEARCH_FROM_TOP;
  }
  return options;
}

bool bhAutoSelectMatches(const contactrec* seed, const bhAutoSelectOptions& options,
                         std::vector<contactrec*>& selection) {
  if (!options.matchAbove && !options.matchBelow) return false;
  const int mode = options.matchAbove && options.matchBelow ? BH_MATCH_BOTH
                   : options.matchAbove                     ? BH_MATCH_ABOVE
                                                            : BH_MATCH_BELOW;
  if (!options.append) {
    clearSelection(selection);
    // The cast is needed because selecting sets the flag on the contact itself.
    select(const_cast<contactrec*>(seed), selection);
  }
  std::map<double, contactrec*> found;
  bhFindMatchingContacts(found, unitAbove(seed), seed->GetDisplayId(), options.direction, mode);
  // Visited from the highest down and inserted at the front, so the lowest new match ends up first
  // in the list.
  for (const auto& [key, c] : found)
    if (c->borehole->visible && c->borehole != seed->borehole) select(c, selection);
  return true;
}

void bhDeleteSelectedRegions(std::vector<contactrec*>& segments, std::vector<contactrec*>& contacts) {
  clearSelection(contacts);
  bool stayed = false;
  // A deleted contact leaves the selection lists as it goes: the walk is over a copy.
  const std::vector<contactrec*> chosen = segments;
  for (contactrec* c : chosen) {
    // Counted afresh for each segment, since earlier deletions shrink the borehole: with 4
    // contacts and 3 chosen segments, two go and the third stays.
    if (bhCountBoreholeContacts(c->borehole) > 2) {
      bhDeleteContact(c);  // joins the segment to the one above
    } else {
      // Emptying the vector below does not touch flags, so a survivor must lose its flag here.
      c->flags &= ~CONTACT_SELECTED;
      stayed = true;
    }
  }
  segments.clear();
  if (stayed)
    utMessage(MSG_WARNING,
              "One or more of the selections could not be deleted.  A borehole must have at least 3 contacts (2 "
              "regions) to delete a contact or region.");
  bhGetDisplayOptions().edges.SetDirty(1);
  bhGetDisplayOptions().faces.SetDirty(1);
}

bhPickRect bhiContactPickRect(int x, int y, int d) {
  const int h = projectedHeight(d);
  // Right and bottom are built from left and top, which keeps the full size for odd values: at
  // (100, 50) with d 10 and an angle of 30 degrees, h is 5 and the box runs from (95, 48) to (105,
  // 53).
  bhPickRect r;
  r.left = x - d / 2, r.top = y - h / 2;
  r.right = r.left + d, r.bottom = r.top + h;
  return r;
}

bhPickRect bhiSegmentPickRect(int x1, int y1, int x2, int y2, int d) {
  const int h = projectedHeight(d);
  // The remainder after halving goes to the right and bottom, so d 5 extends 2 pixels left and 3
  // right.
  return {std::min(x1, x2) - d / 2, std::min(y1, y2) - h / 2, std::max(x1, x2) + d - d / 2,
          std::max(y1, y2) + h - h / 2};
}
