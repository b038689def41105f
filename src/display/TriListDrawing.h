#pragma once
// Drawing a whole triangle list into the display list being compiled: shaded in the current colour,
// with per-corner normals when the list has them and per-point values (which the colour ramp turns
// into colour) when it has those; or with the draped image laid on it as a texture.
#include <vector>

#include "gis/images/ImageTextures.h"

struct trilistrec;

// Marks each triangle front-facing or not by the sign of its face normal's z once magnified as the
// view magnifies z and turned by the view rotation.
void dpiMarkFrontFacing(trilistrec& list);

// A smoothing angle above 1e-6 degrees makes the list's averaged normals first (once; they are kept
// in the list) and marks the triangles' facing. False for a null or empty list (nothing drawn), else
// true. While a colour fill is prepared, triangles with point values go into it instead of being drawn.
// Throws DispException "Escape" after the triangle during which Escape was found down.
bool dpDisplayTrilist(trilistrec* list, double smoothingAngle);

// Makes the surface's textures over the x-y box of the lists' points (txPrepareSurfaceTextures) before
// the list that drapes them records; true when they were made now. Lists without points add nothing.
bool dpPrepareTrilistTextures(TextureSurface surface, const std::vector<trilistrec*>& lists);
// The lists' triangles with the surface's texture of the draped image, translucent by the image
// transparency, with each list's normals (made first, once, when it has none). Nothing for lists
// without triangles or without an image. Throws DispException "Escape" when Escape is found down while
// the triangles are gathered.
void dpDrapeTrilists(TextureSurface surface, const std::vector<trilistrec*>& lists);
