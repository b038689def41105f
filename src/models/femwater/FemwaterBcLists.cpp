/*
 * Creates and frees the boundary values and wells of the 3D mesh. Transient values refer to curves
 * by id, and those curves are kept in one list so that they can be deleted together with the
 * values.
 */
#include "models/femwater/FemwaterBcLists.h"

#include <new>

#include "base/Messages.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "plots/series/XYSeries.h"

std::unique_ptr<fwbcrec> fwNewConstantBc(int bcType, double value) {
  auto bc = std::make_unique<fwbcrec>();
  bc->bcType = bcType;
  bc->valueType = FW_CONSTANT;
  bc->value = value;
  return bc;
}

std::unique_ptr<fwbcrec> fwNewTransientBc(int bcType, int curveId) {
  auto bc = std::make_unique<fwbcrec>();
  bc->bcType = bcType;
  bc->valueType = FW_TRANSIENT;
  bc->curveId = curveId;
  // Joining the list lets fwFreeBcData find the curve later, and the boundary file writes its
  // curves from the same list.
  xySetSeriesList(curveId, kFwBcCurveList);
  return bc;
}

void fwNewWell(fwwellrec*& out) {
  out = new (std::nothrow) fwwellrec;
  if (!out) {
    utOutOfMemory("fwNewWell");
    return;
  }
  meshrec& mesh = me3DMesh();
  out->next = mesh.fwWells;
  mesh.fwWells = out;
}

void fwFreeBcData() {
  meshrec& mesh = me3DMesh();
  // Values are emptied before their curves are deleted, so none is left naming a curve that is
  // gone.
  for (bdnoderec* n = mesh.boundaryNodes; n; n = n->next) n->headBc.reset(), n->concBc.reset();
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) f->flowBc.reset(), f->concBc.reset();
  fwFreeWells();
  xyDeleteSeriesInList(kFwBcCurveList);
}

void fwFreeWells() { meFreeWellList(me3DMesh().fwWells); }

void fwGroupSuperNodeWells(std::map<std::string, std::vector<noderec*>>& groups, const fwwellrec* first) {
  for (const fwwellrec* w = first; w; w = w->next)
    if (w->superNode) groups[w->name].push_back(w->node);
}

void fwResetBcLists() { fwDispAtts() = fwdispoptsrec{}; }
