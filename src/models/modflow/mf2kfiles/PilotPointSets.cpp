#include "models/modflow/mf2kfiles/PilotPointSets.h"

#include "base/Messages.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/simulation/Mf2kParam.h"

scatterrec* mfFindPilotPointSet(const EMf2kParam& param) {
  return const_cast<EMf2kParam&>(param).PilotPoints().FindScatterSet();
}

bool mfCheckPilotPointSet(const EMf2kParam& param) {
  if (mfFindPilotPointSet(param)) return true;
  utMessage(2, "Error in pilot point options. Aborting.");
  return false;
}
