#pragma once
// Grids whose cells follow refine points: along an axis with refine points the edges come from
// them, along the others the cells are even. The builders finish through the ordinary builders, so
// a grid from map data is numbered and flagged like any other.
struct gridcreaterec;

// Whether every axis of the grid to be built has a cell count or refine points (one error per axis
// that has neither).
bool fdiCheck2DRefineInfo(const gridcreaterec& params);
bool fdiCheck3DRefineInfo(const gridcreaterec& params);
// Build the global grid; false (with a message) when an axis gets no cells or memory runs out, and
// then the grid is left empty rather than half built.
bool fdiBuild2DAdaptiveGrid(gridcreaterec& params);
bool fdiBuild3DAdaptiveGrid(gridcreaterec& params);
