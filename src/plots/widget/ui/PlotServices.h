#pragma once
// Connects the plot code to the plot windows: charts are made in plot windows or dialog controls,
// closing a plot window deletes its plot, and the axis titles and values dialogs are the real ones.
// Installs every service, or removes them.
void plInstallPlotServices(bool install);
