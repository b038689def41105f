#pragma once
// The recharge and evapotranspiration concentrations of some grid cells as the areal sources/sinks
// dialog edits them: an attribute table with one row per cell, a value column per species and
// kind (its first period's value) and, with several stress periods, a series column after each
// (-1 constant, -2 varying by period, else the id of an edited curve); stored back into the arrays.
#include <vector>

#include "data/attributes/AttTable.h"

struct gridcellrec;

struct mtarealtableflags {
  bool hasRecharge = false, hasEvapotranspiration = false, hasTimeSeries = false;
};

// The x values of the dialog's period curves: the start, then the end of every stress period; as
// dates from the reference time (dates set) when the stress periods use dates, else from 0.
std::vector<double> mtGetArealSeriesTimes(bool& dates);
// True when two consecutive values differ by more than 0.0001.
bool mtIsArealSeriesTransient(const std::vector<double>& values);
// Which columns the table of the current stress-period data has: a kind's while its first period
// holds arrays, the series columns with more than one period.
mtarealtableflags mtGetArealTableFlags();
// "Cell ID", then per species name + " RCH" (and + " RCH TS"), then the same with " ET".
EAttTable mtBuildArealSourceTable(const std::vector<gridcellrec*>& cells, const mtarealtableflags& flags);
// Each row's values go into its cell of every period's array: a constant into every period, an
// edited curve's values period by period; a varying value without a curve stays as it was.
void mtStoreArealSourceTable(const EAttTable& table, const std::vector<gridcellrec*>& cells,
                             const mtarealtableflags& flags);
