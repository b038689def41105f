#pragma once
// The node selections of the 2D and the 3D mesh. The selected bit (0x4) of a node is the selection
// itself: the mesh code deletes and renumbers nodes freely, so no list could keep up with them. The
// collectors walk the mesh's nodes in list order. A change of mark draws the node's highlight once in
// exclusive-or on the window and sets the selection-changed flag.
#include <vector>

struct meshrec;
struct noderec;

// Selects an unselected node of the mesh (true); a selected one is unselected only with mayUnselect,
// else nothing changes, the changed flag is cleared and the answer is false.
bool seInsertNodeIntoSelected(meshrec& mesh, noderec* node, bool mayUnselect);
void seClearSelectedNodes(meshrec& mesh, bool noDraw);
// Adds the node of that id; false when the mesh has none.
bool seSelectMeshNodeById(meshrec& mesh, int id);
// Every shown node of the 2D mesh (with its "Select Nodes" current) or of the 3D mesh; the
// all-nodes flag then says the selection is the whole set.
void seSelectAllMeshNodes();
std::vector<noderec*> seSelectedMeshNodes(const meshrec& mesh);
int seCountSelected2DMeshNodes();
// Kinds: 1 nodes off the 3D mesh's boundary (no boundary-node record), 2 nodes on it, 3 both.
int seCountSelected3DMeshNodes(int kinds);

// Installs the drawing of the mesh node selections into the selection drawing; start-up calls it.
void seInstallMeshNodeSelectionHighlights();
