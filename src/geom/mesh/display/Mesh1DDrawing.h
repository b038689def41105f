#pragma once
// The drawing of the 1D mesh, one routine per display list of "1dMesh_..." (the lists make the
// matching display attribute current first). Each fetches the project's 1D mesh and draws nothing
// without one; structures and junctions belong to the river model's mesh only.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/display/Mesh1DDisplayLists.h"
#include "wingui/draw/Fonts.h"

void mdDraw1DMeshContours();
void mdDraw1DMeshElements();
void mdDraw1DMeshNodes();
void mdDraw1DMeshStructures();
void mdDraw1DMeshStructureNumbers();
void mdDraw1DMeshScalarValues();
void mdDraw1DMeshNodeNumbers();
void mdDraw1DMeshElementNumbers();
void mdDraw1DMeshReachNumbers();
void mdDraw1DMeshStorageJunctions();
void mdDraw1DMeshStorageJunctionNumbers();
void mdDraw1DMeshRiverJunctionNumbers();

// A label of the 1D mesh: its text at a world point, moved by whole screen pixels (before the
// output scale).
struct Mesh1DLabel {
  std::string text;
  Point3d at;
  int dx = 0, dy = 0;
};
// The labels of a numbers or values part of the project's 1D mesh; empty for other parts.
std::vector<Mesh1DLabel> md1DMeshLabels(E1DMeshPart part);
// The font the user gave the display option of a numbers or values part; 0 (the default font) for
// other parts.
FontHandle md1DMeshLabelFont(E1DMeshPart part);

// Installs the drawing above into the 1D mesh display lists; start-up calls it.
void mdInstall1DMeshDrawing();
