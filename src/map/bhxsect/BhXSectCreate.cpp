/*
 * Builds blank section panels and moves new sections from a pending list into the program's list.
 * bxCommitNewXSects drives the work: it sets the vertex spacing, drops records that cross others,
 * builds the geometry of the rest and appends them. bxBuildXSectGeometry lays arcs between
 * contacts through bxAddContactArc and bxAddPanelArc, then cleans the coverage and classifies the
 * arcs. The spacing is shared state behind bxVertexSpacing, so it has to be set before arcs are
 * made.
 */
#include "map/bhxsect/BhXSectCreate.h"

#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/tin/Tin.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectGeometry.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/BhXSectTreeItems.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/ArcRedistribution.h"
#include "map/edit/CoverageClean.h"
#include "map/features/FeatureRecords.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kBhXSectCreateFloatMax = 3.4028234663852886e38;
constexpr int kModePrompt = 0, kModeNone = 1, kModeDefault = 2;

void (*snapAfterCommit)() = nullptr;

double meanPlanLength(const bhxsectlist& list) {
  double sum = 0.0;
  for (const bhxsectrec& r : list) sum += bxPlanLength(r);
  return list.empty() ? 0.0 : sum / static_cast<double>(list.size());
}

// A new record is tested against its fellow pending records as well as the existing sections,
// since both end up in one list.
bool crossesAny(const bhxsectrec& record, const bhxsectlist& pending) {
  return bxIntersectsOther(pending, record) || bxIntersectsOther(bxGetXSectList(), record);
}

void dropRecord(bhxsectlist& list, bhxsectlist::iterator it) {
  if (it->treeItem) {
    // The record's pointer is cleared before the item is detached and deleted, so the record never
    // refers to a deleted item.
    ETreeItem* item = it->treeItem;
    it->treeItem = nullptr;
    bxDetachTreeItem(item);
    ptDeleteItem(item, false);
  }
  list.erase(it);
}

// Returns null for a contact of a third borehole, which is how bxAddContactArc recognises contacts
// that do not belong to the section.
const boreholerec* sideOf(const bhxsectrec& record, const contactrec* c) {
  if (c->borehole == record.leftHole) return record.leftHole;
  if (c->borehole == record.rightHole) return record.rightHole;
  return nullptr;
}

}  // namespace

// Returns a reference to the one shared value: bxAskVertexSpacing writes it and bxAddPanelArc
// reads it for each arc.
double& bxVertexSpacing() {
  static double spacing = 0.0;
  return spacing;
}

void bxSetSnapAfterCommit(void (*snap)()) { snapAfterCommit = snap; }

// The name is written only when the result is false; otherwise the caller's string keeps its
// content.
bool bxHoleHasDepth(const boreholerec* borehole, std::string& name) {
  if (!bxRelEqual(borehole->top.z, borehole->bottom.z, gmToleranceZ)) return true;
  name = borehole->name;
  return false;
}

bool bhIsVertical(const boreholerec* borehole) { return borehole && borehole->IsVertical(); }

bool bxIntersectsOther(const bhxsectlist& list, const bhxsectrec& record) {
  for (const bhxsectrec& r : list)
    if (&r != &record && r.name != record.name && bxXSectsIntersect(r, record)) return true;
  return false;
}

// ============================================================================ The blank panel

farcrec* bxAddPanelArc(bhxsectrec& record, Point3d p1, Point3d p2) {
  if (!record.panel) return nullptr;
  p1.z = p2.z = 0.0;
  double nearest = kBhXSectCreateFloatMax;
  Point3d end = p2;
  for (const farcrec* a = record.panel->arcs.head; a; a = a->next) {
    const Point3d t1{a->startNode->x, a->startNode->y, 0.0}, t2{a->endNode->x, a->endNode->y, 0.0};
    Point3d at;
    if (!bxSegmentIntersection(p1, p2, t1, t2, at)) continue;
    // A crossing at the start's own x is no cut, because new arcs start on arcs that already exist
    // there. This also means that a vertical arc along a borehole is never shortened.
    if (bxRelEqual(at.x, p1.x, kBxE23) || at.x < 0.0 || at.x > record.hScale) continue;
    // Only crossings on the new segment itself can cut it.
    if (at.x < std::min(p1.x, p2.x) || at.x > std::max(p1.x, p2.x)) continue;
    // Along a straight segment the x distance orders the crossings as well as the true length
    // does. From x 0 to 100 with crossings at 60 and 30, the arc ends at 30.
    const double distance = std::fabs(at.x - p1.x);
    if (distance < nearest) nearest = distance, end = at;
  }
  p2 = end;
  for (Point3d* p : {&p1, &p2}) {
    // Rounding residue next to zero becomes exactly 0, measured against the panel's width.
    if (std::fabs(p->x / record.hScale) < 1e-14) p->x = 0.0;
    if (std::fabs(p->y / record.hScale) < 1e-14) p->y = 0.0;
  }
  const Point3d points[2] = {p1, p2};
  farcrec* arc = feCreateArcFromPoints(record.panel, points, 2);
  if (!arc) return nullptr;
  const double spacing = bxVertexSpacing();
  // True for every arc whose ends differ in x, level ones included; only vertical arcs get no
  // extra vertices.
  const bool sloping = std::fabs(p1.x - p2.x) > kBxE23 * std::fabs(p1.x + p2.x);
  const double plan = bxPlanLength(record);
  if (sloping && spacing > gmTolerance && plan > 0.0) {
    // The spacing is a world length, but the arc lives in panel units, so it is scaled by the
    // ratio of the two lengths. With hScale 10 and a plan length of 100, a level arc across the
    // panel is 10 units for 100 in the world, and a spacing of 20 becomes 10 * 20 / 100 = 2.
    const double dxWorld = (p2.x - p1.x) / record.hScale * plan, dyWorld = (p2.y - p1.y) / record.vScale;
    const double worldLength = std::hypot(dxWorld, dyWorld);
    const double panelLength = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (worldLength > 0.0) feRedistributeArcVertices(arc, std::nullopt, panelLength * spacing / worldLength, 1.0, false);
  }
  arc->props.values[0] = 1;
  arc->props.values[1] = 1;
  arc->props.factor = 1.0;
  arcRole(arc) = BX_ARC_NEW;
  return arc;
}

void bxAddContactArc(bhxsectrec& record, const contactrec* a, const contactrec* b, bool /*boreholeArc*/) {
  if (!a || !b) return;
  // Puts the left contact first, so arcs across the panel run left to right. The swap touches only
  // the local pointers.
  if (sideOf(record, a) == record.rightHole && a->borehole != record.leftHole) std::swap(a, b);
  const boreholerec* sa = sideOf(record, a);
  const boreholerec* sb = sideOf(record, b);
  if (!sa || !sb) return;
  const auto panelX = [&record](const boreholerec* side) { return side == record.leftHole ? 0.0 : record.hScale; };
  bxAddPanelArc(record, {panelX(sa), a->z * record.vScale, 0.0}, {panelX(sb), b->z * record.vScale, 0.0});
}

void bxBuildXSectGeometry(bhxsectrec& record) {
  if (!record.leftHole || !record.rightHole || !record.panel) return;
  // The cleaning may change the contact lists, so the top contacts are read only after it.
  bhCleanContacts(record.leftHole, kBxE52);
  bhCleanContacts(record.rightHole, kBxE52);
  const contactrec* leftTop = record.leftHole->contacts;
  const contactrec* rightTop = record.rightHole->contacts;
  if (!leftTop || !rightTop) return;
  bxAddContactArc(record, leftTop, rightTop, false);
  const auto boreholeArcs = [&record](const contactrec* top) {
    const contactrec* start = top;
    for (const contactrec* c = top->below; c; c = c->below) {
      // Contacts of the same HGU as the run's start are passed over, except the last one, which
      // must close the borehole. HGUs 1, 1, 2, 2 from the top give an arc from the first to the
      // third contact and one from the third to the fourth; the fourth is returned for the bottom
      // arc.
      if (c->below && c->hguId == start->hguId) continue;
      bxAddContactArc(record, start, c, true);
      start = c;
    }
    return start;
  };
  const contactrec* leftLast = boreholeArcs(leftTop);
  const contactrec* rightLast = boreholeArcs(rightTop);
  bxAddContactArc(record, leftLast, rightLast, false);
  // The roles are classified last, because the cleaning can still change the arcs.
  feCleanCoverage(true, gmTolerance, false, false, 0.0, false, false, record.panel, 0.0);
  record.mirrored = 0;
  bxClassifyArcs(record);
}

// ============================================================================ The commit

double bxAskVertexSpacing(const bhxsectlist& pending) {
  double& spacing = bxVertexSpacing();
  if (pending.empty()) return spacing = -1.0;
  const BoreholePreferences& prefs = prefsrec().boreholes;
  const int mode = prefs.xsectVertexSpacing;
  if (mode == kModeNone) return spacing = -1.0;
  // A mode that is none of the three named ones and not below zero falls through and keeps the
  // spacing from before.
  if (mode < gmTolerance || mode == kModeDefault) {
    // Plan lengths of 100 and 300 with a ratio of 0.05 give 200 * 0.05 = 10. In prompt mode this
    // is the proposed value, and it stays in force when the question is declined.
    spacing = meanPlanLength(pending) * prefs.spacingRatio;
    if (mode == kModePrompt) {
      double value = spacing;
      if (utAskDouble(value, gmTolerance, kBhXSectCreateFloatMax, "Vertex distribution", "Cross-section Vertex Distribution"))
        spacing = value;
    }
  }
  return spacing;
}

void bxCommitNewXSects(bhxsectlist& pending, bool allowSpacing) {
  BoreholePreferences& prefs = prefsrec().boreholes;
  const int mode = prefs.xsectVertexSpacing;
  // The preference is overridden only for this commit; the mode saved above is put back at the
  // end.
  if (!allowSpacing) prefs.xsectVertexSpacing = kModeNone;
  bxAskVertexSpacing(pending);
  // Each record is built once: one crossing another is dropped before anything is built for it, and
  // the walk goes on after it instead of starting over.
  bool dropped = false;
  for (auto it = pending.begin(); it != pending.end();) {
    // The test sees the list as it stands now. If A and B cross only each other, A is dropped
    // first and B then stays.
    if (crossesAny(*it, pending)) {
      // The iterator moves on before its record is erased, because the erased position can no
      // longer be advanced.
      auto gone = it++;
      dropRecord(pending, gone);
      dropped = true;
      continue;
    }
    ++it;
  }
  for (bhxsectrec& r : pending) bxBuildXSectGeometry(r);
  if (dropped) utMessage(MSG_ERROR, "Borehole cross sections cannot intersect.");
  bhxsectlist& list = bxGetXSectList();
  // New sections must reach the save question.
  if (!pending.empty()) setProjectModifiedFlags(PM_DATA, 1);
  for (const bhxsectrec& r : pending) list.push_back(r);
  bxDiscardXSectList(pending);
  // Runs after the append, so the tree items are made for the records in the program's list and
  // not for the pending ones.
  for (bhxsectrec& r : list) bxEnsureTreeItem(r);
  if (allowSpacing && tnGetTinCount() > 0 && snapAfterCommit) snapAfterCommit();
  prefs.xsectVertexSpacing = mode;
}
