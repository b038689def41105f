#pragma once
// Node strings of the 2D and the 3D mesh, picked node after node with "Select Node Strings". Each
// list runs newest first; the two lists share one open string, so one node string grows at a time.
#include <utility>
#include <vector>

#include "edit/selection/MouseToolEvent.h"
#include "geom/mesh/edit/MeshNodeStrings.h"

struct noderec;

// One step of the tool on the list's mesh (mesh code 2: the 2D mesh, any other the 3D mesh), with
// the actions of the vertex strings (VertexStrings.h). A click adds the node nearest to (x, y); in the
// 2D mesh a Control click on a boundary node, with the open string ending on another, follows the
// boundary from the end to it.
void seUpdateNodeStringSelection(std::vector<MeshNodeString>& list, int meshCode, int action,
                                 const MouseToolEvent& event, int x, int y);
// Frees the list's strings (their marks taken off unless noDraw) and closes the open string; nothing
// for a null list.
void seClearNodeStrings(std::vector<MeshNodeString>* list, bool noDraw);
// The same without touching the open string.
void seFreeNodeStrings(std::vector<MeshNodeString>& list, bool noDraw);
// Appends the node; 1 after an allocation failure (reported), which leaves the string as it was.
int seAddNodeToNodeString(MeshNodeString& string, noderec* node);
// Takes out the first place of the node.
void seRemoveNodeFromNodeString(MeshNodeString& string, const noderec* node);
bool seIsNodeStringOpen();
// Appends to the edge list (of the ADH interface) each pair of consecutive nodes of the 3D mesh's
// strings, as (id of the earlier node, id of the later node), unless the list holds that pair;
// returns the number appended.
int seCollectNodeStringEdges(std::vector<std::pair<int, int>>& edges);
// The number of distinct such pairs in the 3D mesh's strings.
int seCountSelectedEdges();

// Installs the drawing of both lists' strings into the selection drawing; start-up calls it.
void seInstallNodeStringHighlights();
