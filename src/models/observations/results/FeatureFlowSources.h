#pragma once
// The one set of flow-plot sources the program installs: the grid budget, parameters and solutions
// of the MODFLOW side, with the selected feature objects of the active coverage and their computed
// source/sink flows from the results of the active MODFLOW solution.
void obInstallFlowPlotSources();
