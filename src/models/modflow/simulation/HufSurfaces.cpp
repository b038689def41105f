/*
 * Edits a two-dimensional surface in the three-dimensional array editor by wrapping it as a
 * one-layer request. The caller's values and constant are copied into the request and the editor
 * works on that copy. Only an accepted request that was open to editing is copied back, so a
 * cancel changes nothing.
 */
#include "models/modflow/simulation/HufSurfaces.h"

#include "core/project/ProjectState.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"

bool mfEditHUFUnitSurface(mfcolumnarray& values, double& constant, const std::string& title) {
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  const bool sized = values.rows == nj && values.cols == ni;
  ArrayEditRequest r;
  r.title = title;
  r.units = "None";
  r.layer = 1;
  r.reals.assign(1, std::vector<std::vector<double>>(nj, std::vector<double>(ni, constant)));
  if (sized)
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) r.reals[0][j][i] = values.at(j, i);
  r.constants = {constant};
  r.viewOnly = !mfDefaultHufSetActive();
  // Every layer's cells shown active or not by their IBOUND, as the units cross the layers.
  r.activity = mfNewIntArray3D(1);
  mfFillIntArray3DFromCells(kArrayIbound, r.activity, false);
  if (!mfRunArrayEditor(r) || r.reals.empty() || r.viewOnly) return false;
  setProjectModifiedFlags(PM_MODFLOW, 1);
  values.rows = nj, values.cols = ni;
  values.values.assign(static_cast<size_t>(nj) * ni, constant);
  // The bounds follow the returned array as well as the grid, so a cell missing from a smaller
  // result keeps the old constant assigned above.
  for (int j = 0; j < nj && j < static_cast<int>(r.reals[0].size()); ++j)
    for (int i = 0; i < ni && i < static_cast<int>(r.reals[0][j].size()); ++i) values.at(j, i) = r.reals[0][j][i];
  if (!r.constants.empty()) constant = r.constants[0];
  return true;
}
