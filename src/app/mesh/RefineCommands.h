#pragma once
// Refine Elements in the 3D Mesh module (37469) and in the 2D Mesh module (37892). Each warns where
// datasets will be lost before anything changes, refines, and rebuilds what hangs on the mesh: node
// ids, the elevation dataset, element ids, material zones and the drawing.
#include <functional>

// Mesh > Refine Elements...: the refinement options dialog, then the pass its choices name.
void mrRefine3DMesh();
// Mesh > Advanced > Refine Elements: the selected 2D elements, or the whole mesh after asking.
void mrRefine2DMesh();

// The refinement options dialog: true on OK, with the options and the column pass's input set.
void mrSetRefineOptionsDialog(std::function<bool()> dialog);

// The commands' handlers: the 2D module's and the 3D module's Refine Elements.
void mrRefineElements();
void mrRefineElements3D();

// Registers both commands with their enable rules (the mesh has nodes); start-up calls it.
void mrInstallRefineCommands();
