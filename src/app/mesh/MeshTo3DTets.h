#pragma once
// 2D Mesh > Advanced > Mesh -> 3D Tets: a 3D mesh of tetrahedra between two node datasets of the 2D
// mesh (the top and the bottom elevations). Every refusal and the dialog come first; the old 3D mesh
// is deleted only once the choices are complete.
#include <functional>
#include <map>

class functionrec;

struct MeshTo3DTetsChoices {
  int layering = 0;  // 0 a constant number of layers, 1 layers distributed by depth
  int layers = 1;    // the constant number of layers
  functionrec* top = nullptr;
  functionrec* bottom = nullptr;
  std::map<int, double> maxThickness;  // by material id, for layering by depth
};

// Fills the choices from the user; false on Cancel. The window layer installs the dialog; without one
// the command ends after its refusals.
using MeshTo3DTetsDialog = std::function<bool(MeshTo3DTetsChoices& choices)>;
void meSetMeshTo3DTetsDialog(MeshTo3DTetsDialog dialog);

void meMeshTo3DTets();
