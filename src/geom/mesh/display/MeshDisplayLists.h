#pragma once
// The fixed-name display lists of the 2D and 3D meshes. The meshes keep no rebuild word: a list is
// rebuilt when the dirty flag of its display attribute is set, and the flag is cleared after a
// complete build.
#include <functional>

#include "wingui/draw/Colors.h"

class EDispAtt;
struct EMesh2DDispOpts;
struct MeshContourCache;
struct meshrec;

// The contour option slots of the 2D and the 1D mesh.
inline constexpr int k2DMeshContourSlot = 1;
inline constexpr int k1DMeshContourSlot = 9;

// The edge colour of a 2D element group of the given material colour: method 1 the "Mesh Element"
// colour; method 0 the "Mesh Element" colour while colour-filled contours are shown, else with
// "Element Materials" on standard colour 0 for a material darker than 70/255 (HSV value) and
// standard colour 1 otherwise, with it off the material colour; method 2 the material colour.
drColor mdElementEdgeColor(const drColor& material, const EMesh2DDispOpts& options, bool colorFilledContours);
// The edge colour of a 2D element of the material under the current 2D mesh options.
drColor md2DElementEdgeColor(int material);

// The 2D mesh's contour lines and labels, automatic and placed by hand.
MeshContourCache& md2DMeshContours();
// The 3D mesh's contour lines and labels, on the surface of its shown zones' boundary faces.
MeshContourCache& md3DMeshContours();

// One list of a mesh: rebuilt by the body when the attribute is dirty (or forced), shown while the
// attribute is on and the mesh visible; the attribute's dirty flag clears after a complete build.
void mdBuildMeshList(const char* name, EDispAtt& att, const meshrec& mesh, unsigned char force,
                     std::function<bool()> body);

// Rebuilds the mesh's node elevation dataset when its nodes changed since it was made; nothing else.
void mdRefreshNodeElevation(meshrec& mesh);

// "2dMesh_ElementFaces", "2dMesh_Cells", "2dMesh_Boundary", "2dMesh_ThinElements", "2dMesh_Nodes",
// "2dMesh_VecArrows", "2dMesh_ElementNumbers", "2dMesh_ScalarVals", "2dMesh_NodeNums", after bringing a stale
// elevation dataset up to date; then the Escape test.
void dpDisplay2DMeshLists(unsigned char force);
// "2dMesh_Contours" of the translucent pass: colour fill, contour lines or both by the contour method.
void dpDisplay2DMeshTranslucentLists(unsigned char force);
// "3dMesh_Contours" of the translucent pass, on the boundary faces of the shown zones.
void dpDisplay3DMeshTranslucentLists(unsigned char force);
// "3dMesh_Elements", "3dMesh_ElementFaces", "3dMesh_Shell", "3dMesh_VecArrows", "3dMesh_Nodes",
// "3dMesh_NodeNums", "3dMesh_ScalarVals", "3dMesh_ElementNumbers", likewise.
void dpDisplay3DMeshLists(unsigned char force);
// Puts both into the draw routine's mesh steps and the display settings (once).
void mdInstallMeshDisplay();
