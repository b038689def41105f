#pragma once
// The open plots on file: a binary plot file of numbered cards, and the group "Plots" of the
// project file with one card list, one value list and one chart snapshot per plot. Both keep, per
// plot, its type name, window rectangle and title, the plot class's own data and the whole chart.
#include <hdf5.h>

#include <iosfwd>
#include <string>

#include "plots/widget/PlotBinary.h"


// Reads the plots of a binary plot file into new plot windows (asking first whether the open plots
// are replaced); false only when the file cannot be opened.
bool plReadPlotFile(const std::string& path);

// The group "Plots" of a project file, written only while a plot is open (the option is the
// integer arrays' compression); reading is false when the file has none or it is damaged.
bool plWritePlotsGroup(hid_t file, int option);
bool plReadPlotsGroup(hid_t file);
