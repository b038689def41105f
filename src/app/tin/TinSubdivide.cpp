/*
 * Subdivides a TIN once the selections and contours tied to its old triangles are gone, and tells
 * callers beforehand whether several datasets are at stake.
 */
#include "app/tin/TinSubdivide.h"

#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinSubdivision.h"

void tnSubdivideTin(tinrec* tin, int factor) {
  if (!tin) return;
  seClearSelectedVertices(true);
  seClearVertexStrings(true);
  seClearSelectedTriangles();
  tin->contours.reset();
  trSubdivideTriangles(*tin, factor);
  tin->vertices.dataSetsCurrent = true;
  tin->vertices.changed = false;
  tin->rebuildFlags = TIN_REBUILD_ALL;
}

bool tnAnyTinHasSeveralDataSets(const std::vector<tinrec*>& tins) {
  // Both kinds are added up, so one scalar and one vector dataset are enough.
  for (const tinrec* tin : tins)
    if (tin->vertices.scalars.count() + tin->vertices.vectors.count() > 1) return true;
  return false;
}
