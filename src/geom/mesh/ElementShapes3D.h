#pragma once
// The four shapes of the 3D mesh, told apart by their node count: tetrahedron (4), pyramid (5),
// wedge (6) and hexahedron (8). One fixed numbering of nodes and faces per shape serves every
// algorithm that walks the mesh by faces. Hexahedron: bottom 0-3 counter-clockwise from above, top
// 4-7 above them; wedge: bottom 0-2, top 3-5; pyramid: base 0-3, apex 4. Face corners run so that
// their right-hand normal points out of the element.
#include <vector>

#include "core/geometry/TriList.h"
#include "geom/mesh/ElementRecords.h"

inline constexpr int kNoFaceCorner = -9999999;  // the fourth corner of a triangular face

// The four corner positions of a face (the fourth kNoFaceCorner on a triangle); null for a shape or
// face that does not exist.
const int* elFaceNodeTable(int numNodes, int face);
int elNumFaces(const elementrec* element);
int elNumFaceNodes(const elementrec* element, int face);
int elGetOppositeFace(const elementrec* element, int face);
// Clears the four out slots; false when the node is not in the element.
bool elGetAdjacentNodes(const elementrec* element, const noderec* node, noderec* neighbors[4], int* count);
// The two corner positions (ascending) that two different faces share; false when they share no edge.
bool elGetFacePairEdge(const elementrec* element, int face1, int face2, int* a, int* b);

void elGetFaceNodes(const elementrec* element, int face, noderec** a, noderec** b, noderec** c, noderec** d,
                    int* count);
noderec* elGetFaceNode(const elementrec* element, int face, int position);
// The mean of the locations of the face's nodes; the origin for a face without nodes.
Point3d mdGetFaceCentroid(const elementrec* element, int face);
// The mean x and y of the face's corners; both 0 for a face without corners.
void faComputeFaceCenterXY(const elementrec* element, int face, double xy[2]);
// Bit f set for every face f that has the node as a corner.
unsigned elGetFacesOfNode(const elementrec* element, const noderec* node);
// Position (0 to 3) of the node among the face's corners, or -1.
int elGetNodePositionInFace(const elementrec* element, int face, const noderec* node);

// The other element across the face, found through the use list of the face's first corner; null on
// the mesh boundary. A quadrilateral face is identified by its diagonal corner, not by a side.
elementrec* elGetAdjacentElement(const elementrec* element, int face);
// The elements that use both the element's nodes at positions a and b (the element among them), in
// the use-list order of the first; the positions must exist.
void elGetEdgeElements(const elementrec* element, int a, int b, std::vector<elementrec*>& elements);
// The face of the element whose adjacent element is the neighbour; -1 when none.
int elGetNeighborFace(const elementrec* element, const elementrec* neighbor);
// For two elements sharing a face: the face of the element that meets the shared face along the edge
// where the given face of the neighbour meets it; -1 when there is none.
int elGetCorrespondingFace(const elementrec* element, const elementrec* neighbor, int neighborFace);

// The eight corners of a numbered 3D grid cell in hexahedron order; the grid module installs it.
using elGridCellCornerQuery = bool (*)(uint32_t cellId, Point3d corners[8]);
void elSetGridCellCornerQuery(elGridCellCornerQuery query);

double elComputeFaceArea(const elementrec* element, int face);
// Sum of the absolute volumes of a fixed split into tetrahedra; 0 for other node counts.
double elComputeVolume(const elementrec* element);
// The hexahedron volume of a 3D grid cell from the grid's corners; 0 without a grid.
double elComputeGridCellVolume(uint32_t cellId);
int elGetBottomFace(const elementrec* element);
int elGetTopFace(const elementrec* element);
// The face's outward unit normal (a quadrilateral's from both of its halves); zero when degenerate.
Point3d elFaceNormal(const elementrec* element, int face);
// Whether the face's unit normal, with the view's z magnification, points up (z at least -1e-6).
bool elFaceFacesUp(const elementrec* element, int face);

// The closed surface of one element: its nodes, a centre point per quadrilateral face, triangles in
// face order (type 0 for a triangular face; four of type 2 for a quadrilateral) and one normal.
void elBuildElementTrilist(const elementrec* element, trilistrec* list);
// The hexahedron surface of a 3D grid cell from the grid's corners: points and triangles only (the
// caller sets the counts); nothing without a grid.
void elBuildGridCellTrilist(const gridcellrec* cell, trilistrec* list);
void elInitTriangle(trianglerec* triangle, int a, int b, int c, int type);

// Shapes left when a mesh edge collapses onto one of its nodes.
void elWedgeToPyramid(const elementrec* wedge, elementrec* pyramid, int removed);
void elPyramidToTet(const elementrec* pyramid, elementrec* tetrahedron, int removed);
