#pragma once
// What lies under the cursor in the main graphics window, for the status bar: the world coordinates
// the view knows, and over an object of the current module its height, value and id.

struct CursorInfo {
  bool hasX = false, hasY = false, hasZ = false, hasF = false;
  bool hasI = false, hasJ = false, hasK = false, hasId = false;
  double x = 0, y = 0, z = 0, f = 0;
  int i = 0, j = 0, k = 0, id = 0;
};

// Fills info for the window point (cleared first). The view decides the known coordinates: front
// X and Z, side Y and Z, plan X and Y. In plan view over a triangle of the active TIN (shown, TIN
// module) Z is the triangle's plane there and F the active dataset interpolated linearly in it; over
// a 2D mesh element (2D Mesh module) its id, and Z and F from its elevation and data planes; over a
// shown cell of a 2D grid in the view's plane (plan, front or side) its id, I and J, the coordinate
// across the grid from the cell's elevation plane and F from its data plane; over the 3D grid the top
// cell of the column under the cursor, its id, I, J, K and its top as Z. Outside plan view the 2D
// mesh names its one selected node, else its one selected element; in a general view the 2D grid
// its first selected node or cell; the 3D grid its cell under the cursor, in a general view the node
// under it when the grid is mesh-centred. In ortho mode a front or side view takes X and Y from the
// point picked on the slice (none for a turned grid where nothing is picked), and a general view X,
// Y and Z where the cursor's ray meets the slice's plane. In every view the 3D mesh names its first
// selected boundary node, else its one selected element, else its one selected node. A general view
// knows no coordinate of its own.
// The same point twice in a row leaves info cleared.
void ewGetCursorInfo(bool search, CursorInfo& info, int x, int y);

// Empties the record the readout is assembled in.
void edClearCursorReadout(CursorInfo& info);
