#pragma once
// The transport point sources/sinks, kept per stress period in the shared stress-period data: one
// record per (cell, type) in every period's list, in the same order in every period, and per period
// the byte that repeats the previous period's sources. Setting a source's values, recomputing that
// byte, gathering candidates from the MODFLOW boundary conditions and clearing them all.
#include <vector>

struct gridcellrec;
struct mfpointsourcerec;
using mtpointsourcerec = mfpointsourcerec;

// Type codes of a point source/sink; a freshly constructed record holds kPointSourceUnset.
enum mtPointSourceType {
  kPointSourceConstantHead = 0,
  kPointSourceWell = 1,
  kPointSourceRiver = 2,  // river or stream
  kPointSourceGeneralHead = 3,
  kPointSourceSpecifiedConc = 4,
  kPointSourceMassLoading = 5,
  kPointSourceUnset = 6,
};
inline constexpr int kNumPointSourceTypes = 6;

// Appends (cell, type) with one 0.0 per species (a single 0.0 without species) to every period's
// list, without looking for an existing record; false without stress-period data.
bool mtAddCellPointSource(gridcellrec* cell, int type);
// Removes every record of the cell and type from every period: 1 when one went, else 0 (also for
// a null cell).
int mtRemoveCellPointSource(const gridcellrec* cell, int type);
// Period p (0-based; -1 for every period) of the cell at 1-based (i, j, k) gets, for each species s
// below numSpecies, the value of period p in concentrations[s] (its first value for one period);
// a series without that value keeps the record's. The record of (cell, type) is added where
// missing and grows to numSpecies values. The reuse byte of each period set is recomputed.
// Constant time per period for a new cell: the lists are not scanned.
void mtSetCellPointSource(int period, int i, int j, int k, int numSpecies,
                          std::vector<std::vector<double>> concentrations, int type);
// The reuse byte of period p (>= 1) becomes 1 when its list equals the previous period's record by
// record (walked side by side until either ends), else 0. Period 0 and periods outside the table
// are left alone.
void mtUpdatePointSourceReuse(int period);
// Appends to records one record of the kind (0 constant head: IBOUND < 0; 1 well; 2 river, or
// stream when the mixing record says so; 3 general head) per MODFLOW cell that has no record of any
// type in the first period; a cell counts once however many entries it has. Each holds one zero per
// mobile species (at least one). Returns the number appended.
int mtiGetModflowSourceSinks(std::vector<mtpointsourcerec>& records, int kind);
// Adds the first count records (their cell and type, zero values as gathered) to every period.
void mtiAddSourceSinksToAllPeriods(int count, const std::vector<mtpointsourcerec>& records);
// Empties every period's list; the reuse bytes stay.
void mtClearPointSourceSinks();
