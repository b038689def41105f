#pragma once
// Deleting the selected nodes or elements of a mesh. Deleting a node deletes every element that uses
// it; deleting an element keeps its corner nodes. Midside nodes left without elements go too. The
// selections (node strings included) are cleared afterwards.
#include <functional>

struct meshrec;

// Deletes the selected nodes (0x04) of the mesh. With fillHoles (the 2D node tool with "Retriangulate
// voids when deleting") each node's hole is filled with new triangles; Escape between nodes stops,
// keeping what was deleted so far. With draw the 2D mesh's window shows the deletion at once: the
// deleted items in the background colour, then what they covered drawn again.
void meiDeleteNodes(meshrec& mesh, bool fillHoles, bool draw);
// Deletes the selected elements (0x04) of the 2D mesh; draw as above.
void meDeleteSelectedElements(meshrec& mesh, bool draw);
// Delete on the node selection of the 2D or the 3D mesh: with every node selected the whole mesh and
// what is on it goes, else meiDeleteNodes. The datasets, whose values were the deleted nodes' too,
// go with them; the elevation dataset is rebuilt and the mesh redrawn.
void meDelete2DNodes(bool fillHoles, bool draw);
void meDelete3DNodes();
// What a model keeps beside the 2D mesh's nodes and must drop for the selected ones before
// meDelete2DNodes deletes them (the SEEP2D flux edges); the model installs it.
void meSet2DNodeDeletionReset(std::function<void()> reset);
// What a model keeps on the 3D mesh's nodes and faces (the FEMWATER conditions, wells and particles)
// and must drop before nodes or elements of the 3D mesh go and the boundary lists are freed; the
// model installs it.
void meSet3DNodeDeletionReset(std::function<void()> reset);
// Runs that reset and frees the 3D mesh's boundary lists, which name its nodes and elements; every
// deletion of 3D mesh nodes or elements calls it first. The boundary tools build the lists anew.
void meDrop3DMeshBoundaryLists();
