#pragma once
// Grid -> 2D Grid: a 2D grid over the plan of the 3D grid (same i and j directions, edges along
// them, origin and rotation) at an elevation the user gives. A 2D cell is inactive when no 3D cell
// of its column is active and hidden when none is visible.

// The command: checks, questions, then the build. True when a 2D grid was built.
bool fdi3DGridTo2DGrid();
// Builds the 2D grid from the 3D grid's plan at the 2D grid's present elevation; the 2D grid must
// be empty. Always true.
bool fdiBuild2DGridFrom3DGrid();
