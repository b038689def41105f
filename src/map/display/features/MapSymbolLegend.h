#pragma once
// The "Map Symbols" legend: one row per boundary-condition type that the active coverage's shown
// features carry, each the sample of the attribute drawn for it and a label.
#include <string>
#include <vector>

class EDispAtt;
struct dpLegendPosition;

// Clears both lists and fills them in entry order for the active coverage.
void feGetMapLegendEntries(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels);
std::string feGetMapLegendTitle();
// Draws the legend box upwards from the position; nothing without entries.
void feDrawMapLegend(dpLegendPosition& position);
// The legend joins the right-hand legend column as the display list "Legend_Map".
void feInstallMapSymbolLegend();
