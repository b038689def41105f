#pragma once
// Which MODFLOW solution a transport run uses, by the run options: the current MODFLOW solution (or
// its stochastic set), one chosen solution, or a chosen set of solutions run one after the other.
// A solution set is the parent of MODFLOW solutions, unless that parent is the 3D grid's root.
#include <string>
#include <vector>

class ETreeItem;

// The MODFLOW solution folders below the item, depth first in tree order.
std::vector<ETreeItem*> mtGetModflowSolutions(const ETreeItem* below);
// The MODFLOW solutions below the 3D grid's root and, in first-seen order, their sets.
void mtListRunChoices(std::vector<ETreeItem*>& solutions, std::vector<ETreeItem*>& sets);

// The solution (code 0 or 1) or solution set (code 2) the run options name; null when none is.
ETreeItem* mtGetRunSolution();
// Code 0 while the MODFLOW simulation runs stochastically, or code 2: the run goes once per
// solution of a set.
bool mtIsStochasticRun();
// The three characters that tell run (from 1) of the set apart: the end of its MODFLOW solution's
// name before " (MODFLOW)"; "%03d" of the run when the set is not found.
std::string mtGetRunSuffix(int run);
