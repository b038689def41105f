/*
 * Turns feature edits into calls on the attribute set of the coverage concerned. Creation and
 * deletion go through small helpers that take an id and a feature kind, and copies go through one
 * that looks up two sets. Splits, joins and reversals call the arc's set directly, because they
 * move values within rows instead of adding or removing whole ones.
 */
#include "map/conmod/FeatureNotifications.h"

#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"

namespace {

void addRow(coveragerec* coverage, int id, int kind) {
  if (ECovAtts* atts = fcGetCoverageAtts(coverage)) atts->AddFeatureRow(id, kind);
}

void deleteRows(coveragerec* coverage, int id, int kind) {
  if (ECovAtts* atts = fcGetCoverageAtts(coverage)) atts->DeleteFeatureRows(id, kind);
}

// The two sets are looked up separately because the features may belong to different coverages;
// without either one nothing is copied. The source set does the copying, and the ids go in as
// source first, then target.
void copyRow(const coveragerec* to, int targetId, const coveragerec* from, int sourceId, int kind) {
  ECovAtts* target = fcGetCoverageAtts(to);
  const ECovAtts* source = fcGetCoverageAtts(from);
  if (target && source) source->CopyFeatureAttsTo(*target, kind, sourceId, targetId);
}

}  // namespace

void fcOnPointCreated(coveragerec* coverage, const fnodeinforec* info, unsigned char type) {
  if (info && type == 'p') addRow(coverage, info->id, FK_POINT);
}

void fcOnArcCreated(coveragerec* coverage, const farcrec* arc) {
  if (arc) addRow(coverage, arc->id, FK_ARC);
}

void fcOnArcGroupCreated(coveragerec* coverage, const farcgrouprec* group) {
  if (group) addRow(coverage, group->id, FK_ARCGROUP);
}

void fcOnPolygonCreated(coveragerec* coverage, const fpolyrec* polygon) {
  // The universal polygon is recognised by being the head of the coverage's polygon list. The
  // coverage has to be tested first, since its list is read before any attribute set is looked up.
  if (polygon && coverage && polygon != coverage->polygons.head) addRow(coverage, polygon->id, FK_POLYGON);
}

void fcOnPointDeleted(coveragerec* coverage, const fnodeinforec* info, unsigned char type) {
  if (info && type == 'p') deleteRows(coverage, info->id, FK_POINT);
}

void fcOnArcDeleted(coveragerec* coverage, const farcrec* arc) {
  if (arc) deleteRows(coverage, arc->id, FK_ARC);
}

void fcOnArcGroupDeleted(coveragerec* coverage, const farcgrouprec* group) {
  if (group) deleteRows(coverage, group->id, FK_ARCGROUP);
}

void fcOnPolygonDeleted(coveragerec* coverage, const fpolyrec* polygon) {
  if (polygon) deleteRows(coverage, polygon->id, FK_POLYGON);
}

void fcOnPointCopied(const fpointrec* target, const fpointrec* source) {
  // Both ends must be free points: a node or vertex on either side has no row to read from or
  // write to. The row id comes from info, so that has to exist on both sides as well.
  if (!target || !source || target->type != 'p' || source->type != 'p' || !target->info || !source->info) return;
  copyRow(target->owner, target->info->id, source->owner, source->info->id, FK_POINT);
}

void fcOnArcCopied(const farcrec* target, const farcrec* source) {
  if (target && source) copyRow(target->owner, target->id, source->owner, source->id, FK_ARC);
}

void fcOnArcGroupCopied(const farcgrouprec* target, const farcgrouprec* source) {
  if (target && source) copyRow(target->owner, target->id, source->owner, source->id, FK_ARCGROUP);
}

void fcOnPolygonCopied(const fpolyrec* target, const fpolyrec* source) {
  if (target && source) copyRow(target->owner, target->id, source->owner, source->id, FK_POLYGON);
}

void fcOnArcSplit(const farcrec* a, const farcrec* b, const fpointrec* node, double x) {
  if (!a || !node) return;
  if (ECovAtts* atts = fcGetCoverageAtts(a->owner)) atts->SplitArcAttributes(a, b, node, x);
}

void fcOnArcsJoined(const farcrec* a, int endA, const farcrec* b, int endB) {
  // Both ids are handed to one attribute set, so arcs of different coverages cannot be joined
  // here. B's row must still exist at this point, so the call belongs before B's deletion.
  if (!a || !b || a->owner != b->owner) return;
  if (ECovAtts* atts = fcGetCoverageAtts(a->owner)) atts->JoinArcAttributes(a->id, endA, b->id, endB);
}

void fcSwapArcNodeAttributes(const farcrec* arc) {
  if (!arc) return;
  if (ECovAtts* atts = fcGetCoverageAtts(arc->owner)) atts->ReverseArcAttributes(arc->id);
}
