#pragma once
// Fill Between TINs -> 3D Mesh: every active 2D mesh node becomes a column of 3D nodes from the upper
// to the lower of the two selected TINs, evenly spaced, and every 2D element one 3D element per layer
// (triangles wedges, quadrilaterals hexahedra). The new nodes join the 3D mesh, reusing a 3D node that
// already stands at the place, so layered meshes can be stacked surface by surface.
#include <functional>
#include <vector>

struct noderec;
struct tinrec;

// The "Create 3D Mesh" dialog on the layer count and the material choice: true on OK with the count,
// the choice (true: assign material from the 2D mesh) and the chosen material's id taken. The GUI
// installs it; without one the dialog counts as cancelled.
using FillBetweenTinsDialog = std::function<bool(int& layers, bool& materialFrom2DMesh, int& material)>;
void bmSetFillBetweenTinsDialog(FillBetweenTinsDialog dialog);

// The menu command: works on the two selected TINs and the 2D mesh.
void bmFillBetweenTinsTo3DMesh();
// The dialog with the stored layer count and material choice; OK stores both. False on Cancel.
bool bmiAsk3DMeshOptions(int& layers, int& material);
// Builds one part's nodes and elements between the surfaces into the 3D mesh; false after the user
// was told why, with everything this call added taken away again.
bool bmiGenerate3DMesh(const tinrec& upper, const tinrec& lower, int layers, int material);

// One array per level (0 the upper surface, the last the lower one) of the 3D node made for each 2D
// node id.
using LayerNodeTable = std::vector<std::vector<noderec*>>;
// The 3D node of every active 2D node on the surface, reusing a 3D node already there when the 3D
// mesh has elements; made nodes are appended to `made`. False after the user was told why.
bool bmiCreateNodesFromTin(const tinrec& surface, std::vector<noderec*>& level, std::vector<noderec*>& made);
// The nodes of one interior level, evenly spaced between the surfaces; false on a pinch-out.
bool bmiCreateInterpolatedLayer(LayerNodeTable& table, int layers, int level, std::vector<noderec*>& made);
