/*
 * Keeps two per-cell properties of the MODFLOW simulation, porosity and zone budget ids, in the 3D
 * grid's project group. The writers are given the open group they write into, whereas the readers
 * get the module group and open "3DGrid" themselves. Stored values belong to cells by position
 * alone, so both readers compare the number of values with the grid's cell count before they
 * change the simulation.
 */
#include "io/project/grids/ModflowGridGroup.h"

#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/LeftOutDataSets.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectWriter.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQTypedTimesteps.h"
#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

bool mfWriteZoneBudgetIds(hid_t gridGroup, const ProjectWriteContext& context) {
  EMfSimulation* s = mfSimulation().get();
  if (!s || !s->HasZoneBudgetIds()) return true;
  // The ids are the first dataset in the simulation's list, which HasZoneBudgetIds has to vouch
  // for before head() is used.
  functionrec& ids = *s->datasets->head();
  bool written = false;
  try {
    written = ids.WriteToZopa(gridGroup, kZoneBudgetIdsGroup, false, context.compression);
  } catch (const ZQexception&) {
    written = false;
  }
  if (!written) utMessage(MSG_WARNING, "Error writing Zone Budget IDs file.");
  // Lost ids cost a warning but do not make the write of the grid fail.
  return true;
}

void mfWriteProjectPorosity(hid_t cellProps, const gridrec& g, int compression) {
  if (!mfSimulation()) return;
  std::vector<double> values;
  values.reserve(g.cells.size());
  for (const gridcellrec* cell : g.cells) {
    const mfcellrec* record = mfCellRecord(cell);
    // A cell without a record adds the default porosity, so that the array keeps one value per
    // cell and the positions still match on reading.
    values.push_back(record ? record->porosity : mfcellrec{}.porosity);
  }
  zqWriteDoubleArray(cellProps, "Porosity", static_cast<int>(values.size()), values.data(), compression);
}

// True also covers having nothing to restore, such as no stored porosity or no simulation. False
// means that the grid group is missing or does not open, the count differs or the library failed.
bool mfReadProjectPorosity(hid_t location) {
  if (!daiHasItem(location, "3DGrid")) return false;
  try {
    const H5Handle grid = h5OpenGroup(location, "3DGrid");
    if (!grid.valid()) return false;
    if (!daiHasItem(grid.get(), "GridCellProps")) return true;
    const H5Handle cellProps = h5OpenGroupWith(xfOpenGridCellPropertyGroup, grid.get());
    if (!cellProps.valid() || !daiHasItem(cellProps.get(), "Porosity") || !mfSimulation()) return true;
    gridrec& g = ge3DGrid();
    int stored = 0;
    zqGetDatasetSize(cellProps.get(), "Porosity", &stored);
    // 500 stored values for a grid of 600 cells are refused before any porosity is changed.
    if (stored != static_cast<int>(g.cells.size())) return false;
    std::vector<double> values(static_cast<size_t>(stored));
    zqReadDoubleArray(cellProps.get(), "Porosity", stored, values.data());
    // The whole array has been read by now, so a failed read leaves the old porosities in place.
    // Cells without a record are passed over.
    for (size_t i = 0; i < values.size(); ++i)
      if (mfCellRecord(g.cells[i])) mfCellRecord(g.cells[i])->porosity = values[i];
    return true;
  } catch (const ZQexception&) {
    return false;
  }
}

bool mfReadZoneBudgetIds(hid_t location, const std::string& path) {
  if (!mfSimulation() || !daiHasItem(location, "3DGrid")) return false;
  try {
    const H5Handle grid = h5OpenGroup(location, "3DGrid");
    if (!grid.valid() || !daiHasItem(grid.get(), kZoneBudgetIdsGroup)) return false;
    const H5Handle stored = h5OpenGroup(grid.get(), kZoneBudgetIdsGroup);
    int count = 0;
    const int cells = static_cast<int>(ge3DGrid().cells.size());
    if (!stored.valid() || xfGetDatasetNumValues(stored.get(), &count) < 0 || count != cells) return false;
    std::vector<float> values(static_cast<size_t>(count));
    if (zqReadScalarValuesAsFloat(stored.get(), 0, count, values.data()) < 0) return false;
    std::vector<int> ids(values.size());
    // The ids are read as floats; rounding gives 3 for 2.9999, where a plain cast would cut it to
    // 2.
    for (size_t i = 0; i < values.size(); ++i) ids[i] = static_cast<int>(std::lround(values[i]));
    // Nothing has been changed up to here, so each earlier return leaves the simulation with the
    // ids it had.
    mfEnsureZoneBudgetIds();
    mfSetZoneBudgetIds(ids);
    // The ids live in a dataset file of the temporary folder, which may have taken none.
    std::vector<int> kept;
    // Reading the ids back shows whether they were really stored; if they differ, the dataset is
    // noted as left out.
    if (!mfGetZoneBudgetIds(kept) || kept != ids) {
      fniNoteDataSetLeftOut(path, kZoneBudgetIdsGroup);
      return false;
    }
    return true;
  } catch (const ZQexception&) {
    return false;
  }
}
