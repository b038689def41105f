#pragma once
// The working copy of the point sources/sinks of some grid cells that the point source/sink
// dialog edits: per type and cell whether the cell has the source and its value in every stress
// period for every species, gathered from the stored sources and stored back on OK.
#include <vector>

#include "models/modflow/griddata/ModelData.h"
#include "models/mt3d/simulation/PointSources.h"

struct gridcellrec;

// One cell and one type.
struct mtcellsourcerec {
  mtpointsourcerec source;  // the stored first-period record, or a fresh one (type 6, no values)
  int used = 0;             // the cell has this source
  int transient = 0;        // the shown species' values differ between periods
  // Per species numPeriods + 1 values: entry p for period p, the last for the simulation's end
  // (never stored).
  std::vector<std::vector<double>> series;
};
// Indexed by type code, then by cell.
using mtcellsourcetable = std::vector<std::vector<mtcellsourcerec>>;

// The value a new source of the type starts with: -1.0 for a specified concentration, else 0.0.
double mtDefaultPointSourceValue(int type);
// 0 and the running sum of the stress-period lengths (numPeriods + 1 values).
std::vector<double> mtGetStressPeriodTimes();
// True when an entry of the first numPeriods differs from the first by 0.00001 or more.
bool mtIsSeriesTransient(const std::vector<double>& series, int numPeriods);
// The table of the cells from the stored sources. A source counts as used unless its cell is a
// constant-concentration cell (ICBUND -1); entries a period or record lacks keep their default.
mtcellsourcetable mtGatherCellSources(const std::vector<gridcellrec*>& cells, int numSpecies, int numPeriods);
// Every used source of the table is set for all periods, every unused one removed; the sources of
// constant-concentration cells stay as they are.
void mtStoreCellSources(const std::vector<gridcellrec*>& cells, const mtcellsourcetable& table, int numSpecies);
