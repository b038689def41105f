#pragma once
// The vertical chain measured from the boreholes: transition counts between consecutive intervals,
// the GAMEAS input (gameas.par and the indicator samples of data.eas), and the measured transition
// probabilities GAMEAS leaves in datatpz.eas with the rates and lens lengths estimated from them.
struct boreholerec;
struct markovchainrec;

// True when the borehole's first contact lies in a column of the 3D grid whose active cells overlap
// the borehole's elevation range; false without a 3D grid.
bool tpBoreholeInGrid(const boreholerec* borehole);
// Whether the borehole takes part in the simulation: always without a 3D grid, else when it lies in
// the grid or every borehole is to be used.
bool tpBoreholeTakesPart(const boreholerec* borehole);

// False after "Could not open file %s for writing." (an error) when gameas.par cannot be created.
bool tpWriteGameasPar(double lagSpacing, int lagCount);
// data.eas with samples down every interval, three per lag spacing; false after a warning when the
// file cannot be created or the spacing is not positive.
bool tpWriteGameasData(double lagSpacing);
// data.eas with one point per borehole marked with its predominant material.
bool tpWriteGameasColumnData();

// Embedded transition probabilities and frequencies from the transitions between consecutive
// intervals, and the longest borehole as the maximum lag.
void tpMeasureEmbeddedFromBoreholes(markovchainrec& chain);
// Reads datatpz.eas into the chain: proportions, measured lags and probabilities, rates estimated
// from the first three lags, lens lengths from the boreholes. Nothing changes when the file does not
// open, and nothing after a message when it holds fewer than three lags or its first lag is 0.
// True when the chain took the file's values.
bool tpReadMeasuredTPs(markovchainrec& chain);
