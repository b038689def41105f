#pragma once
// What the mesh display lists and the mesh editing tools draw of the 2D and 3D meshes: nodes, node
// and element numbers, filled element faces, outlines, thin triangles and 3D element wireframes.
// Only shown entities (flag 0x02) are drawn.
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

struct elementlisttype;
struct elementrec;
struct meshrec;
struct noderec;
class EDispAttFontKVX;

// The colour of a material id; standard colour 1 for an id no material has.
drColor mdGetMaterialColor(int material);

// Sets the colour of a 3D mesh edge of that material colour by the element colour method:
// "Material", "Specified" (the "Mesh Element" colour), or "Auto" (the contrast of the material when
// faces are shown, else the material; the "Mesh Element" colour over colour-filled contours).
void md3DElementEdgeColor(const drColor& material);

// Whole meshes.
void mdDraw2DMeshNodes(const meshrec& mesh);
void mdDraw3DMeshNodes(const meshrec& mesh);
void mdDraw3DMeshExteriorNodes(const meshrec& mesh);
void mdDraw2DMeshNodeNumbers(const meshrec& mesh);
// Recomputes the centroids first.
void mdDraw2DMeshElementNumbers(elementlisttype& list);
// Method 1: exterior nodes on a boundary face that faces the viewer; 0: every shown node.
void mdDraw3DMeshNodeNumbers(const meshrec& mesh, int method);
// The current values of the shown nodes, formatted with the attribute, 1 pixel right of and 2 below
// each node; with selectedOnly only the nodes of the drawn boundary faces (the exterior mark).
void dpDrawMeshNodeValues(const meshrec& mesh, const EDispAttFontKVX& attribute, bool selectedOnly);
// Method 1: elements with a boundary face facing the viewer, numbered once; 0: every shown element.
void mdDraw3DMeshElementNumbers(elementlisttype& list, int method);
// The faces of the shown, active elements of the 2D mesh; aborted is cleared (nothing stops it).
void mdDraw2DMeshElementFaces(const elementlisttype& list, bool* aborted);
// The 3D mesh's boundary triangle lists, zone by zone, rebuilt first when stale; aborted is
// cleared (nothing stops them).
void mdDraw3DMeshBoundaryFaces(bool* aborted);
void mdDraw3DMeshBoundaryEdges(bool* aborted);
// Outlines of the shown triangles whose area ratio is at most the thin-triangle aspect ratio.
void mdDraw2DMeshThinElements(const elementlisttype& list);

// Single entities, for the whole-mesh routines and the editing tools.
// The filled, shaded polygon of a 2D element of the mesh in its material's colour and fill pattern.
void mdDrawElementFace(const meshrec& mesh, const elementrec& element);
void mdDrawElementNodes(const elementrec& element);
void mdDrawElementOutline(const elementrec& element);
// The screen positions of the element's nodes in node order and the first again (n + 1 points);
// none for a null element. The element's nodes must all be set.
std::vector<Point2d> mdGetElementScreenPolygon(const elementrec* element);
// The outline in screen pixels, for rubber bands and highlights.
void mdDrawElementOutlineScreen(const elementrec& element);
// The element's screen area filled in the current colour, unlit: what erases it from the window.
void mdFillElementScreen(const elementrec& element);
// Every edge of a tetrahedron, pyramid, wedge or hexahedron once, in its material's colour.
void mdDraw3DElementWireframe(const elementrec& element);
// The same edges in the current colour.
void mdDraw3DElementEdges(const elementrec& element);
// The id 3 output pixels right of and above the node.
void mdDrawNodeNumber(const noderec& node, const EDispAttFontKVX& attribute);
// The id at the element's centroid.
void mdDrawElementNumber(const elementrec& element, const EDispAttFontKVX& attribute);
// Everything the 2D mesh options ask for, for one element of the 2D mesh.
void mdDraw2DElement(const elementrec& element);
// Everything the 3D mesh options ask for, for one element of the 3D mesh.
void mdDraw3DElement(const elementrec& element);
// Each element shown and new, in the mesh element line style and its material's colour (the
// material made when missing); stops with *aborted set when the user holds Escape.
void mlDrawFlaggedElements(const meshrec& mesh, bool* aborted);
// The edges of shown elements that no other element shares: the outline of the shown part.
void mdDrawMeshBoundary(const meshrec& mesh);
