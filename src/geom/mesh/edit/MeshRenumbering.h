#pragma once
// Renumbering a mesh's nodes and elements 1, 2, 3 ... in the order of a breadth-first front that
// starts at nodes the user chose: the newest node string of the 2D mesh, or the nodes of the 3D
// mesh's selected boundary faces. Both lists are relinked in the new id order. Items the front never
// reaches (a disjoint mesh) are numbered after it in list order, with a warning.
#include <vector>

#include "geom/mesh/ElementRecords.h"

struct meshrec;

// The renumbering queue of nodes; a queued node's mark is 1. Null or already queued nodes are left
// alone.
bool meiEnQ(noderec* node);
void meiFreeQ();

// The lists being renumbered and the last record numbered in each. A record that gets its id moves
// behind the one numbered before it, so the numbered records always lead their list in id order and
// the lists need no sorting once everything is numbered.
struct meiNumberedRuns {
  nodelistrec& nodes;
  elementlisttype& elements;
  noderec* lastNode = nullptr;
  elementrec* lastElement = nullptr;
};

// Direction 0 turns around each queued node one way, 1 the other (for a string picked along the
// boundary in the opposite sense). Ids continue from the lists' last ids.
bool meiRenumber2DFromQueue(int direction, meiNumberedRuns& runs);
bool meiRenumber3DFromQueue(meiNumberedRuns& runs);

// Whether the 2D mesh can be renumbered from its newest node string; on refusal the reason has been
// shown ("Error: this renumbering option only works when elements exist.", "You must select a string
// first.", "ERROR: Renumbering cannot begin on a midside node.", "ERROR: Duplicate nodes in the node
// string."). Callers ask it before anything is deleted.
bool meCanRenumber2DMesh(const elementlisttype& elements);
// Renumbers the 2D mesh from its newest node string; the node strings and selections are cleared.
// While a mesh is made from the map, the front starts at the mesh's first node instead.
bool meRenumberNodesAndElements(elementlisttype& elements, meshrec& mesh);
// Through the mesh's subdomains when it has them, else from the newest node string as above.
void meRenumberMesh(meshrec* mesh);

// The start nodes of the 3D front: the nodes of the selected boundary faces (flag 0x04), those on
// the selection's border first. Empty after a warning when no face is selected or no selected face
// borders an unselected one.
std::vector<noderec*> meiCreate3dNodeStringFromBoundaryFaces(meshrec& mesh);
// Whether the 3D mesh can be renumbered: it has elements and a usable boundary-face selection. The
// reason of a refusal has been shown.
bool meCanRenumber3DMesh(meshrec& mesh);
void meiRenumber3DNodesAndElements(meshrec& mesh);
