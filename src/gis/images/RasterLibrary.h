#pragma once
// The raster library the images are read, placed, drawn and written through: layers over GDAL, each
// placed in world coordinates by an affine map of its pixel positions, pixel position (c, r) being the
// centre of pixel (c, r) as world files have it. Layers are counted: a layer shared by several images
// closes with the last of them.
#include <cstdint>
#include <string>
#include <vector>

using GMLayerHandle = std::uint32_t;  // 0: none

struct GMControlPoint {
  double pixelX = 0.0, pixelY = 0.0, groundX = 0.0, groundY = 0.0;
};

// Projection system, datum and unit codes; the images are drawn in the project's own coordinates, so
// the record is carried, never used to reproject.
struct GMProjection {
  std::int16_t system = 1, datum = 14, unit = 2;
  std::int32_t word1 = 0, word2 = 0;
};

struct GMRectangle {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

struct GMLayerInfo {
  GMRectangle bounds;  // of the image's outer edges
  std::int32_t pixelWidth = 0, pixelHeight = 0;
  GMProjection projection;
  const GMControlPoint* controlPoints = nullptr;  // four: the corner pixel positions and their places
};

// Pixels drawn into memory, rows from the top, four bytes a pixel (red, green, blue, alpha): alpha 0
// where no image lies.
struct GMBitmap {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

enum GMResult { GM_OK = 0, GM_CANNOT_OPEN = 1, GM_CANNOT_PLACE = 2, GM_BAD_POINTS = 3, GM_NO_LAYER = 4 };

// Opens an image that places itself (its georeferencing); a file that opens but is not placed gives
// GM_CANNOT_PLACE and no layer.
int GM_LoadLayer(const std::string& path, GMLayerHandle& handle, int flags);
// Opens an image placed by the control points (two: rotation and scale; three or four: affine).
int GM_LoadRectifiedLayer(const std::string& path, GMLayerHandle& handle, int flags, const GMControlPoint* points,
                          int count, const GMProjection& projection);
int GM_RepositionLayer(GMLayerHandle handle, const GMControlPoint* points, int count, const GMProjection& projection);
// Null for no such layer.
const GMLayerInfo* GM_GetLayerInfo(GMLayerHandle handle);
// Draws the world rectangle stretched over the target's pixels (x, y) to (x + width, y + height),
// sizing the target to that when it is smaller.
int GM_DrawLayer(GMBitmap& target, GMLayerHandle handle, const GMRectangle& world, int x, int y, int width, int height);
// Writes the world rectangle (null: the whole layer) at the pixel size as JPEG (format 1) or TIFF (0).
int GM_ExportRaster(const std::string& path, int format, GMLayerHandle handle, const GMRectangle* world, int width,
                    int height, int flags);
// Writes the bitmap as a JPEG file.
int GM_ExportRasterFromBitmap(const std::string& path, const GMBitmap& bitmap);
// With the collar cropped only the part inside the neatline the file gives is drawn; a file without
// one is drawn whole.
int GM_CropLayerCollar(GMLayerHandle handle, bool on);
// One more owner of the layer.
void GM_ShareLayer(GMLayerHandle handle);
// The owner lets go; the layer closes with its last owner.
void GM_CloseLayer(GMLayerHandle handle);
// Open layers, for the tests of their owners. Makes the library's state, which lasts until exit.
int GM_OpenLayerCount();
