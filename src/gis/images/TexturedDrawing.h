#pragma once
// Polygons drawn with an image laid on them as a texture of imageTextures: the surfaces' displays
// pass their polygons, the world rectangle they cover and the image to lay on them.
#include "base/geom/Point3d.h"
#include "gis/images/ImageTextures.h"

// The vertices of all polygons one after another, normals (may be null) parallel to them, and each
// polygon's vertex count. The image id of the image to lay (0: every image, each its own texture;
// -1 with a pixel block of the caller's own), with the surface's textures. 1 when there was no texture
// to draw with, else 0.
int txDrawTexturedPolygons(TextureSurface surface, int count, const Point3d* vertices, const Point3d* normals, const int* vertexCounts,
                           double minX, double minY, double maxX, double maxY, int imageId,
                           const unsigned char* pixels);
// Saves the front and back polygon modes into modes and sets the texturing state: filled faces,
// white of the layer's alpha modulated by the texture, one polygon-offset step up.
void txBeginTexturing(int modes[2]);
// Every polygon with the list's first texture, when it is shown.
void txDrawPolygonList(const ETextureList& list, int count, const Point3d* vertices, const Point3d* normals, const int* vertexCounts);
// The polygon of vertices first .. end - 1 with its texture coordinates (u, v pairs, one per vertex of
// the polygon), drawn from the texels inside the texture's one-texel margin.
void txDrawTexturedPolygon(int textureName, const Point3d* normals, const Point3d* vertices, const double* uv,
                           int first, int end, bool sendNormals);
// The texture coordinate sent for u (or v) on a texture of the side: 0 to 1 inside the one-texel margin.
inline double txMarginCoordinate(double u, int side) { return (1.0 + (side - 2) * u) / side; }
