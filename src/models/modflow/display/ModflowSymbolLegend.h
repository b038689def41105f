#pragma once
// The MODFLOW symbol legend: one row for each kind of symbol the 3D grid shows.
#include <string>
#include <vector>

class EDispAtt;
struct dpLegendPosition;

// Both lists cleared, then the entries in legend order; none unless the legend is on and some
// boundary-condition symbol is drawn.
void mfGetSymbolLegendEntries(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels);
std::string mfGetSymbolLegendTitle();
void mfDrawSymbolLegend(dpLegendPosition& position);
// Builds "Legend_Modflow" in the legend column.
void mfInstallSymbolLegend();
