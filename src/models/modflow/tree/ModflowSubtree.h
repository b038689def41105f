#pragma once
// The MODFLOW subtree under the 3D grid root: built and brought up to date from the simulation
// (its packages, layer count, steady-state flag and wetting option), and its array nodes marked
// out of date once their arrays changed.
class ETreeItem;

// Builds or updates the subtree; the MODFLOW node, or null without a 3D grid root or a simulation
// (a MODFLOW node left without its simulation is deleted).
ETreeItem* ptBuildModflowSubtree();
// Marks the array and model-dataset nodes of the array id (every one for -1) out of date; an active
// one is rebuilt at once and the grid redrawn.
void ptMarkModflowArraysOutOfDate(int arrayId);
// Installs the subtree as the simulation's tree items and the grid's array invalidation, with the
// zone-budget access.
void mfInstallModflowTree();
