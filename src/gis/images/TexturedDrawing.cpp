/*
 * Lays an image texture on world polygons. The surface's texture list builds its textures on first
 * need, sets the drawing state, passes the polygons on and puts the state back. Texture
 * coordinates are worked out per vertex from world x and y, then squeezed inside the texture's
 * margin just before drawing.
 */
#include "gis/images/TexturedDrawing.h"

#include <vector>

#include "gis/images/ImageTextures.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Textures.h"

namespace {

// Taken by the first textured polygon and kept for the run, as the textures are made at that side.
int cachedTextureSide() {
  static const int side = txTextureSide();
  return side;
}

}  // namespace

int txDrawTexturedPolygons(TextureSurface surface, int count, const Point3d* vertices, const Point3d* normals,
                           const int* vertexCounts, double minX, double minY, double maxX, double maxY, int imageId,
                           const unsigned char* pixels) {
  return imageTextures(surface).DrawPolygons(count, vertices, normals, vertexCounts, minX, minY, maxX, maxY, imageId,
                                             pixels);
}

int ETextureList::DrawPolygons(int polygons, const Point3d* vertices, const Point3d* normals, const int* vertexCounts,
                               double minX, double minY, double maxX, double maxY, int imageId,
                               const unsigned char* pixels) {
  // Once built is set, the rectangle, image id and pixels passed in are not looked at.
  if (!built) Build(minX, minY, maxX, maxY, imageId, pixels);
  // count is the list's number of textures, not of polygons. Returning here comes before any
  // drawing state is changed, so nothing has to be restored.
  if (count == 0) return 1;
  int modes[2];
  txBeginTexturing(modes);
  drColor saved;
  drGetColor(&saved);
  txDrawPolygonList(*this, polygons, vertices, normals, vertexCounts);
  drEndImageTexturing(modes);
  drIncrementPolygonOffset(0);
  drSetColor(saved);
  return 0;
}

// The caller must keep modes and afterwards call drEndImageTexturing with it and
// drIncrementPolygonOffset(0), as DrawPolygons does.
void txBeginTexturing(int modes[2]) {
  drIncrementPolygonOffset(1);
  drBeginImageTexturing(modes);
}

void txDrawPolygonList(const ETextureList& list, int count, const Point3d* vertices, const Point3d* normals,
                       const int* vertexCounts) {
  if (list.count == 0) return;
  const ETexture& texture = *list.textures.front();
  std::vector<double> uv;
  int first = 0;
  for (int polygon = 0; polygon < count; ++polygon) {
    // vertexCounts holds lengths, not positions: counts 4 and 3 give the ranges 0 to 3 and 4 to 6.
    const int end = first + vertexCounts[polygon];
    if (end > first && texture.shown) {
      uv.resize(2 * static_cast<std::size_t>(end - first));
      for (int v = first; v < end; ++v) texture.Apply(vertices[v].x, vertices[v].y, uv[2 * (v - first)], uv[2 * (v - first) + 1]);
      txDrawTexturedPolygon(texture.textureName, normals, vertices, uv.data(), first, end, true);
    }
    // Advances for skipped polygons too, or the later ones would start at the wrong vertex.
    first = end;
  }
}

void txDrawTexturedPolygon(int textureName, const Point3d* normals, const Point3d* vertices, const double* uv,
                           int first, int end, bool sendNormals) {
  const int side = cachedTextureSide();
  std::vector<double> coordinates(2 * static_cast<std::size_t>(end - first));
  // On a side of 256, u = 0 becomes 1/256 and u = 1 becomes 255/256, so the margin texels stay
  // outside the drawn part.
  for (std::size_t i = 0; i < coordinates.size(); ++i) coordinates[i] = txMarginCoordinate(uv[i], side);
  // Vertices and normals are indexed over the whole list and need the offset first; the
  // coordinates belong to this polygon alone and start at 0.
  drTexturedPolygonOf(static_cast<unsigned>(textureName), end - first, vertices + first,
                      sendNormals && normals ? normals + first : nullptr, coordinates.data());
}
