/*
 * Turns the contact lists of a set of boreholes into a horizon table and writes the table's
 * horizon IDs back. Build first lets Initialize settle the rows, which edits the contacts
 * themselves: bottoms are marked, repeated or contradictory IDs are zeroed and contacts joined by
 * cross sections get one shared ID. The columns are then filled by walking each borehole down
 * against the finished rows, and the groups are attached to the cells last. ApplyToContacts
 * repeats the same walk, so both must skip the same contacts.
 */
#include "geom/borehole/horizons/HorizonTable.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/Messages.h"
#include "geom/borehole/Borehole.h"

bool bhIsWithinHguRegion(const contactrec* contact) {
  return contact->above && contact->below && contact->hguId == contact->above->hguId;
}

namespace {

contactrec* bottomContact(const boreholerec* hole) {
  contactrec* c = hole->contacts;
  while (c && c->below) c = c->below;
  return c;
}

}  // namespace

void EHorizonTable::MarkBottomContacts(bool mark) {
  for (boreholerec* hole : boreholes) {
    // Old markers are cleared along the whole list, since one may sit on a contact that is no
    // longer the last.
    for (contactrec* c = hole->contacts; c; c = c->below)
      if (c->horizonId == HT_BOTTOM_MARKER) c->horizonId = 0;
    contactrec* bottom = bottomContact(hole);
    if (!bottom) continue;
    bottom->horizonId = mark ? HT_BOTTOM_MARKER : 0;
    if (bottom->above) bottom->hguId = bottom->above->hguId;
  }
}

// The topmost contact keeps the ID: 4, 7, 4 down a borehole becomes 4, 7, 0. Zero means unnamed
// and may repeat.
void EHorizonTable::ClearRepeatedHorizonIds() {
  for (boreholerec* hole : boreholes) {
    std::set<int> met;
    for (contactrec* c = hole->contacts; c; c = c->below)
      if (c->horizonId != 0 && !met.insert(c->horizonId).second) c->horizonId = 0;
  }
}

// Orders the horizons by how many horizons lie below each, over all boreholes; a pair of horizons
// that lie in opposite orders in two boreholes cannot both stay, so the later one met is dropped.
bool EHorizonTable::OrderHorizons() {
  std::set<int> ids;
  for (boreholerec* hole : boreholes)
    for (contactrec* c = hole->contacts; c; c = c->below)
      if (c->horizonId != 0) ids.insert(c->horizonId);

  std::map<int, std::set<int>> below;
  auto drop = [&](int h) {
    for (boreholerec* hole : boreholes)
      for (contactrec* c = hole->contacts; c; c = c->below)
        if (c->horizonId == h) c->horizonId = 0;
    below.erase(h);
    for (auto& entry : below) entry.second.erase(h);
  };
  std::vector<int> dropped;
  for (int h : ids) {
    below[h].clear();
    bool contradicted = false;
    for (boreholerec* hole : boreholes) {
      bool seen = false;
      for (contactrec* c = hole->contacts; c && !contradicted; c = c->below) {
        if (seen && c->horizonId != 0) {
          auto other = below.find(c->horizonId);
          // Suppose 2 lies above 5 in one borehole and 5 above 2 in another. Horizon 2 is handled
          // first and records 5 below it; when 5 then meets 2 beneath itself, 5 is dropped from
          // the contacts and from the sets.
          if (other != below.end() && other->second.count(h)) {
            contradicted = true;
            break;
          }
          below[h].insert(c->horizonId);
        }
        if (c->horizonId == h) seen = true;
      }
      if (contradicted) break;
    }
    if (contradicted) {
      drop(h);
      dropped.push_back(h);
    }
  }
  for (int h : dropped) ids.erase(h);

  // Extends each set until nothing grows, so that order carries across boreholes: 2 above 5 in one
  // and 5 above 9 in another puts 9 below 2 as well.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& [key, set] : below) {
      const std::size_t before = set.size();
      const std::vector<int> members(set.begin(), set.end());
      for (int m : members) {
        auto entry = below.find(m);
        if (entry == below.end()) {
          utMessage(3, "error Initializing Horizons");
          return false;
        }
        set.insert(entry->second.begin(), entry->second.end());
      }
      if (set.size() != before) grew = true;
    }
  }
  // A horizon that reached its own set must not count towards its own rank.
  for (auto& [key, set] : below) set.erase(key);

  std::vector<int> ranked;
  for (const auto& entry : below) ranked.push_back(entry.first);
  // Sorted by rising count and read backwards below, so the horizon with the most others beneath
  // it becomes the top row. With 2 above 5 above 9 the counts are 2, 1 and 0, giving rows 2, 5, 9.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](int a, int b) { return below[a].size() < below[b].size(); });
  rows.clear();
  for (auto it = ranked.rbegin(); it != ranked.rend(); ++it) {
    EHorizonCell row = EHorizonCell::NewRow();
    row.horizonId = *it;
    rows.push_back(row);
  }
  return true;
}

int EHorizonTable::FindRow(int horizonId, int from) const {
  for (int i = std::max(from, 0); i < RowCount(); ++i)
    if (rows[i].horizonId == horizonId) return i;
  return -1;
}

// An unnamed contact needs an unnamed row of its own between the named rows around it.
bool EHorizonTable::InsertGapRows() {
  for (boreholerec* hole : boreholes) {
    int b = 0;
    contactrec* c = hole->contacts;
    while (c) {
      if (bhIsWithinHguRegion(c)) {
        c = c->below;
        continue;
      }
      if (c->horizonId != 0) {
        const int row = FindRow(c->horizonId, b);
        if (row < 0) {
          utMessage(3, "Error assigning horizons");
          return false;
        }
        b = row + 1;
        c = c->below;
        continue;
      }
      // Counts the contacts of the unnamed run that need a row; those inside an HGU region need
      // none.
      int n = 0;
      for (; c && c->horizonId == 0; c = c->below)
        if (!c->above || c->hguId != c->above->hguId) ++n;
      if (!c) break;
      const int end = FindRow(c->horizonId, b);
      if (end < 0) {
        utMessage(3, "Error assigning horizons");
        return false;
      }
      // Unnamed rows that an earlier borehole already put in this gap are used again. Three
      // unnamed contacts over one such row insert two more, just above the next named row.
      for (int i = b; i < end; ++i)
        if (rows[i].horizonId == 0) --n;
      if (n > 0) rows.insert(rows.begin() + end, n, EHorizonCell::NewRow());
      b = end + std::max(n, 0);
      c = c->below;
    }
  }
  return true;
}

namespace {

bhXSectHorizonSource& xsectSource() {
  // Created on first use, so a source can be installed even during static initialisation.
  static bhXSectHorizonSource source;
  return source;
}

bool sectionsExist() { return xsectSource().exist && xsectSource().exist(); }

}  // namespace

void bhSetXSectHorizonSource(bhXSectHorizonSource source) { xsectSource() = std::move(source); }

int EHorizonTable::AssignHorizonsFromXSects() {
  if (!sectionsExist()) return 2;
  if (xsectSource().check && !xsectSource().check()) return 0;
  std::set<int> used;
  for (const EHorizonCell& row : rows) used.insert(row.horizonId);
  groups.clear();
  if (xsectSource().group && !xsectSource().group(groups)) return 0;
  int result = 2;
  bool first = true;
  for (const std::set<contactrec*>& group : groups) {
    int k = 0;
    // The first ID found in the group wins; if there is none, the group takes the smallest
    // positive ID not in use, so with 1, 2 and 4 taken it gets 3.
    for (const contactrec* c : group)
      if (k == 0 && c->horizonId != 0) k = c->horizonId;
    if (k == 0) {
      k = 1;
      while (used.contains(k)) ++k;
      used.insert(k);
    }
    for (contactrec* c : group) {
      if (first && c->horizonId != k) {
        result = 1;
        problems.insert(c->borehole);
        first = false;
      }
      c->horizonId = k;
    }
  }
  return result;
}

void EHorizonTable::AssignCellGroups() {
  for (std::size_t j = 0; j < groups.size(); ++j) {
    if (groups[j].empty()) continue;
    // After AssignHorizonsFromXSects the whole group has one ID, so its first contact is enough to
    // find the row.
    const int row = FindRow((*groups[j].begin())->horizonId, 0);
    if (row < 0) continue;
    for (EHorizonColumn& column : columns)
      if (groups[j].contains(column.cells[row].contact)) column.cells[row].group = static_cast<int>(j);
  }
}

bool EHorizonTable::Initialize() {
  MarkBottomContacts(true);
  ClearRepeatedHorizonIds();
  if (!OrderHorizons()) return false;
  if (rows.empty()) return false;
  const int fromSections = AssignHorizonsFromXSects();
  if (fromSections == 0) return false;
  if (fromSections == 1) {
    // The shared IDs may repeat in a borehole or contradict the order, so both steps run again. If
    // the second pass still has to change a contact, the cleanup undid part of a group and the
    // table fails.
    ClearRepeatedHorizonIds();
    if (!OrderHorizons()) return false;
    problems.clear();
    if (AssignHorizonsFromXSects() != 2) return false;
  }
  rows.back().value = HT_ROW_BOTTOM;
  return InsertGapRows();
}

void EHorizonTable::Build(const std::vector<boreholerec*>& holes) {
  valid = 1;
  error = -1.0;
  boreholes = holes;
  columns.clear();
  rows.clear();
  groups.clear();
  problems.clear();
  if (sectionsExist() && xsectSource().check && !xsectSource().check()) {
    valid = 0;
    return;
  }
  // The columns are built even after a failure, so the table then holds the contacts but is not
  // valid.
  if (!Initialize()) valid = 0;
  for (boreholerec* hole : boreholes) {
    columns.emplace_back();
    columns.back().Build(hole, rows);
  }
  AssignCellGroups();
}

void EHorizonColumn::Build(boreholerec* hole, const std::vector<EHorizonCell>& rows) {
  borehole = hole;
  cells.assign(rows.size(), EHorizonCell::Empty(-1));
  const int n = static_cast<int>(rows.size());
  int i = 0;
  int lastHgu = -1;
  for (contactrec* c = hole->contacts; c && i < n; c = c->below) {
    if (bhIsWithinHguRegion(c)) continue;
    while (i < n - 1 && rows[i].horizonId != c->horizonId) cells[i++].hguId = lastHgu;
    cells[i++] = {c->z, c->hguId, c->horizonId, -1, c};
    lastHgu = c->hguId;
  }
}

void EHorizonColumn::ApplyToContacts() const {
  // The horizon-ID labels are drawn from the contacts and must follow them.
  borehole->rebuildFlags |= BH_LIST_HORIZONS;
  contactrec* c = borehole->contacts;
  for (const EHorizonCell& cell : cells) {
    if (cell.IsEmpty()) continue;
    while (c && bhIsWithinHguRegion(c)) c = c->below;
    if (!c || !c->below) return;
    c->horizonId = cell.horizonId;
    c = c->below;
  }
}
