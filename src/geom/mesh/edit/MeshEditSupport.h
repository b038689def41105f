#pragma once
// Steps that the mesh edits share: taking an element off its nodes, making a midside node, deleting
// nodes (midside nodes left without elements among them) so that a model on the 2D mesh hears of
// them, and clearing every selection of a mesh.
#include <vector>

#include "geom/mesh/record/NodeRemovalFollower.h"

struct elementrec;
struct meshrec;
struct noderec;

// Takes the element out of the use list of each of its nodes.
void meUnlinkElementFromNodes(elementrec* element);
// A new midside node of the mesh at the midpoint of a and b, with the mean of their values; null
// when it cannot be made. atHead puts it at the head of the node list.
noderec* meNewMidsideNode(meshrec& mesh, const noderec* a, const noderec* b, bool atHead);
void meDeleteOrphanedMidsideNodes(meshrec& mesh);
// Deletes the nodes of the mesh; for the 2D mesh the node-removal follower learns of them first.
void meDeleteMeshNodes(meshrec& mesh, const std::vector<noderec*>& nodes);
// Deletes the element and the nodes it leaves without elements, as meDeleteMeshNodes does.
void meDeleteElementAndOrphanNodes(meshrec& mesh, elementrec*& element);
// Empties the mesh of its elements and nodes; for the 2D mesh the node-removal follower learns of the
// nodes first.
void meDeleteAllNodesAndElements(meshrec& mesh);
// The selected bits of nodes and elements, and the mesh's node strings.
void meClearMeshSelections(meshrec& mesh);
