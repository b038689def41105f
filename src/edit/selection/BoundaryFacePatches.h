#pragma once
// Selections on the 3D mesh's surface: the boundary face under a click, the smooth patch of boundary
// faces around it (grown across edges that bend by less than 30 degrees), the patch-mode node tool
// that selects or unselects the nodes of such a patch, and the layer of elements joined to an element
// through its lateral faces.
#include "base/geom/Point3d.h"

struct bdfacerec;
struct elementrec;

// The first shown boundary face, facing the viewer, whose projection holds the view point.
bool seFindBoundaryFaceAtPoint(double x, double y, bdfacerec** face);
// "Select Boundary Faces" on single faces: the click flips the face under it; the box, the polygon and
// the line add the shown faces with every node inside (strictly, for the polygon) or an edge crossed.
void sePickBoundaryFace(int x, int y);
bool seDragSelectBoundaryFaces(int x, int y);
void seSelectBoundaryFacesInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelectBoundaryFacesByLine(int x, int y);
// Selects an unselected face; a selected one only with SE_MAY_UNSELECT. SE_NO_DRAW leaves the
// window alone. True when the mark changed.
bool seToggleBoundaryFace(bdfacerec* face, int flags);
// Adds the boundary face of that element and face index; false when there is none.
bool seSelectBoundaryFace(elementrec* element, int faceIndex);
// Adds every shown face.
void seSelectAllBoundaryFaces();
int seCountSelectedBoundaryFaces();
bdfacerec* seGetFirstSelectedBoundaryFace();
// Unselects every selected face, drawing each off unless noDraw.
void seClearSelectedBoundaryFaces(bool noDraw);
// Marks (0x10) the smooth patch of boundary faces around the face.
void seBuildBoundaryPatch(bdfacerec* face);
// "Select Boundary Faces" click: selects every shown face of the patch under the cursor.
void sePickBoundaryFacePatch(int x, int y);
// Patch-mode node click: the first click on a patch selects its nodes, the second unselects them.
// With clear set it only forgets the patches clicked: every clear of the 3D mesh's node selection
// and every freeing of its boundary lists does, so no later click takes a new patch for a clicked one.
void seTogglePatchNodes(int x, int y, bool clear);
// Clears the 3D mesh's node selection, drawing it off, and so forgets the patches clicked.
void seClear3DMeshNodeSelection();
// Makes the freeing of the boundary lists forget the patches clicked; start-up calls it.
void seInstallBoundaryFacePatches();
// Selects the element and every shown element reached from it across lateral faces.
void seSelectElementLayer(elementrec* element);
void sePickElementLayer(int x, int y);
