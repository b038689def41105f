#pragma once
// The 3D grid's labels: cell numbers, node numbers, index labels and node markers. In the general
// view only the cells and nodes on the drawn surface (the zone lists) are labelled, each once; in
// ortho mode those of the shown slice. Each runs inside its display list, which applies the label
// attribute's colour first; the text takes the attribute's font.

// "%d" with the cell's number at its centroid.
void gdDisplayAll3DCellNumbers();
// "%d" with the node's id at the node.
void gdDisplayAll3DNodeNumbers();
// The cells' (cell-centred grid) or the nodes' indices "(i,j,k)".
void gdDisplayAll3DOrientationIndices();
void gdiDisplayAllCellCentered3DOrientationIndices();
void gdiDisplayAllMeshCentered3DOrientationIndices();
// A point marker at every node, in the style of the "Node" attribute; none from inactive cells.
void gdDisplayAllMeshCentered3DCellNodes();
// Nothing while the display values are empty; else they are made current for the layer-contour
// source and each active shown cell (cell-centred grid) or node (its current scalar) gets its value
// in the "Scalar Value" number format. The general view writes every one, not only the surface's.
void gdDisplayAll3DScalarValues();
