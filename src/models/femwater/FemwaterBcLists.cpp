#include "models/femwater/FemwaterBcLists.h"

#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "plots/series/XYSeries.h"

namespace {

struct FemwaterBcState {
  fwdispatts atts;
  std::vector<fwnodebc> nodeBcs, wellCells;
  std::vector<std::vector<noderec*>> wells;
};

FemwaterBcState& state() {
  static FemwaterBcState s;
  return s;
}

}  // namespace

fwdispatts& fwDispAtts() { return state().atts; }
std::vector<fwnodebc>& fwNodeBcList() { return state().nodeBcs; }
std::vector<fwnodebc>& fwWellCells() { return state().wellCells; }
std::vector<std::vector<noderec*>>& fwWellMap() { return state().wells; }

void fwSetDisplayAttsDirty(unsigned char dirty) {
  fwdispatts& a = fwDispAtts();
  for (EDispAtt* att :
       {static_cast<EDispAtt*>(&a.head), static_cast<EDispAtt*>(&a.headConc), static_cast<EDispAtt*>(&a.rainSeep),
        static_cast<EDispAtt*>(&a.flux), static_cast<EDispAtt*>(&a.gradFlux), static_cast<EDispAtt*>(&a.rainSeepConc),
        static_cast<EDispAtt*>(&a.fluxConc), static_cast<EDispAtt*>(&a.gradFluxConc),
        static_cast<EDispAtt*>(&a.wellFlow), static_cast<EDispAtt*>(&a.wellTransport),
        static_cast<EDispAtt*>(&a.values)})
    att->SetDirty(dirty);
}

void fwFreeBcData() {
  meshrec& mesh = me3DMesh();
  for (bdnoderec* n = mesh.boundaryNodes; n; n = n->next) n->flowBc = n->transportBc = nullptr;
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) f->flowBc = f->transportBc = nullptr;
  FemwaterBcState& s = state();
  s.nodeBcs.clear();
  s.wellCells.clear();
  s.wells.clear();
  xyDeleteSeriesInList("fg_fwBcList");
}

void fwResetBcLists() { state() = FemwaterBcState{}; }
