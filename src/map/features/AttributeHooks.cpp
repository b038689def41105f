#include "map/features/AttributeHooks.h"

#include "data/materials/MaterialList.h"
#include "map/features/FeatureRecords.h"

namespace {

std::unique_ptr<feAttributeHooks>& installed() {
  static std::unique_ptr<feAttributeHooks> hooks = std::make_unique<feAttributeHooks>();
  return hooks;
}

feAttributeHooks& hooks() { return *installed(); }

}  // namespace

bool feAttributeHooks::AddPoint(coveragerec*, fnodeinforec* info, unsigned char) {
  info->props = fnodeproprec{};
  return true;
}

bool feAttributeHooks::AddArc(farcrec* arc, coveragerec*) {
  farcproprec& p = arc->props;
  p.beginLayer = p.endLayer = 1;
  p.values[0] = 1;
  p.values[1] = 0;
  p.factor = 1.0;
  return true;
}

bool feAttributeHooks::AddPolygon(fpolyrec* polygon, coveragerec*) {
  polygon->props = fpolyproprec{};
  polygon->props.materialId = mlGetDefaultMaterialId();
  return true;
}

// The arrays stay with their arc: the copy starts without them.
void feAttributeHooks::CopyArc(const farcrec* from, farcrec* to, coveragerec*) {
  for (double*& array : to->props.arrays) delete[] array;
  to->props = from->props;
  for (double*& array : to->props.arrays) array = nullptr;
  to->props.arrayCount = 0;
}

void feAttributeHooks::CopyPoint(const fpointrec* from, fpointrec* to, coveragerec*) {
  if (from->info && to->info) to->info->props = from->info->props;
}

void feSetAttributeHooks(std::unique_ptr<feAttributeHooks> hooks) {
  installed() = hooks ? std::move(hooks) : std::make_unique<feAttributeHooks>();
}

bool feInitializeCoverageAttributes(coveragerec* coverage) { return hooks().InitializeCoverage(coverage); }
void feFreeCoverageAttributes(coveragerec* coverage) { hooks().FreeCoverage(coverage); }
void feCopyCoverageAttributes(const coveragerec* from, coveragerec* to) { hooks().CopyCoverage(from, to); }
void fcResetAttributeRows(coveragerec* coverage) { hooks().ResetRows(coverage); }
bool feAddPointAttributes(coveragerec* coverage, fnodeinforec* info, unsigned char type) {
  return hooks().AddPoint(coverage, info, type);
}
void feRemovePointAttributes(fnodeinforec* info, coveragerec* coverage, unsigned char type) {
  hooks().RemovePoint(info, coverage, type);
}
bool feAddArcAttributes(farcrec* arc, coveragerec* coverage) { return hooks().AddArc(arc, coverage); }
void feRemoveArcAttributes(farcrec* arc, coveragerec* coverage) { hooks().RemoveArc(arc, coverage); }
bool feAddPolygonAttributes(fpolyrec* polygon, coveragerec* coverage) { return hooks().AddPolygon(polygon, coverage); }
void feAddArcGroupAttributes(farcgrouprec* group, coveragerec* coverage) {
  if (group && coverage) hooks().AddArcGroup(group, coverage);
}
void fcRemoveArcGroupAttributes(coveragerec* coverage, farcgrouprec* group) {
  if (group && coverage) hooks().RemoveArcGroup(coverage, group);
}
void feRemovePolygonAttributes(fpolyrec* polygon, coveragerec* coverage) { hooks().RemovePolygon(polygon, coverage); }
void feCopyPolygonAttributes(const fpolyrec* from, fpolyrec* to, coveragerec* coverage) {
  hooks().CopyPolygon(from, to, coverage);
}
void feCopyArcAttributes(const farcrec* from, farcrec* to, coveragerec* coverage) { hooks().CopyArc(from, to, coverage); }
void feCopyPointAttributes(const fpointrec* from, fpointrec* to, coveragerec* coverage) {
  hooks().CopyPoint(from, to, coverage);
}
void feSplitArcAttributes(farcrec* arc, farcrec* piece, double fraction, coveragerec* coverage) {
  hooks().SplitArc(arc, piece, fraction, coverage);
}
void feJoinArcAttributes(farcrec* survivor, int survivorEnd, const farcrec* removed, int removedEnd,
                         coveragerec* coverage) {
  hooks().JoinArc(survivor, survivorEnd, removed, removedEnd, coverage);
}
void feReverseArcAttributes(farcrec* arc, coveragerec* coverage) { hooks().ReverseArc(arc, coverage); }
