/*
 * Looks up the scalar dataset list of the current module's object and takes its second active
 * dataset. It then has the range of that dataset's current time step worked out anew. A missing
 * object, list, dataset or time step ends the update quietly.
 */
#include "edit/tools/ElevationRange.h"

#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/DataSetRange.h"
#include "geom/grid/GridRecord.h"
#include "geom/tin/Tin.h"

namespace {

// The two grid cases give a list in every case, so a grid without elevations is caught by the
// caller's dataset test, not by a null here.
functionlisttype* scalarsOf(int module) {
  EDataSetOwner* mesh = nullptr;
  switch (module) {
    case MODULE_TIN: {
      tinrec* tin = tnGetActiveTin();
      return tin ? &tin->vertices.scalars : nullptr;
    }
    case MODULE_2DMESH:
      mesh = fnGetDataSetOwner(OBJECT_MESH2D);
      break;
    case MODULE_3DMESH:
      mesh = fnGetDataSetOwner(OBJECT_MESH3D);
      break;
    case MODULE_2DGRID:
      return &ge2DGrid().scalarData;
    case MODULE_3DGRID:
      return &ge3DGrid().scalarData;
    default:
      break;
  }
  return mesh ? &mesh->GetScalarDataSetList() : nullptr;
}

}  // namespace

void fnUpdateElevationRange() {
  functionlisttype* scalars = scalarsOf(tnGetCurrentModule());
  functionrec* elevation = scalars ? scalars->secondActive() : nullptr;
  if (!elevation || elevation->GetNumTimesteps() < 1) return;
  // A value inside the step's range widens nothing; the forced call then rescans the step.
  const double inside = elevation->GetTimestepMin(elevation->GetCurrentTimestep());
  fnUpdateRangeAfterEdit(inside, elevation, inside, true);
}
