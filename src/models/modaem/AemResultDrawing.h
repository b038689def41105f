#pragma once
// The display lists of MODAEM's results: the background mesh, the reference point, the dry wells,
// the pathlines with their arrows, the head contours and their labels, and the node values. Lists
// are recorded again only when their inputs changed or a rebuild is forced.
class EAemBackgroundMesh;

// Called by the scene's build phase with its rebuild-everything flag.
void aemDrawResultSymbols(bool rebuild);
// The list "Modaem cont": contour lines (recomputed when the mesh holds none or they are no longer
// valid) and the colour fill, by the map's contour method; hidden while "Display contours" is off.
void aemDrawContours(EAemBackgroundMesh& mesh, bool rebuild);
// The list "Modaem Contour Labels", in the overlay pass.
void aemDrawContourLabels();
// Puts the two routines into the scene's steps.
void aemInstallResultDrawing();
