#pragma once
// The two inputs the slope-stability program UTEXAS takes from a SEEP2D profile: the profile lines
// (".upl": the top of every material zone of the 2D mesh and the bottom of the mesh, as polylines from
// left to right) and the pore pressures at the mesh nodes (".upp").
#include <string>
#include <vector>

class functionrec;
struct noderec;

// One boundary edge, from smaller to larger x.
struct seep2dzoneedge {
  const noderec* from;
  const noderec* to;
};
using seep2dpolyline = std::vector<seep2dzoneedge>;

// The sides of the shown elements of the material on the zone's top (material 0: the sides on the
// bottom of the whole mesh); vertical sides are never taken.
std::vector<seep2dzoneedge> spiGetZoneTopEdges(int material);
// The edges chained into polylines, each from its leftmost free edge, collinear segments merged.
std::vector<seep2dpolyline> spiChainZoneEdges(std::vector<seep2dzoneedge> edges);

// False after the error "Could not open the file %s for writing.".
bool spExportUTEXASProfileLines(const std::string& path);
// dataset: the pore-pressure dataset to write (null: the warning "No dataset was selected for output").
// The 2D mesh shows its active dataset of before again afterwards.
bool spExportUTEXASPorePressures(const std::string& path, functionrec* dataset);
