#pragma once
// Drawing the 3D grid from its zone lists: faces filled, cell edges as the
// outlines of the face quads, and the grid shell (the twelve edges of its box). Each routine runs
// inside its display list and brings the zone lists up to date first. Faces take the colour of their
// cell's display value or of its material (GridFaceColors.h).
struct drColor;
struct trilistrec;

bool gdDisplay3DGridFaces();
bool gdDisplay3DGridCells();
// The colour of an active cell's edges, set over the "Cells" attribute's by the cell edge colouring:
// Material the material colour; Auto the material colour without faces, its contrast colour on faces
// coloured by material, and the Cells colour on faces coloured by data or under colour-filled grid
// contours; Specified the Cells colour.
void gdSet3DGridCellEdgeColor(const drColor& material);
// In ortho mode: one face per cell of the shown slice, the one towards the viewer's side; two
// halves meeting on the cell's centre line for a cell-centred grid shown with true layers in a row
// or column view.
void gdDisplayOrtho3DGridFaces();
// One zone's triangles in per-cell colours, cells without a colour left out; angle above 1e-6 marks
// back faces first.
// Throws DispException "Escape" when Escape is down.
void gdiDisplayZoneTrilist(trilistrec* list, double angle);
// Builds the shell when it is stale and draws its edges with the "Grid Shell" attribute.
void gdDisplay3DGridShell();
// Rebuilds the shell list (8 corners, 12 edge records) and marks it built.
void gdiBuild3DGridShell();
void gdMarkShellStale();
// The node extents of the 3D grid (active nodes only with activeOnly); false, all 0, without nodes.
bool gdGet3DGridExtents(double* minX, double* maxX, double* minY, double* maxY, double* minZ, double* maxZ,
                        bool activeOnly);
