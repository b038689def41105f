#pragma once
// The outside of the 3D mesh for picking boundary conditions: every element face without a
// neighbour, and every node of those faces, cross-linked so that each boundary node knows its
// faces. Both lists are singly linked, newest first.
#include <functional>
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/record/FemwaterMeshValues.h"

struct bdfacerec;
struct elementrec;
struct noderec;
struct meshrec;

constexpr int BD_SHOWN = 0x02;
constexpr int BD_SELECTED = 0x04;  // picked with "Select Boundary Faces"
constexpr int BD_NEW = 0x08;
constexpr int BD_MARK = 0x10;  // scratch of the display builders

// Cell k of a face threads it into the face list of the boundary node at its corner k.
struct bdfacelink {
  bdfacelink* next = nullptr;
  bdfacerec* face = nullptr;
};

struct bdfacerec {
  bdfacerec* next = nullptr;
  elementrec* element = nullptr;
  int face = 0;
  int flags = BD_NEW;
  bdfacelink corners[4];
  std::unique_ptr<fwbcrec> flowBc;  // the FEMWATER values on the face; bcType says which kind
  std::unique_ptr<fwbcrec> concBc;
};

struct bdnoderec {
  bdnoderec* next = nullptr;
  int flags = BD_NEW;
  bdfacelink* faces = nullptr;
  noderec* node = nullptr;
  std::unique_ptr<fwbcrec> headBc;  // the FEMWATER values at the node
  std::unique_ptr<fwbcrec> concBc;
};

// The node flag of a node that is or was on the boundary (the lists leave it set).
inline constexpr unsigned char NODE_BOUNDARY_MARK = 0x40;

// Rebuilds both lists from the 3D mesh's elements. Out of memory is reported with the record's
// routine ("bdiNewBoundaryFace", "bdiNewBoundaryNode") and leaves both lists empty.
void bdBuildBoundarySelectionLists(bdnoderec*& nodes, bdfacerec*& faces, bool keepNodePointers, bool clearMarks);
void bdFreeBoundarySelectionLists(bdnoderec*& nodes, bdfacerec*& faces, bool keepNodePointers, bool clearMarks);
// Runs after every freeing of the lists: the selection forgets what it knew of the freed faces.
void bdSetBoundaryListsFreedHook(std::function<void()> hook);
// A face is shown when its element is shown and the element's material zone exists and is shown; a
// node when one of its faces is shown.
void bdUpdateBoundaryVisibility(bdnoderec* nodes, bdfacerec* faces);
bdfacerec* bdFindBoundaryFace(int face);

void bdComputeFaceNormal(Point3d& normal, const elementrec* element, int face);
void bdComputeBoundaryFaceNormal(Point3d& normal, const bdfacerec* face);
// Radians between the two faces' normals.
double bdBoundaryFaceAngle(const bdfacerec* a, const bdfacerec* b);
bool bdFaceFacesUp(const elementrec* element, int face);
bool bdBoundaryFaceFacesUp(const bdfacerec* face);
bool bdBoundaryNodeOnTopFace(const bdnoderec* node);
bool bdIsTopSurfaceNode(const noderec* node);
// Degrees between +z and the unit normal of the face's first three corners (no view magnification);
// 180 for a face with fewer corners.
double bdFaceAngleFromUp(const elementrec* element, int face);
// a < limit (a <= limit with orEqual), where values within |limit| x 2^-52 of each other are equal.
bool bdAngleBelow(double angle, double limit, bool orEqual);
// The boundary faces of the mesh's face list within 89 degrees of +z, in list order.
void elGetUpwardBoundaryFaces(const meshrec& mesh, std::vector<bdfacerec*>& faces);
// The other boundary face on edge k (corner k to the next); null with a warning naming the
// element when the edge is open.
bdfacerec* bdGetNeighborBoundaryFace(const bdfacerec* face, int edge);
// Across the edge that starts, or ends, at the node.
bdfacerec* bdGetNeighborBoundaryFaceAfter(const bdfacerec* face, const noderec* node);
bdfacerec* bdGetNeighborBoundaryFaceBefore(const bdfacerec* face, const noderec* node);
