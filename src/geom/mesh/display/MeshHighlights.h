#pragma once
// The highlights of mesh elements, drawn in exclusive-or over the scene (a second drawing takes them
// off): a 2D element's outline two pixels wider than the element edges, a 3D element's faces on the
// surface the viewer sees (no shown element across them) filled.
struct elementrec;
struct Point3d;

void dpHighlightMeshElement2D(const elementrec& element, bool xorFlag);
void dpHighlightMeshElement3D(const elementrec& element, bool xorFlag);
// One face of a 3D element, filled.
void dpHighlightMeshFace(const elementrec& element, int face, bool xorFlag);
// A 1D mesh segment between its two points, in the element line two pixels wider and in the
// background colour; nothing while the element line is off.
void dpHighlight1DElement(const Point3d& first, const Point3d& second, bool xorFlag);
