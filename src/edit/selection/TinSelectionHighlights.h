#pragma once
// The TIN module's part of the selection drawing: selected vertices (in the point size of the current
// module), triangles and vertex strings, and the size of TIN vertex points.
struct vertexrec;

// A selected TIN vertex's highlight: a point of twice the current module's point size.
void seHighlightSelectedVertex(const vertexrec& vertex, bool xorFlag);

// Installs the drawing of the TIN selections into the selection drawing; start-up calls it.
void seInstallTinSelectionHighlights();
