#pragma once
// The display lists of each TIN, built by the display's common builder pattern: one list per kind of
// drawing ("TIN_%s_tri", ...), named with the TIN's GUID so that TINs of one name never share a
// list, and written while recording for CAD to a layer named with the TIN's name.
#include "wingui/draw/Colors.h"

struct tinrec;

// The material list's colour and fill pattern of a material; false when it has no such material.
using TinMaterialLookup = bool (*)(int materialId, drColor* color, int* fillPattern);
// Installed by the material list; until then the edges and faces take the "Triangle" colour.
void tnSetMaterialLookup(TinMaterialLookup lookup);

// The TIN's lists in drawing order: faces, triangles, vertices, filled contours, contour lines,
// vector arrows, boundary, circumcircles, Thiessen polygons, vertex numbers, scalar values. Throws DispException
// "Escape".
void tnDisplayTinLists(tinrec& tin, unsigned char force);
// Every TIN's lists, after bringing stale elevation datasets up to date.
void dpDisplayTins(unsigned char force);
// The contour lines of the TIN's scalar values with contour-option slot 0: the segments are made
// once and cached with the TIN until its data changes. True when stopped for Escape (the half-made
// cache is dropped).
bool tnDrawTinContourLines(tinrec& tin);
// The TIN lists in the draw routine's TIN step and the default options (both once), the lists'
// release when a TIN's data is freed, the TINs' contour data, and the freeing and rebuild marks of
// their contours and labels when the contour or label options change.
void tnInstallTinDisplay();
