#pragma once
// The UTCHEM symbols on the 3D grid, each kind its own display list: the wells ("UTCHEM_Wells": a
// symbol above the well's column at the grid top, a cylinder of the well's radius over its completed
// layers and a line from the grid top down to it), their names ("UTCHEM_WellNames") and a symbol in
// every cell of a specified left or right boundary ("UTCHEM_Boundaries"); and the UTCHEM box of the
// symbol legend. The lists follow the display options of gdUtchemDisp and rebuild when they are dirty.
// In ortho view only the cells of the shown slice are drawn, above it.
#include <string>
#include <vector>

class EDispAtt;
struct dpLegendPosition;

// Build or show their list; force rebuilds it whatever its attribute says. Throw DispException
// "Escape" when Escape is down.
void chDrawWellsList(unsigned char force);
void chDrawBoundariesList(unsigned char force);
void chDrawWellNamesList(unsigned char force);

// ("Wells", Well) and ("Boundary conditions", Boundary), each while it is on and has something to
// show; nothing while "Symbol Legend" is off or without a simulation.
void chGetLegendEntries(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels);
// "UTCHEM Symbols".
std::string chGetLegendTitle();
// The legend box, when there are entries; moves position.y up past it.
void chDrawSymbolLegend(dpLegendPosition& position);

// The three lists into the scene's UTCHEM step (wells, boundaries, well names) and the legend.
void chInstallUtchemDrawing();
