#pragma once
// Layer contours of a mesh-centred 3D grid: the values live at the nodes, so every quad of four
// neighbouring nodes of a node plane is cut into four triangles about its centre and contoured.
// The node planes are those of the ortho slice (layer, column or row) or, in the general view,
// every node layer, the farthest from the viewer first.

// While a colour fill is prepared the triangles are filled at once, otherwise their segments go to
// the grid's contour list. A quad is left out unless a cell around each of its four nodes is
// active. Escape is polled once per plane: the plane under way is finished, *abort is set and no
// further plane is begun; an abort already set traces nothing. Returns true.
bool gdiTraceMeshCenteredLayerContours(unsigned char* abort);
