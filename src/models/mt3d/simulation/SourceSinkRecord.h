#pragma once
// The source/sink mixing package record and the areal concentration arrays it keeps in the shared
// stress-period data: per period one recharge and one evapotranspiration array per species, each
// period with a flag that reuses the previous period's arrays.
#include <vector>

class EArrayControl;

// Creates the record with its defaults and the areal arrays: 1 (also when it existed, unchanged),
// 0 after an out-of-memory report. The maximum number of point sources/sinks counts the fixed-head
// cells and the river, well and general-head cells of MODFLOW, or is the preference without it.
int mtInitializeSourceSink();
// Frees the record after emptying every period's point sources and areal arrays.
void mtDeleteSourceSink();
// Every period's list of the package becomes one zero array per species while the record exists
// and the MODFLOW package is in use, else empty; the reuse flag is 0 for period 0 and 1 after.
// 0 when the grid has no rows or columns (nothing changed), else 1.
int mtiInitializeRechargeConcentrations();
int mtiInitializeEtConcentrations();
// 0 without stress periods.
int mtGetNumStressPeriods();
// Kinds of the areal arrays.
inline constexpr int kRechargeConcentration = 0, kEtConcentration = 1;
// values[i] := the cell's value in the species' array of period i, for every period that has one;
// values holds one entry per period. Column and row from 0.
void mtGetCellConcentrationsByPeriod(double* values, int kind, int column, int row, int species);
// The cell's value in the species' array of the 0-based period; false when that period has none.
bool mtGetCellConcentration(int kind, int period, int column, int row, int species, double& value);
// Copies of the species' array of each period, up to the first period that lacks one; none for a
// negative species.
void mtGetSpeciesConcentrationArrays(int kind, std::vector<EArrayControl>& out, int species);
