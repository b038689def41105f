/*
 * Routes attribute events of points, arcs, polygons, arc groups and coverages to one replaceable
 * hook object, and gives the model blocks their defaults, copies and clean-up. Free functions are
 * the entry points: some pass straight through, others first check a shared suspension flag that
 * bulk changes set. The blocks own raw arrays, so the copy routines leave those out and the hooks
 * that copy arcs and polygons free the target's arrays beforehand.
 */
#include "map/features/AttributeHooks.h"

#include "data/materials/MaterialList.h"
#include "map/features/FeatureRecords.h"

namespace {

std::unique_ptr<feAttributeHooks>& installed() {
  // Created on first use, so a call made during another file's static initialisation already finds
  // the default hooks.
  static std::unique_ptr<feAttributeHooks> hooks = std::make_unique<feAttributeHooks>();
  return hooks;
}

feAttributeHooks& hooks() { return *installed(); }

// Stops adding, removing, copying, splitting and joining for arcs, and adding and removing for
// points. Polygon, arc group and coverage events, point copies and arc reversal go through
// regardless.
bool suspended = false;

template <typename Cells>
void freeCells(Cells& arrays, std::int32_t& count) {
  for (double*& array : arrays) {
    delete[] array;
    // Nulled so that freeing the same block again does nothing.
    array = nullptr;
  }
  count = 0;
}

}  // namespace

void feSetAttributeHooksSuspended(bool on) { suspended = on; }
bool feAttributeHooksSuspended() { return suspended; }

int feStoreHookValue(int busy) {
  // A rebuild inside a suspended bulk change (Build Polygons) leaves it suspended.
  static bool before = false;
  if (busy) {
    // There is room for one saved state, so calls must alternate between busy and not busy.
    // Starting from false, the first call saves false and suspends, and the second restores false.
    before = suspended;
    suspended = true;
  } else {
    suspended = before;
  }
  return 0;
}

// Overwrites the array pointers without freeing them, so the block must not own any when it gets
// here.
void feiInitArcModelBlock(farcproprec& block) {
  block.beginLayer = block.endLayer = 1;
  block.values[0] = 1;
  block.values[1] = 0;
  block.factor = 1.0;
  for (std::int32_t& flag : block.flags) flag = 0;
  for (double*& array : block.arrays) array = nullptr;
  block.arrayCount = 0;
}

// Leaves the arrays and their count alone: copied pointers would have two owners and be deleted
// twice. While suspended the target stays unchanged and the result is false.
bool feiCopyArcModelBlock(farcproprec& to, const farcproprec& from) {
  if (suspended) return false;
  to.beginLayer = from.beginLayer;
  to.endLayer = from.endLayer;
  to.values[0] = from.values[0];
  to.values[1] = from.values[1];
  to.factor = from.factor;
  for (int i = 0; i < 4; ++i) to.flags[i] = from.flags[i];
  return true;
}

bool feiFreeArcModelBlock(farcproprec& block) {
  freeCells(block.arrays, block.arrayCount);
  return true;
}

// The cell list is cleared without freeing: the caller owns whatever it held.
void feiInitPolygonModelBlock(fpolyproprec& block) {
  const fpolyproprec defaults;
  const std::int32_t materialId = mlGetDefaultMaterialId();
  feiCopyPolygonModelBlock(block, defaults);
  block.materialId = materialId;
  // Has to follow the copy, which preserves the target's own pointers, and in a fresh block those
  // may be garbage.
  for (double*& array : block.cellArrays) array = nullptr;
  block.cellCount = 0;
}

bool feiCopyPolygonModelBlock(fpolyproprec& to, const fpolyproprec& from) {
  double* cells[4];
  for (int i = 0; i < 4; ++i) cells[i] = to.cellArrays[i];
  const std::int32_t count = to.cellCount;
  // Assigning the whole struct takes along any plain field added later, but it also overwrites the
  // cell pointers, hence the saving and restoring around it. Another owning pointer would need the
  // same care.
  to = from;
  for (int i = 0; i < 4; ++i) to.cellArrays[i] = cells[i];
  to.cellCount = count;
  return true;
}

bool feiFreePolygonModelBlock(fpolyproprec& block) {
  freeCells(block.cellArrays, block.cellCount);
  return true;
}

bool feAttributeHooks::AddPoint(coveragerec*, fnodeinforec* info, unsigned char) {
  info->props = fnodeproprec{};
  return true;
}

bool feAttributeHooks::AddArc(farcrec* arc, coveragerec*) {
  feiInitArcModelBlock(arc->props);
  return true;
}

bool feAttributeHooks::AddPolygon(fpolyrec* polygon, coveragerec*) {
  feiInitPolygonModelBlock(polygon->props);
  return true;
}

// The arrays stay with their arc: the copy starts without them.
void feAttributeHooks::CopyArc(const farcrec* from, farcrec* to, coveragerec*) {
  feiFreeArcModelBlock(to->props);
  feiCopyArcModelBlock(to->props, from->props);
}

void feAttributeHooks::CopyPolygon(const fpolyrec* from, fpolyrec* to, coveragerec*) {
  // Freed first because the copy keeps whatever arrays the target has; this way it ends with none
  // and a count of 0.
  feiFreePolygonModelBlock(to->props);
  feiCopyPolygonModelBlock(to->props, from->props);
}

void feAttributeHooks::CopyPoint(const fpointrec* from, fpointrec* to, coveragerec*) {
  if (from->info && to->info) to->info->props = from->info->props;
}

void feSetAttributeHooks(std::unique_ptr<feAttributeHooks> hooks) {
  // Null brings the default hooks back, so installed() never holds a null pointer and hooks() can
  // dereference it unchecked.
  installed() = hooks ? std::move(hooks) : std::make_unique<feAttributeHooks>();
}

bool feInitializeCoverageAttributes(coveragerec* coverage) { return hooks().InitializeCoverage(coverage); }
void feiFreeCoverageAttributes(coveragerec* coverage) { hooks().FreeCoverage(coverage); }
void feCopyCoverageAttributes(const coveragerec* from, coveragerec* to) { hooks().CopyCoverage(from, to); }
void fcResetAttributeRows(coveragerec* coverage) { hooks().ResetRows(coverage); }
bool feiInitPointData(coveragerec* coverage, fnodeinforec* info, unsigned char type) {
  // False means either that the hook refused or that hooks are suspended, in which case it is not
  // called and info->props is not initialised here.
  return !suspended && hooks().AddPoint(coverage, info, type);
}
void feiDeletePointAttributes(fnodeinforec* info, coveragerec* coverage, unsigned char type) {
  if (!suspended) hooks().RemovePoint(info, coverage, type);
}
bool feiInitArcData(farcrec* arc, coveragerec* coverage) { return !suspended && hooks().AddArc(arc, coverage); }
void feiDeleteArcAttributes(farcrec* arc, coveragerec* coverage) {
  if (!suspended) hooks().RemoveArc(arc, coverage);
}
bool feiInitPolygonData(fpolyrec* polygon, coveragerec* coverage) { return hooks().AddPolygon(polygon, coverage); }
void feiInitArcGroupAttributes(farcgrouprec* group, coveragerec* coverage) {
  if (group && coverage) hooks().AddArcGroup(group, coverage);
}
void fcRemoveArcGroupAttributes(coveragerec* coverage, farcgrouprec* group) {
  // Either pointer being null makes this a no-op, so no hook sees a group without its coverage.
  if (group && coverage) hooks().RemoveArcGroup(coverage, group);
}
void feRemovePolygonAttributes(fpolyrec* polygon, coveragerec* coverage) { hooks().RemovePolygon(polygon, coverage); }
void feiCopyPolygonData(const fpolyrec* from, fpolyrec* to, coveragerec* coverage) {
  hooks().CopyPolygon(from, to, coverage);
}
void feCopyArcAttributes(const farcrec* from, farcrec* to, coveragerec* coverage) {
  if (!suspended) hooks().CopyArc(from, to, coverage);
}
void feCopyPointAttributes(const fpointrec* from, fpointrec* to, coveragerec* coverage) {
  hooks().CopyPoint(from, to, coverage);
}
void feiSplitArcAttributes(farcrec* arc, farcrec* piece, double fraction, coveragerec* coverage) {
  // Nothing is queued while suspended: a split made then is not passed to the hooks later.
  if (!suspended) hooks().SplitArc(arc, piece, fraction, coverage);
}
void feiJoinArcAttributes(farcrec* survivor, int survivorEnd, const farcrec* removed, int removedEnd,
                         coveragerec* coverage) {
  if (!suspended) hooks().JoinArc(survivor, survivorEnd, removed, removedEnd, coverage);
}
// Has no suspension check, unlike the split and join above, so the hook must cope with being
// called during a bulk change.
void feReverseArcAttributes(farcrec* arc, coveragerec* coverage) { hooks().ReverseArc(arc, coverage); }
