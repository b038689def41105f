/*
 * Finds or adds the unit for a material's occurrence and gives its empty arrays the grid's plan
 * size, nj by ni.
 */
#include "models/modflow/solids/HufColumnUnits.h"

#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"

mfhufunitrec& goHufColumnUnit(mfhufrec& huf, int material, int occurrence) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  mfhufunitrec& unit = hufFindOrAddUnitForMaterial(huf, material, occurrence);
  // Arrays that already hold values are kept, since they carry earlier columns.
  for (mfcolumnarray& a : unit.arrays)
    if (a.values.empty()) a = {nj, ni, std::vector<double>(static_cast<std::size_t>(ni) * nj, 0.0)};
  return unit;
}
