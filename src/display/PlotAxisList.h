#pragma once
// The plot axes in the scene: the display list "PlotAxis", compiled when its options changed (or a
// pass is forced) and shown while the axes are on.

// The list's builder, run in the scene's plot-axes step.
void dpDisplayPlotAxisList(unsigned char force);
// Installs the builder into the scene's plot-axes step, once per process.
void dpInstallPlotAxisList();
