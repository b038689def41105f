#pragma once
// Map -> WASH123D as the mesh-model dispatcher calls it, the choice among several WASH123D
// conceptual models, and the river-end test of the 1D feature dialogs.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;
class coveragerec;

// False when there is no simulation record; else the result of EWsSimulation::MapConceptualModel.
bool wsMapToWASH123D();

// Asks which of the named models to map ("Select WASH123D Conceptual Model") and returns its index;
// the dialogs install it. Without one, or when the answer is out of range, the first is taken.
void wsSetConceptualModelChooser(std::function<int(const std::vector<std::string>& names)> chooser);

// True when the coverage's node with the id is met by at most one arc whose "Flow bc" is "river";
// false when the coverage, the node, its arcs or the attribute set is missing, or the text is not
// "river".
bool wsIsRiverEndNode(const coveragerec* coverage, int nodeId, const std::string& flowBc);

// A new name for the temporary link file; the file named before is removed, as is the last one
// when the program ends.
std::string wsiRenewLinkFileName();
