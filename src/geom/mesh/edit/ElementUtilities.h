#pragma once
// Small element routines that mesh editing and other subsystems share: deleting the selected
// elements with the subdomain share counts kept right, the nodes joined to a node within an element,
// the elements at a node that belong to a set, copies of the lists into arrays, the upward-facing
// boundary faces of the 3D mesh with their boundary nodes, and the bucket grid for point location.
#include <set>
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"

struct bdfacerec;
struct bdnoderec;
struct meshrec;

// Deletes every selected element (0x04) of the list; their nodes stay. A node that no longer has an
// element of a subdomain it shared loses one from its share count.
void elDeleteSelectedElements(meshrec& mesh, elementlisttype& list);
// The one to four nodes joined to the node by the element's edges (the outputs beyond the count
// null); false when the node is not a corner of the element.
bool elGetNodesAdjacentToNode(const elementrec* element, const noderec* node, noderec** a, noderec** b, noderec** c,
                              noderec** d, int* count);
// The elements of the node's use list that the set holds, in use-list order; returns their number.
int elGetElementsAtNodeInSet(const std::set<const elementrec*>& set, const noderec* node,
                             std::vector<elementrec*>& elements);
void elCopyElementsToArray(const elementlisttype& list, std::vector<elementrec*>& elements);
void noCopyNodesToArray(const nodelistrec& nodes, std::vector<noderec*>& array);

// The boundary faces of the 3D mesh whose normal lies within 89 degrees of +z, in list order.
void elGetTopBoundaryFaces(const meshrec& mesh, std::vector<bdfacerec*>& faces);
// The boundary-node records of the faces' corners, each once, in the order first met.
void elGetBoundaryNodesOfFaces(const std::vector<bdfacerec*>& faces, std::vector<bdnoderec*>& nodes);

// A uniform grid over the nodes' plan box (widened by 5 % each way), about ten elements per cell;
// each element is listed in every cell its node box touches.
void elBuildElementBucketGrid(const elementlisttype& list, const nodelistrec& nodes, elBucketGrid& grid);
