/*
 * Turns the space between two boreholes into arcs on a flat panel, where x runs from 0 at the left
 * hole to hScale at the right and y is elevation times vScale. bxAutoFillXSect runs the steps in a
 * fixed order: join equal horizons, fan out a thinner top unit, end one-sided units inside the
 * panel, close the regions, then clean and classify. The steps share two sets of matched contacts,
 * one per borehole, which decide what the later steps still have to draw. Matching by materials
 * swaps in temporary horizon IDs first and restores the contacts' own at the end.
 * bhAutoFillBlankCrossSections applies this to a list of sections and builds their polygons.
 */
#include "map/bhxsect/BhXSectAutoFill.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/bhxsect/BhXSectEditing.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/edit/CoverageClean.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "platform/MessageBoxes.h"
#include "platform/UserInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kSplitTolerance = 1e-6;

// Null until bxSetAutoFillDialog installs a dialog; until then bhAutoFillBlankCrossSections
// returns without doing anything.
bool (*askMode)(int&) = nullptr;

using contactset = std::set<const contactrec*>;

// Null for a borehole without contacts.
const contactrec* bottomOf(const boreholerec* b) {
  const contactrec* c = b->contacts;
  while (c && c->below) c = c->below;
  return c;
}

bool isTop(const contactrec* c) { return !c->above; }
bool isBottom(const contactrec* c) { return !c->below; }

Point3d at(const contactrec* c) { return {c->x, c->y, c->z}; }

// Any borehole other than the left one counts as the right one, so the pointer must be one of the
// record's two.
double sideX(const bhxsectrec& r, const boreholerec* side) { return side == r.leftHole ? 0.0 : r.hScale; }

Point3d panelPoint(const bhxsectrec& r, const contactrec* c) {
  return {sideX(r, c->borehole), c->z * r.vScale, 0.0};
}

std::vector<boreholerec*> holes(const bhxsectrec& r) { return {r.leftHole, r.rightHole}; }

// --- E. Unconnected contacts: at a node that ends an arc of the side's role and meets no arc inside
// the panel. The top and bottom arcs are the blank panel's own frame: they connect nothing, or no
// panel would ever count as blank.
contactset unconnectedContacts(const bhxsectrec& r, int side) {
  // A set, because two arcs of the same side can share a node and the contact must count once;
  // bxIsBlankXSect compares the size with the number of contacts.
  contactset found;
  for (const farcrec* a = r.panel->arcs.head; a; a = a->next) {
    if (arcRole(a) != side) continue;
    for (const fpointrec* node : {a->startNode, a->endNode}) {
      bool alone = true;
      for (const farcnodelink* l = node->info ? node->info->arcLinks : nullptr; l; l = l->next)
        if (l->arc && (arcRole(l->arc) < BX_ARC_LEFT || arcRole(l->arc) > BX_ARC_BOTTOM)) alone = false;
      contactrec* c = nullptr;
      if (alone && bxContactAtPanelPoint(r, {node->x, node->y, 0.0}, c)) found.insert(c);
    }
  }
  return found;
}

// --- D. The alignment of the two HGU sequences.
struct HguEntry {
  contactrec* contact;
  int hgu;
};

// Clears every horizon ID on the borehole and returns the contacts where a new HGU begins.
// Contacts with HGU 0 are passed over and do not separate equal neighbours: 3, 3, 0, 3, 5 gives
// the entries 3 and 5.
std::vector<HguEntry> hguChanges(boreholerec* b) {
  std::vector<HguEntry> entries;
  for (contactrec* c = b->contacts; c && c->below; c = c->below) {
    c->horizonId = 0;
    if (c->hguId != 0 && (entries.empty() || entries.back().hgu != c->hguId)) entries.push_back({c, c->hguId});
  }
  // The loop stops before the bottom contact, which never becomes an entry, so its ID is cleared
  // here.
  if (contactrec* last = const_cast<contactrec*>(bottomOf(b))) last->horizonId = 0;
  return entries;
}

// Returns the first unused ID at or above the given one and reserves it. IDs start at 1 because 0
// means no horizon: with 1 and 2 in use, a search from 1 gives 3.
int nextFreeId(std::set<int>& used, int from) {
  int id = std::max(from, 1);
  while (used.contains(id)) ++id;
  used.insert(id);
  return id;
}

// --- F. Joining contacts of equal horizon ID.
void joinEqualHorizons(bhxsectrec& r, contactset& matchedL, contactset& matchedR) {
  for (const contactrec* c = r.leftHole->contacts; c; c = c->below) {
    if (c->horizonId == 0) continue;
    // The first hit is the only one, since bxHorizonsValid has refused boreholes that repeat an
    // ID.
    const contactrec* k = r.rightHole->contacts;
    while (k && k->horizonId != c->horizonId) k = k->below;
    if (!k) continue;
    // Two tops or two bottoms are already linked by the panel's frame, so they get no arc but
    // still count as matched.
    if (!(isTop(c) && isTop(k)) && !(isBottom(c) && isBottom(k))) bxAddContactArc(r, c, k, false);
    matchedL.insert(c);
    matchedR.insert(k);
  }
}

// Falls back to the bottom contact, so a borehole without matches is treated as one unit down to
// its base.
const contactrec* firstMatched(const boreholerec* b, const contactset& matched) {
  for (const contactrec* c = b->contacts; c; c = c->below)
    if (matched.contains(c)) return c;
  return bottomOf(b);
}

// --- G. The thinner top unit fans out to the line between the two top contacts.
void fanTopUnit(bhxsectrec& r, const boreholerec* thin, const boreholerec* thick, contactset& thinMatched,
                const contactrec* thinMatch) {
  const contactrec* thinTop = thin->contacts;
  const contactrec* thickTop = thick->contacts;
  bxAddContactArc(r, thickTop, thinMatch, false);
  const double span = thinMatch->z - thinTop->z;
  // Without height between the top and the match there is nothing to divide, and the fraction
  // below would divide by zero.
  if (span == 0.0) return;
  for (const contactrec* c = thinTop->below; c && c != thinMatch; c = c->below) {
    // The contact's relative depth in the unit sets how far along the line between the tops its
    // arc ends. With the thin top at 100, the match at 90 and the contact at 95, f is 0.5 and the
    // arc ends midway.
    const double f = (c->z - thinTop->z) / span;
    const Point3d a = at(thinTop), b = at(thickTop);
    const Point3d p{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
    // Marking the contact as matched keeps oneSidedUnits from drawing a second arc for it.
    if (bxAddPanelArc(r, panelPoint(r, c), bxWorldToPanel(r, p.x, p.y, p.z))) thinMatched.insert(c);
  }
}

void handleTopUnits(bhxsectrec& r, contactset& matchedL, contactset& matchedR) {
  const contactrec* topL = r.leftHole->contacts;
  const contactrec* topR = r.rightHole->contacts;
  if (matchedL.contains(topL) || matchedR.contains(topR) || topL->horizonId == topR->horizonId) return;
  const contactrec* mL = firstMatched(r.leftHole, matchedL);
  const contactrec* mR = firstMatched(r.rightHole, matchedR);
  // Compares the thickness above the first match on each side. With 100 down to 95 on the right
  // and 102 down to 80 on the left, 5 is less than 22 and the right side fans out; a tie fans out
  // the left.
  if (topR->z - mR->z < topL->z - mL->z)
    fanTopUnit(r, r.rightHole, r.leftHole, matchedR, mR);
  else
    fanTopUnit(r, r.leftHole, r.rightHole, matchedL, mL);
}

// --- H. Units of one side only: pinch-outs and lenses.
void oneSidedUnits(bhxsectrec& r, const boreholerec* side, const boreholerec* other, const contactset& matched) {
  const double maxLens = prefsrec().boreholes.lensThicknessRatio;
  // u is the last matched contact above, or the top; g is the previous unmatched contact since u,
  // null at the first one.
  const contactrec* u = side->contacts;
  const contactrec* g = nullptr;
  // Moves only downwards through the whole loop, so each lookup resumes where the last one
  // stopped; an ID that is not found leaves it on the bottom contact.
  const contactrec* search = other->contacts;
  bool haveLast = false;
  Point3d lastStart, lastEnd;
  for (const contactrec* d = side->contacts; d; d = d->below) {
    if (d->horizonId == 0 || isTop(d) || isBottom(d)) continue;
    if (matched.contains(d)) {
      u = d, g = nullptr;
      continue;
    }
    // The next matched contact below, or the bottom one. It cannot be null, because d is not the
    // bottom contact and the scan stops at the last.
    const contactrec* p = d->below;
    while (p && !matched.contains(p) && p->below) p = p->below;
    const double t = u->z - p->z;
    if (t == 0.0) continue;
    // Contacts nearer the matched one above reach further across. With u at 100, p at 80 and d at
    // 95, m is 0.75; with d at 85 it is 0.25.
    const double m = 1.0 - (u->z - d->z) / t;
    // The thickness between the two unmatched contacts as a share of the whole interval: g at 92
    // and d at 90 within 100 to 80 gives 0.1. Below the preference limit the unit is drawn as a
    // lens.
    const double ratio = g ? (g->z - d->z) / t : 0.0;
    const int wanted = g && ratio < maxLens ? g->horizonId : p->horizonId;
    while (search->horizonId != wanted && search->below) search = search->below;
    const contactrec* q = search;
    const Point3d start = panelPoint(r, d);
    Point3d end;
    if (!g || ratio > maxLens || !haveLast) {
      const Point3d& a = side->top;
      const Point3d& b = other->top;
      // The end lies on the line from p to the contact found on the other side, at the fraction m,
      // so the arc pinches out against that line.
      end = bxWorldToPanel(r, a.x + (b.x - a.x) * m, a.y + (b.y - a.y) * m, p->z + m * (q->z - p->z));
    } else {
      // With g at 92, d at 90, p at 80 and a lens factor of 1, mm is 2/12, so the arc ends a sixth
      // of the panel width from the last start.
      const double mm = bxLensFactor() * (g->z - d->z) / (g->z - p->z);
      // An arc that began at x 0 came from the left hole and runs right; any other runs left.
      const double sigma = bxRelEqual(lastStart.x, 0.0, kBxE23) ? 1.0 : -1.0;
      end = {lastStart.x + sigma * mm * r.hScale, lastStart.y + mm * std::fabs(lastEnd.y - lastStart.y), 0.0};
    }
    // When no arc comes back, the previous start and end stay in force for the next lens.
    if (farcrec* arc = bxAddPanelArc(r, start, end)) {
      haveLast = true;
      lastStart = {arc->startNode->x, arc->startNode->y, 0.0};
      lastEnd = {arc->endNode->x, arc->endNode->y, 0.0};
    }
    g = d;
  }
}

const contactrec* nextNamedBelow(const contactrec* c) {
  for (c = c->below; c; c = c->below)
    if (c->horizonId != 0) return c;
  return nullptr;
}

// --- I. Closing the regions between connections of different horizons.
void closeRegions(bhxsectrec& r) {
  const double tolerance = gmTolerance;
  // The panel is cleaned before the connections are read from it.
  feCleanCoverage(true, tolerance, true, true, 100.0 * tolerance, false, false, r.panel, kSplitTolerance);
  std::vector<double> left, right;
  bxHorizonConnections(r, left, right);
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    contactrec* a = nullptr;
    contactrec* b = nullptr;
    // left and right hold paired elevations in panel units; a connection that does not end on a
    // contact at both sides stops the closing altogether.
    if (!bxContactAtPanelPoint(r, {0.0, left[i], 0.0}, a) || !bxContactAtPanelPoint(r, {r.hScale, right[i], 0.0}, b))
      return;
    if (a->horizonId == b->horizonId) continue;
    const contactrec* belowA = nextNamedBelow(a);
    const contactrec* belowB = nextNamedBelow(b);
    // The higher of the next named contacts is tied to the opposite end of the connection. With 40
    // below a and 35 below b, the arc runs from b to the contact at 40; on equal elevations the
    // left one is used.
    if (belowA && (!belowB || belowA->z >= belowB->z))
      bxAddContactArc(r, b, belowA, false);
    else if (belowB)
      bxAddContactArc(r, a, belowB, false);
  }
}

// --- J. Interior arcs lying along the top or the bottom go.
void removeBoundaryDuplicates(bhxsectrec& r) {
  const auto ends = [&r](const bxarcset& arcs) {
    bxpointset set;
    for (const farcrec* a : arcs)
      for (const fpointrec* n : {a->startNode, a->endNode}) set.insert(bxPanelToWorld(r, n->x, n->y));
    return set;
  };
  bxarcset top, bottom, interior;
  bxTopArcs(r, top);
  bxBottomArcs(r, bottom);
  // The arcs are collected before any is deleted, so the deletions do not disturb a walk over the
  // panel's list.
  bxInteriorArcs(r, interior);
  const bxpointset topEnds = ends(top), bottomEnds = ends(bottom);
  for (farcrec* a : interior) {
    const Point3d s = bxPanelToWorld(r, a->startNode->x, a->startNode->y);
    const Point3d e = bxPanelToWorld(r, a->endNode->x, a->endNode->y);
    // Only end points are compared, not the vertices between: an arc goes when both its ends are
    // ends of top arcs, or both of bottom arcs.
    if ((topEnds.contains(s) && topEnds.contains(e)) || (bottomEnds.contains(s) && bottomEnds.contains(e)))
      feDeleteFeatureArc(r.panel, a, true);
  }
}

// Asks "Cross section data found. Overwrite data?"; true for Yes.
bool askOverwrite() {
  MessageBoxRequest question;
  question.text = "Cross section data found. Overwrite data?", question.caption = ouApplicationName();
  question.icon = MessageIcon::Warning, question.buttons = MessageButtons::YesNo;
  return ouMessageBox(question) == IDYES;
}

}  // namespace

int& bxAutoMatchMode() {
  static int mode = 0;
  return mode;
}

// Scales the reach of lenses in oneSidedUnits: 2.0 doubles the distance a lens arc extends.
double& bxLensFactor() {
  static double factor = 1.0;
  return factor;
}

void bxSetAutoFillDialog(bool (*ask)(int&)) { askMode = ask; }

bool bxHorizonsValid(boreholerec* borehole) {
  if (!borehole || !borehole->contacts || borehole->contacts->horizonId == 0) return false;
  // A failure does not end the loop, so the IDs of all contacts inside an HGU are cleared either
  // way. The bottom contact is not required to have an ID.
  bool valid = true;
  for (contactrec* c = borehole->contacts->below; c && c->below; c = c->below) {
    if (c->hguId == c->above->hguId)
      c->horizonId = 0;
    else if (c->horizonId == 0)
      valid = false;
  }
  // An ID may occur once per borehole: 1, 2, 1 fails, while repeated zeros pass.
  std::set<int> seen;
  for (const contactrec* c = borehole->contacts; c; c = c->below)
    if (c->horizonId != 0 && !seen.insert(c->horizonId).second) valid = false;
  return valid;
}

void bxAssignIdsFromHgus(bhxsectrec& record) {
  for (boreholerec* b : holes(record)) bhCleanContacts(b, kBxE52);
  const std::vector<HguEntry> left = hguChanges(record.leftHole);
  const std::vector<HguEntry> right = hguChanges(record.rightHole);
  // The IDs are already cleared at this point, so bxHorizonsValid will then refuse the section.
  if (left.empty() || right.empty()) return;
  const BoreholePreferences& prefs = prefsrec().boreholes;
  const double distance = bxPlanLength(record);
  const double g = prefs.gapWeight;
  const std::size_t n = left.size(), m = right.size();
  enum Move { kMatch, kLeft, kUp };
  std::vector<std::vector<double>> total(n, std::vector<double>(m));
  std::vector<std::vector<Move>> move(n, std::vector<Move>(m, kLeft));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < m; ++j) {
      const double zl = left[i].contact->z, zr = right[j].contact->z;
      // Measured from the first entries, a common offset between the boreholes costs nothing: 10
      // below the left one and 12 below the right one differ by 2, whatever their elevations.
      const double delta = prefs.slopeFromBoreholeTops
                               ? (left[0].contact->z - zl) - (right[0].contact->z - zr)
                               : zl - zr;
      // First holds just the slope cost of pairing i with j. The next pass turns it in place into
      // the accumulated cost, reading only cells above and to the left, which are finished by
      // then.
      total[i][j] = distance > 0.0 ? std::fabs(delta) / distance * prefs.slopeWeight : 0.0;
    }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < m; ++j) {
      const bool equal = left[i].hgu == right[j].hgu;
      double& t = total[i][j];
      if (i == 0 && j == 0) {
        if (equal)
          move[i][j] = kMatch;
        else
          t += g, move[i][j] = kLeft;
      } else if (i == 0) {
        if (equal && g + total[0][j - 1] >= static_cast<double>(j) * g) {
          // Pairing the first left entry with right entry j leaves j entries unpaired, so j gaps
          // are charged: a gap weight of 2 and j of 3 add 6. The first column mirrors this.
          t += static_cast<double>(j) * g;
          move[i][j] = t < total[0][j - 1] ? kMatch : kLeft;
        } else {
          t += total[0][j - 1] + g, move[i][j] = kLeft;
        }
      } else if (j == 0) {
        if (equal && g + total[i - 1][0] >= static_cast<double>(i) * g) {
          t += static_cast<double>(i) * g;
          move[i][j] = t < total[i - 1][0] ? kMatch : kUp;
        } else {
          t += total[i - 1][0] + g, move[i][j] = kUp;
        }
      } else if (equal && std::min(total[i - 1][j], total[i][j - 1]) + g > total[i - 1][j - 1]) {
        t += total[i - 1][j - 1], move[i][j] = kMatch;
      } else {
        const double up = g + total[i - 1][j], leftCost = g + total[i][j - 1];
        if (up < leftCost)
          t += up, move[i][j] = kUp;
        else
          t += leftCost, move[i][j] = kLeft;
      }
    }
  std::set<int> used;
  int counter = 1;
  // Walks back from the deepest entries, so the lowest match gets ID 1 and IDs grow upwards. The
  // indices are signed because they run to -1; whatever is left on the other side then stays
  // unmatched.
  for (long i = static_cast<long>(n) - 1, j = static_cast<long>(m) - 1; i >= 0 && j >= 0;) {
    switch (move[i][j]) {
      case kLeft: --j; break;
      case kUp: --i; break;
      case kMatch: {
        const int id = nextFreeId(used, counter);
        counter = id;
        left[i].contact->horizonId = right[j].contact->horizonId = id;
        --i, --j;
        break;
      }
    }
  }
  // Every remaining HGU change gets an ID that occurs nowhere else, so it stays one-sided yet
  // passes bxHorizonsValid.
  for (boreholerec* b : holes(record))
    for (contactrec* c = b->contacts; c && c->below; c = c->below)
      if (c->horizonId == 0 && (!c->above || c->hguId != c->above->hguId)) c->horizonId = nextFreeId(used, 1);
}

bool bxIsBlankXSect(const bhxsectrec& record) {
  if (!record.panel) return true;
  return static_cast<int>(unconnectedContacts(record, BX_ARC_LEFT).size()) == bhCountBoreholeContacts(record.leftHole) &&
         static_cast<int>(unconnectedContacts(record, BX_ARC_RIGHT).size()) == bhCountBoreholeContacts(record.rightHole);
}

int bxAutoFillXSect(bhxsectrec& record, bool& messages, bool& overwrite, bool byMaterials) {
  if (!record.leftHole || !record.rightHole || !record.panel) return BX_FILL_INVALID;
  const std::vector<boreholerec*> both = holes(record);
  bhSavedHorizonIds saved;
  if (byMaterials) {
    // Must come before the assignment, which overwrites the IDs.
    saved = bhSaveHorizonIds(both);
    bxAssignIdsFromHgus(record);
  }
  // The contacts get their own IDs back on every way out.
  const auto finish = [&](int result) {
    messages = false;
    if (byMaterials) bhRestoreHorizonIds(both, saved);
    return result;
  };
  if (!bxHorizonsValid(record.leftHole) || !bxHorizonsValid(record.rightHole)) {
    if (messages) utMessage(MSG_WARNING, "Horizons are invalid for this cross-section. Try matching by material.");
    return finish(BX_FILL_INVALID);
  }
  if (!bxIsBlankXSect(record)) {
    // The question appears only when both flags come in true. With messages off, overwrite alone
    // decides and the panel is rebuilt without asking.
    if (messages && overwrite) overwrite = askOverwrite();
    messages = false;
    if (!overwrite) return finish(BX_FILL_NOT_BLANK);
    bxRebuildBlankPanel(record);
  }
  // A panel of width 1 is widened for the work to the height of the taller borehole, for example
  // 70 for heights of 60 and 70, and set back once the arcs are final.
  const bool stored = bxRelEqual(record.hScale, 1.0, kBxE23);
  if (stored)
    bxSetHorizontalScale(record, std::max(record.leftHole->top.z - record.leftHole->bottom.z,
                                          record.rightHole->top.z - record.rightHole->bottom.z));
  contactset matchedL, matchedR;
  joinEqualHorizons(record, matchedL, matchedR);
  handleTopUnits(record, matchedL, matchedR);
  feCleanCoverage(true, gmTolerance, true, false, 0.0, false, false, record.panel, kSplitTolerance);
  // Contacts whose node has no interior arc after cleaning lose their match, so oneSidedUnits
  // draws them. Tops and bottoms joined by the frame alone drop out too, which changes nothing
  // there: it skips them and uses them as the limits of its intervals anyway.
  for (const contactrec* c : unconnectedContacts(record, BX_ARC_LEFT)) matchedL.erase(c);
  for (const contactrec* c : unconnectedContacts(record, BX_ARC_RIGHT)) matchedR.erase(c);
  oneSidedUnits(record, record.leftHole, record.rightHole, matchedL);
  oneSidedUnits(record, record.rightHole, record.leftHole, matchedR);
  closeRegions(record);
  feCleanCoverage(true, gmTolerance, true, true, 100.0 * gmTolerance, true, true, record.panel, kSplitTolerance);
  removeBoundaryDuplicates(record);
  // Comes after the last arcs are added and deleted, so the roles and side marks describe the
  // final panel.
  bxClassifyArcs(record);
  if (stored) bxSetHorizontalScale(record, 1.0);
  record.dirtyBits = BX_REBUILD_ALL;
  return finish(BX_FILL_DONE);
}

void bhAutoFillBlankCrossSections(const std::vector<bhxsectrec*>& records) {
  int mode = 0;
  if (!askMode || !askMode(mode)) return;
  bxAutoMatchMode() = mode;
  utWaitCursor(1);
  bxAskVertexSpacing(bxGetXSectList());
  bool invalid = false, built = false, done = false;
  for (bhxsectrec* r : records) {
    // With both flags off no question is asked, and sections already filled are left alone and
    // only reported.
    bool messages = false, overwrite = false;
    const int result = bxAutoFillXSect(*r, messages, overwrite, mode == 1);
    if (result == BX_FILL_INVALID) invalid = true;
    if (result == BX_FILL_NOT_BLANK) built = true;
    if (result != BX_FILL_DONE) continue;
    // A section counts as done only when its polygons are built too, but it is marked for
    // rebuilding and the project as modified in either case.
    if (bxBuildXSectPolygons(*r, false)) done = true;
    r->dirtyBits = BX_REBUILD_ALL;
    setProjectModifiedFlags(PM_DATA, 1);
  }
  // Errors appear only when no section was completed, and invalid horizons take precedence over
  // sections already built.
  if (!done && invalid)
    utMessage(MSG_ERROR, "Cross section boreholes have invalid horizons.");
  else if (!done && built)
    utMessage(MSG_ERROR, "Cross sections already built.");
  utWaitCursor(0);
  drRequestRedraw(0);
}
