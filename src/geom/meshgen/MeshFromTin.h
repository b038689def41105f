#pragma once
// A TIN becomes the 2D mesh: one node per vertex (same id, same place) and one 3-node element per
// triangle, all of the TIN's material; optionally with copies of the TIN's datasets.
struct tinrec;

// The caller has deleted the 2D mesh first. False when a node or element could not be made (what was
// made stays); a dataset copy that fails is a warning.
bool bmBuild2DMeshFromTin(tinrec& tin, bool copyDatasets, bool makeTreeItem);
