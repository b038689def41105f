#pragma once
// The HUF set of one stochastic realisation, made from the HUF data's current units.

class ETreeItem;

// A set named "<parent> <realisation>" (under the HUF data folder: "default") under the parent,
// with one dataset per unit named "<parent> <realisation> <unit index> <material id>". Under the
// folder, HUF data without units give one dataset of the default material spanning the active cells
// of each column. False as soon as a dataset cannot be made; what was made stays.
bool mfBuildHufSetFromRealization(int realization, ETreeItem* parent);
