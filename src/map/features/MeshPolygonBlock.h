#pragma once
// The model block of the 2D mesh generator's own polygon records.
struct fpolyproprec;

// The polygon defaults with the cell list left as it is; the six sources point at the active 2D
// scatter set (the first two) and its active dataset (the other four), or are all null when there is
// no such dataset.
void feiInitMeshPolygonModelBlock(fpolyproprec& block);
