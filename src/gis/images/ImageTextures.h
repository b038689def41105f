#pragma once
// Images laid on surfaces as OpenGL textures: a texture holds its name and the affine map from world
// x, y to texture coordinates u, v; the one list of them, imageTextures, is built when something is
// to be drawn and nothing valid is built, and marked out of date whenever the images or the display
// change.
#include <memory>
#include <vector>

struct Point3d;

class ETexture {
 public:
  // The next serial number as its name until the OpenGL texture is made; shown, corners zero.
  ETexture();

  // Stores the corners (x, y pairs, lower-left, lower-right, upper-right, upper-left) and the map.
  void SetTextureBounds(const double worldCorners[4][2], const double textureCorners[4][2]);
  // The map through the first three corner pairs; a texture whose four world x are all 0 keeps its map,
  // and corners on one line give the identity's rows as their inverse.
  void ComputeTransform();
  void Apply(double x, double y, double& u, double& v) const {
    u = uFromX * x + uFromY * y + uOffset;
    v = vFromX * x + vFromY * y + vOffset;
  }

  int textureName;
  bool shown = true;
  double uFromX = 0.0, uFromY = 0.0, vFromX = 0.0, vFromY = 0.0, uOffset = 0.0, vOffset = 0.0;
  double worldCorners[4][2] = {};
  double textureCorners[4][2] = {};
};

class ETextureList {
 public:
  ETextureList() = default;
  ~ETextureList() { Clear(); }
  ETextureList(const ETextureList&) = delete;
  ETextureList& operator=(const ETextureList&) = delete;

  // A null texture is ignored.
  void Add(std::unique_ptr<ETexture> texture);
  // Frees every texture and its OpenGL name; not built afterwards.
  void Clear();
  // Unless built: one texture of the image id (0: one per image, ids 1, 2, ...) over the rectangle
  // made square, rendered from the image (or taken from the pixel block, size x size BGR bytes).
  void Build(double minX, double minY, double maxX, double maxY, int imageId, const unsigned char* pixels);
  // Draws the polygons (vertex counts one per polygon, normals may be null) with the first texture,
  // building the list first; 1 when there was no texture to draw with, else 0.
  int DrawPolygons(int count, const Point3d* vertices, const Point3d* normals, const int* vertexCounts, double minX,
                   double minY, double maxX, double maxY, int imageId, const unsigned char* pixels);

  std::vector<std::unique_ptr<ETexture>> textures;
  int count = 0;
  bool built = false;
};

// The surfaces an image is laid on. Each has textures of its own, made over its own box, so that the
// image is stretched over the surface it is drawn on and not clamped beyond the box of another.
enum class TextureSurface { Tin, Grid2D, Grid3D, Mesh2D, Mesh3D, Count };

// The textures of one surface.
ETextureList& imageTextures(TextureSurface surface);
// The next drawing builds every surface's textures again.
void txInvalidateTextures();
// The image laid on the surfaces: the first of the project's images; 0 without images.
int txDrapedImageId();
// Makes the surface's textures of the draped image over the box unless they are made over it; called before
// the list that draws them records, so that their pixels go to OpenGL once and not into the list.
// True when they were made now: that list is then to be compiled again.
bool txPrepareSurfaceTextures(TextureSurface surface, double minX, double minY, double maxX, double maxY);
// The side of the square textures: the largest the context takes, at most 2048 texels.
int txTextureSide();
