#pragma once
// What every edit of a grid's geometry ends with: nodes placed from true layers (3D), the boundary
// lists, displays, model symbols, MODFLOW arrays and contour data marked stale, the node elevation
// dataset rebuilt from the nodes (the 2D grid's from their z), the active dataset applied again and
// a redraw asked for.
void geFinishGridGeometryEdit(bool is2D);
