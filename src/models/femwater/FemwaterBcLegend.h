#pragma once
// The "FEMWATER BC Symbols" legend: one row per kind of boundary value that a shown part of the 3D
// mesh carries and whose symbol is on.
#include <string>
#include <vector>

class EDispAtt;
struct dpLegendPosition;

// Empties both vectors, then appends the attribute and label of each kind present, in legend order;
// nothing for a mesh without nodes.
void fwBuildBcLegend(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels);
std::string fwGetBcLegendTitle();
// The legend at the position, when it has at least one row.
void fwDrawBcLegend(dpLegendPosition& position);
// Builds "Legend_Femwater" in the legend column, shown while the legend switch is on and the 3D mesh
// is shown; a build clears the switch's dirty flag.
void fwInstallBcLegend();
