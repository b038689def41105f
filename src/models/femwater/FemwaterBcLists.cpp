#include "models/femwater/FemwaterBcLists.h"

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

void fwResetBcLists() { state() = FemwaterBcState{}; }
