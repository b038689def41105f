#pragma once
// The values that the "Single Array" and "Mult. Arrays" parameters give their cells in one realisation
// of a stochastic run, as the multiplier arrays of the LPF and RCH writers take them.
#include "models/modflow/mf2kfiles/ParameterArrays.h"

class EMfSimulation;

// Key to the values, one per grid cell, of every parameter with array values in the realisation
// (from 0; a package set of realisation n takes n - 1, any other set 0).
mfparamkeyvalues mfRealizationKeyValues(const EMfSimulation& simulation, int realization);
// Those values on the cells of one layer (from 1), row by row; on a grid of several layers a dataset
// of one value per row and column is areal already.
mfparamkeyvalues mfLayerKeyValues(const mfparamkeyvalues& cells, int layer, int rows, int columns);
