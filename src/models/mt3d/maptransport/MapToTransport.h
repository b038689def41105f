#pragma once
// Map -> MT3D: the transport values of a conceptual model's coverages handed to the transport
// simulation on the 3D grid. The conceptual model's transport model and species must be the
// simulation's; the run replaces every point source and areal concentration the map gave before.
#include <vector>

class ETreeItem;
class EConModKVX;
class coveragerec;

// The command with the explorer's selection, or none from the menu.
bool mtMapToMt3d(const std::vector<ETreeItem*>& items);
// False when a check failed before anything changed; true otherwise, also for no coverages.
bool mtiRunMapToMt3d(const std::vector<coveragerec*>& coverages);
// Shows the first failed check's message.
bool mtiCheckMapToMt3d(const EConModKVX& model);
// Points, arcs and polygons of each coverage whose model names a transport model.
void mtiMapCoveragesToMt3d(const std::vector<coveragerec*>& coverages);
