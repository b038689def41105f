#pragma once
// Small routines of the parameter side shared by the estimation writers, the package importers and
// the particle tracker.
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

// The binomial coefficient C(n, k).
double mfBinomial(int n, int k);
// The head given to dry cells by the flow package in use: the LPF/BCF record's under LPF or
// without HUF, else the HUF record's; -888 when that record does not exist.
double mfGetDryCellHead();
// Without a simulation nothing; otherwise the values are emptied and, for kind 11 (the starting
// heads), filled with one value per cell in cell order, 0.0 for a cell without a MODFLOW record.
// Other kinds leave the list empty.
void mfGetCellValuesOfKind(int kind, std::vector<double>& values);
// Sets every entry of the table, one row per unit of the 3D grid's first dimension and one entry per
// unit of its second, to the value.
void mfFillLayerTable(double value, mfmatrix& table);
