/*
 * Assigns horizon ids to the contacts of several boreholes at once, or one id to a selection. The
 * automatic run cleans the contacts, saves their ids, builds a table and passes it through the
 * options and optimizer dialogs; ids are written only from the optimizer's result, and every other
 * outcome restores the saved ones. Saved ids are matched by position, so no contact may be added
 * or removed between save and restore.
 */
#include "geom/borehole/horizons/AutoAssignHorizons.h"

#include <cmath>
#include <set>
#include <string>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/NeighbourBoreholePairs.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

void reportProblems(const EHorizonTable& table) {
  std::string text = "Could not auto-assign horizon IDs due to problems at or near the following boreholes:\n";
  for (const boreholerec* hole : table.problems) text += hole->Name() + "\n";
  text += "\nRefer to Help on the Auto-Assign Horizons command.";
  utMessage(3, text);
}

}  // namespace

bhSavedHorizonIds bhSaveHorizonIds(const std::vector<boreholerec*>& boreholes) {
  bhSavedHorizonIds saved;
  for (const boreholerec* hole : boreholes) {
    saved.emplace_back();
    for (const contactrec* c = hole->contacts; c; c = c->below) saved.back().push_back(c->horizonId);
  }
  return saved;
}

// Both loops stop at the shorter side, so a size mismatch cannot run past either list.
void bhRestoreHorizonIds(const std::vector<boreholerec*>& boreholes, const bhSavedHorizonIds& saved) {
  for (std::size_t i = 0; i < boreholes.size() && i < saved.size(); ++i) {
    contactrec* c = boreholes[i]->contacts;
    for (std::size_t k = 0; c && k < saved[i].size(); ++k, c = c->below) c->horizonId = saved[i][k];
  }
}

// Drops the upper of two contacts that nearly coincide, relative to their elevations: with
// tolerance 0.001, contacts at 100 and 99.9 differ by 0.1, within 0.1999, so the one at 100 goes.
void bhCleanContacts(boreholerec* borehole, double tolerance) {
  contactrec* p = borehole->contacts;
  while (p && p->below) {
    // Fetched first, since p may be deleted.
    contactrec* q = p->below;
    if (p->z - q->z <= std::fabs(tolerance * (p->z + q->z))) bhDeleteContact(p);
    p = q;
  }
  // From the top down, the first use of an id keeps it: 4, 7, 4 becomes 4, 7, 0.
  std::set<int> met;
  for (contactrec* c = borehole->contacts; c; c = c->below)
    if (!met.insert(c->horizonId).second) c->horizonId = 0;
}

bool bhAutoAssignHorizons(const std::vector<boreholerec*>& boreholes, const EAutoHorSettings& preferences,
                          EAutoHorDialogs& dialogs) {
  if (boreholes.empty()) return false;
  // Cleaning can delete contacts, so it has to precede the save.
  for (boreholerec* hole : boreholes) bhCleanContacts(hole, kBhCleanTolerance);
  const bhSavedHorizonIds saved = bhSaveHorizonIds(boreholes);
  EHorizonTable table;
  table.Build(boreholes);
  bool assigned = false;
  if (table.valid) {
    // A copy, so the resets below leave the caller's preferences as they were.
    EAutoHorSettings settings = preferences;
    settings.gaps = 0;
    settings.startFromScratch = 1;
    settings.slopes = 0.0;
    settings.evalValid = 0;
    abGetNeighbourBoreholePairs(bhGetBoreholeFolder(), settings.pairs);
    if (dialogs.RunOptions(settings, table)) {
      table.Validate();
      table.Tidy();
      EHorizonTable best;
      if (dialogs.RunOptimizer(table, settings, best)) {
        for (const EHorizonColumn& column : best.columns) column.ApplyToContacts();
        assigned = true;
      }
      drRequestRedraw(0);
      table.MarkBottomContacts(false);
    }
  } else {
    reportProblems(table);
  }
  if (assigned) {
    // The new horizon IDs must reach the save question.
    setProjectModifiedFlags(PM_DATA, 1);
  } else {
    // Reached after an invalid table and after either dialog returns false.
    bhRestoreHorizonIds(boreholes, saved);
  }
  return assigned;
}

// The question starts from the first contact's id, with mixed telling whether the others differ.
// Answering 5 for two contacts, one within an HGU region, gives 5 and 0 plus the message;
// answering 0 gives no message.
void bhSetContactHorizonId(const std::vector<contactrec*>& selection,
                           const std::function<bool(int& value, bool mixed)>& ask) {
  if (selection.empty()) return;
  int value = selection.front()->horizonId;
  bool mixed = false;
  for (const contactrec* c : selection) mixed = mixed || c->horizonId != value;
  if (!ask(value, mixed)) return;
  bool ruleApplied = false;
  for (contactrec* c : selection) {
    if (bhIsWithinHguRegion(c)) {
      c->horizonId = 0;
      ruleApplied = ruleApplied || value != 0;
    } else {
      c->horizonId = value;
    }
    c->borehole->rebuildFlags |= BH_LIST_HORIZONS;
  }
  if (ruleApplied) utMessage(0, "the horizon ID for contacts within HGU regions must be '0'");
  setProjectModifiedFlags(0x73F, 1);
  drRequestRedraw(0);
}
