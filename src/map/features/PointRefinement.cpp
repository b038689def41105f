/*
 * Keeps a refinement record behind the untyped data pointer of a point's property record, made on
 * first request and deleted through the same type. The casts hold only while that pointer carries
 * nothing but an fpointrefinerec.
 */
#include "map/features/PointRefinement.h"

#include "map/features/FeatureRecords.h"

const fpointrefinerec* feGetPointRefinement(const fpointrec* point) {
  return point && point->info ? static_cast<const fpointrefinerec*>(point->info->props.data) : nullptr;
}

fpointrefinerec* feMakePointRefinement(fpointrec* point) {
  if (!point || !point->info) return nullptr;
  if (!point->info->props.data) point->info->props.data = new fpointrefinerec;
  return static_cast<fpointrefinerec*>(point->info->props.data);
}

void feFreePointRefinement(fpointrec* point) {
  if (!point || !point->info) return;
  delete static_cast<fpointrefinerec*>(point->info->props.data);
  // Nulled so that a second call deletes nothing and a later request makes a fresh record.
  point->info->props.data = nullptr;
}
