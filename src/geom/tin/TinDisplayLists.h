#pragma once
// The display lists of each TIN, built by the display's common builder pattern: one list per kind of
// drawing ("TIN_%s_tri", ...), named with the TIN's GUID so that TINs of one name never share a
// list, and written while recording for CAD to a layer named with the TIN's name.
#include <vector>

#include "display/DisplayListBuild.h"
#include "wingui/draw/Colors.h"

struct tinrec;
struct tintrianglerec;
struct contourlistrec;

// The material list's colour and fill pattern of a material; false when it has no such material.
using TinMaterialLookup = bool (*)(int materialId, drColor* color, int* fillPattern);
// Installed by the material list; until then the edges and faces take the "Triangle" colour.
void tnSetMaterialLookup(TinMaterialLookup lookup);
// The colour of the TIN's material (the "Triangle" colour until the material list is installed).
drColor tnGetTinMaterialColor(const tinrec& tin);
// The colour and line style of the TIN's triangle edges: the "Triangle" colour when so chosen or under
// colour-filled contours, the material's otherwise (its contrasting colour over drawn faces).
void tnSetTinEdgeAttributes(const tinrec& tin);
// The triangle's vertex values into the colour fill being made (fill pass), else its contour segments
// into the list.
void cnContourTinTriangle(contourlistrec* lines, const tintrianglerec& triangle, bool fillPass);
// One colour-fill pass over the triangles with contour slot 0, the drawing layer's texture, blending and
// ramp put back afterwards. With pollEscape, true when Escape stopped it.
bool tnFillTinTriangles(const std::vector<const tintrianglerec*>& triangles, bool pollEscape);

// The TIN's opaque lists in drawing order: faces, triangles, vertices, contour lines, boundary,
// circumcircles, Thiessen polygons, vector arrows, vertex numbers, scalar values. Throws DispException
// "Escape".
void tnDisplayTinLists(tinrec& tin, unsigned char force);
// Rebuilds the TIN's vertex elevation dataset when its vertices changed since it was made.
void tnRefreshVertexElevation(tinrec& tin);
// Every TIN's opaque lists, after bringing stale elevation datasets up to date.
void dpDisplayTins(unsigned char force);
// The TIN's texture-map list in the common pattern, shown only while an image is loaded; its texture
// is drawn only on the active TIN.
dpListBuild tnTextureMapListBuild(tinrec& tin);
// The TIN's lists that may be drawn translucent, after every opaque list of the scene: its texture
// map, then its filled contours.
void tnDisplayTinTranslucentLists(tinrec& tin, unsigned char force);
// The translucent lists of every TIN with vertices.
void dpDisplayTranslucentTins(unsigned char force);
// The contour lines of the TIN's scalar values with contour-option slot 0: the segments are made
// once and cached with the TIN until its data changes. True when stopped for Escape (the half-made
// cache is dropped).
bool tnDrawTinContourLines(tinrec& tin);
// The contour lines last drawn on the TIN; null when it has none.
contourlistrec* tnGetTinContourList(tinrec& tin);
// The TIN lists in the draw routine's TIN step and the default options (both once), the lists'
// release when a TIN's data is freed, the TINs' contour data, and the freeing and rebuild marks of
// their contours and labels when the contour or label options change.
void tnInstallTinDisplay();
