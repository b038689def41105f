#pragma once
// The highlights of the grids' selectable entities, drawn in exclusive-or over the scene (a second
// drawing takes them off): a 2D cell filled over its four corners, a 3D cell's faces, and a
// node as a point marker.

// The cell of that id (from 1) of the 2D or the 3D grid; nothing for an id outside the grid.
void dpHighlightGridCell2D(int cellId, bool xorFlag);
// A 3D cell: in ortho mode the face the slice shows, else its faces on the grid's shown surface that
// face the viewer, filled.
void dpHighlightGridCell3D(int cellId, bool xorFlag);
// The node of that id of the 2D grid (grid code 4) or the 3D grid (grid code 7).
void dpHighlightGridNode(int nodeId, int gridCode, bool xorFlag);
