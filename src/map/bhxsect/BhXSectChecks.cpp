/*
 * Finds which contacts a section's panel joins across its width, then checks or groups them.
 * bxHorizonConnections walks the arcs from the left edge to the right one and fills two lists of
 * panel heights, paired by index. bxCheckXSect and bxGroupConnectedContacts start from these lists
 * and map each height back to a contact. A panel height is an elevation times vScale, so heights
 * and elevations must not be mixed.
 */
#include "map/bhxsect/BhXSectChecks.h"

#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/features/FeatureRecords.h"

namespace {

// A section without a panel, or with fewer than two polygons, passes both the check and the
// grouping without a walk.
bool hasPolygons(const bhxsectrec& record) { return record.panel && record.panel->polygons.count > 1; }

// Drops, from both lists, the positions whose value repeats its predecessor in the given list.
void dropRepeats(std::vector<double>& keyed, std::vector<double>& other) {
  // Equal values must stand side by side, which sorting provides. The index stays put after an
  // erase, so longer runs collapse too: keyed 5, 5, 9 with other 3, 4, 8 becomes 5, 9 and 3, 8.
  for (std::size_t i = 1; i < keyed.size();) {
    if (keyed[i] == keyed[i - 1]) {
      keyed.erase(keyed.begin() + static_cast<long>(i));
      if (i < other.size()) other.erase(other.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

// Takes a true elevation, not a panel height. The search runs down from the top contact and the
// first match wins; a null hole gives null.
contactrec* bhXSectChecksContactAtElevation(const boreholerec* hole, double z) {
  for (contactrec* c = hole ? hole->contacts : nullptr; c; c = c->below)
    if (bxRelEqual(c->z, z, kBxE23)) return c;
  return nullptr;
}

// A format without number fields ignores a and b. A line too long for the buffer is cut but still
// terminated.
void appendLine(std::string* message, const char* format, const std::string& name, int a = 0, int b = 0) {
  if (!message) return;
  char text[1024];
  std::snprintf(text, sizeof text, format, name.c_str(), a, b);
  message->append(text).append("\r\n");
}

// Keeps the groups disjoint. With groups {1, 2} and {3, 4}, the pair 2 and 3 first extends the
// first group to {1, 2, 3}, then the second is merged into it and erased, leaving {1, 2, 3, 4}.
void addToGroups(std::vector<std::set<contactrec*>>& groups, contactrec* a, contactrec* b) {
  std::set<contactrec*>* first = nullptr;
  for (auto it = groups.begin(); it != groups.end();) {
    if (!it->contains(a) && !it->contains(b)) {
      ++it;
      continue;
    }
    if (!first) {
      first = &*it;
      first->insert({a, b});
      ++it;
      continue;
    }
    first->insert(it->begin(), it->end());
    // Erasing after first keeps first valid: it lies earlier in the vector.
    const std::ptrdiff_t at = first - groups.data();
    it = groups.erase(it);
    first = groups.data() + at;
  }
  if (!first) groups.push_back({a, b});
}

}  // namespace

// Only a point on a side edge can match: x 0 means the left borehole, x hScale the right one. For
// another x the hole stays null, the loop does not run and the result is false.
bool bxContactAtPanelPoint(const bhxsectrec& record, const Point3d& point, contactrec*& contact) {
  contact = nullptr;
  const boreholerec* hole = nullptr;
  if (bxRelEqual(point.x, 0.0, kBxE23))
    hole = record.leftHole;
  else if (bxRelEqual(point.x, record.hScale, kBxE23))
    hole = record.rightHole;
  for (contactrec* c = hole ? hole->contacts : nullptr; c && !contact; c = c->below)
    if (bxRelEqual(c->z * record.vScale, point.y, kBxE23)) contact = c;
  return contact != nullptr;
}

void bxHorizonConnections(const bhxsectrec& record, std::vector<double>& left, std::vector<double>& right) {
  left.clear();
  right.clear();
  if (!record.panel) return;
  // Bounds the walk by the number of arcs, so one that runs in a circle still ends.
  const int steps = record.panel->arcs.count + 1;
  for (fpointrec* start = record.panel->nodes.head; start; start = start->next) {
    if (!start->info || !bxRelEqual(start->x, 0.0, kBxE23)) continue;
    fpointrec* node = start;
    farcrec* incoming = nullptr;
    for (int i = 0; i < steps; ++i) {
      fpointrec* next = nullptr;
      farcrec* arc = nullptr;
      bxNextArc(record, node, incoming, next, arc);
      // A dead end, a step that makes no progress or a return to the left edge ends the walk
      // without a connection.
      if (!arc || next == node || bxRelEqual(next->x, 0.0, kBxE23)) break;
      if (bxRelEqual(next->x, record.hScale, kBxE23)) {
        // Looks one step past the right edge. The connection counts when the walk ends there or
        // goes on along that edge; if the next arc leads back into the panel, nothing is recorded.
        fpointrec* beyond = nullptr;
        farcrec* after = nullptr;
        bxNextArc(record, next, arc, beyond, after);
        if (!after || bxRelEqual(beyond->x, record.hScale, kBxE23)) {
          left.push_back(start->y);
          right.push_back(next->y);
        }
        break;
      }
      node = next, incoming = arc;
    }
  }
  // Each list is sorted on its own, so the lowest left height pairs with the lowest right one,
  // whichever walk they came from: 8 to 3 and 5 to 2 become 5, 8 and 2, 3.
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  dropRepeats(left, right);
  dropRepeats(right, left);
}

bool bxCheckXSect(const bhxsectrec& record, std::string* message) {
  if (!hasPolygons(record)) return true;
  std::vector<double> left, right;
  bxHorizonConnections(record, left, right);
  // Unmatched connections are a fault of the section too; they are reported with it.
  if (left.size() != right.size()) {
    appendLine(message, "X-sect %s is invalid: its horizon connections do not pair up ", record.name);
    return false;
  }
  bool legal = true;
  for (std::size_t i = 0; i < left.size(); ++i) {
    contactrec* a = nullptr;
    contactrec* b = nullptr;
    if (!bxContactAtPanelPoint(record, {0.0, left[i], 0.0}, a) ||
        !bxContactAtPanelPoint(record, {record.hScale, right[i], 0.0}, b)) {
      appendLine(message, "X-sect %s is invalid: a horizon connection does not end at a contact ", record.name);
      return false;
    }
    if (a->horizonId == BX_BOTTOM_CONTACT_MARKER || b->horizonId == BX_BOTTOM_CONTACT_MARKER) continue;
    // A horizon of 0 agrees with every other: 0-7 passes, while 4-7 is reported. The loop goes on
    // after a mismatch so that one check lists them all.
    if (a->horizonId != 0 && b->horizonId != 0 && a->horizonId != b->horizonId) {
      appendLine(message, "X-sect %s is invalid due to illegal horizon connection %d-%d ", record.name, a->horizonId,
                 b->horizonId);
      legal = false;
    }
  }
  return legal;
}

bool bxCheckXSects() {
  std::string text;
  for (const bhxsectrec& r : bxGetXSectList()) bxCheckXSect(r, &text);
  // Each reported line ends in a two-character line break, so a shorter text means that nothing
  // was reported.
  if (text.size() < 2) return true;
  utShowErrorList(text, "Cross-section checker", "The following error(s) were found in cross-sections.");
  return false;
}

bool bxGroupConnectedContacts(const bhxsectrec& record, std::vector<std::set<contactrec*>>& groups) {
  if (!hasPolygons(record)) return true;
  std::vector<double> left, right;
  bxHorizonConnections(record, left, right);
  dropRepeats(left, right);
  dropRepeats(right, left);
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    contactrec* a = bhXSectChecksContactAtElevation(record.leftHole, left[i] / record.vScale);
    contactrec* b = bhXSectChecksContactAtElevation(record.rightHole, right[i] / record.vScale);
    // Pairs handled before this point stay in the groups, so a false result does not mean that the
    // groups are unchanged.
    if (!a || !b) return false;
    if (a->horizonId == BX_BOTTOM_CONTACT_MARKER || b->horizonId == BX_BOTTOM_CONTACT_MARKER) continue;
    if (a->hguId == b->hguId) addToGroups(groups, a, b);
  }
  return true;
}
