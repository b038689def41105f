/*
 * Keeps a table of open GDAL datasets under numeric handles and reads, draws and writes their
 * pixels. A load works out an affine map from pixel positions to world coordinates, from the file
 * itself or from control points, and enter stores it with its inverse. Drawing goes the other way,
 * taking target pixels back through the inverse to source pixels. Export draws into a bitmap first
 * and hands that to GDAL. The table is shared and unlocked, so calls on it must not run at the
 * same time, and a handle is of use only between its load and its last close.
 */
#include "gis/images/RasterLibrary.h"

#include <cpl_error.h>
#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

#include "gis/images/RegistrationMaps.h"

namespace {

struct Layer {
  GDALDatasetH dataset = nullptr;
  int width = 0, height = 0;
  imPixelMap map, inverse;  // pixel position to world, and back
  GMControlPoint corners[4];
  GMLayerInfo info;
  int owners = 1;
  bool cropped = false;
  bool hasNeatline = false;
  GMRectangle neatline;
};

// A map keeps its elements in place when others are added or removed, so Layer pointers and the
// GMLayerInfo given out stay valid until that layer is erased.
std::map<GMLayerHandle, Layer>& layers() {
  static std::map<GMLayerHandle, Layer> open;
  return open;
}

GMLayerHandle nextHandle() {
  static GMLayerHandle last = 0;
  // Skips 0 when the counter wraps, since 0 stands for no layer.
  if (++last == 0) ++last;
  return last;
}

Layer* find(GMLayerHandle handle) {
  auto at = layers().find(handle);
  return at == layers().end() ? nullptr : &at->second;
}

// Opens quietly: a file GDAL cannot read is an answer, not a console message.
GDALDatasetH openDataset(const std::string& path) {
  static std::once_flag registered;
  std::call_once(registered, [] { GDALAllRegister(); });
  CPLPushErrorHandler(CPLQuietErrorHandler);
  GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
  CPLPopErrorHandler();
  if (dataset && (GDALGetRasterXSize(dataset) < 1 || GDALGetRasterYSize(dataset) < 1 || GDALGetRasterCount(dataset) < 1)) {
    GDALClose(dataset);
    return nullptr;
  }
  return dataset;
}

// Stores the map and what follows from it: the inverse, the corner control points and the bounds.
bool place(Layer& layer, const imPixelMap& map) {
  imPixelMap inverse;
  // Inverts into a local first, so a map without an inverse leaves the layer's present placement
  // untouched.
  if (!imInvertPixelMap(map, inverse)) return false;
  layer.map = map, layer.inverse = inverse;
  const double w = layer.width, h = layer.height;
  const double pixels[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  // Starts inside out, so the first corner sets all four sides; every corner is needed because a
  // rotated image may have its extremes at any of them.
  GMRectangle box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (int i = 0; i < 4; ++i) {
    GMControlPoint& c = layer.corners[i];
    c.pixelX = pixels[i][0], c.pixelY = pixels[i][1];
    map.Apply(c.pixelX, c.pixelY, c.groundX, c.groundY);
    // The outer edge of the image lies half a pixel beyond the centres of its edge pixels.
    double x, y;
    map.Apply(pixels[i][0] - 0.5, pixels[i][1] - 0.5, x, y);
    box = {std::min(box.minX, x), std::min(box.minY, y), std::max(box.maxX, x), std::max(box.maxY, y)};
  }
  layer.info.bounds = box;
  layer.info.controlPoints = layer.corners;
  return true;
}

bool fitPoints(const GMControlPoint* points, int count, imPixelMap& map) {
  if (!points || count < 2 || count > 4) return false;
  double pixel[4][2], world[4][2];
  for (int i = 0; i < count; ++i)
    pixel[i][0] = points[i].pixelX, pixel[i][1] = points[i].pixelY, world[i][0] = points[i].groundX,
    world[i][1] = points[i].groundY;
  return imFitPixelMap(pixel, world, count, map);
}

// The placement the file gives: its geotransform, else its ground control points. GDAL's positions
// are those of pixel corners, hence the half pixel.
bool ownPlacement(GDALDatasetH dataset, imPixelMap& map) {
  double t[6];
  // The identity transform is treated as no placement, as GDAL uses it for its default. Otherwise
  // a transform of {1000, 2, 0, 5000, 0, -2} puts the centre of pixel (0, 0) at (1001, 4999). The
  // terms are reordered for the map: origin, then the step per column, then the step per row.
  if (GDALGetGeoTransform(dataset, t) == CE_None && !(t[0] == 0 && t[1] == 1 && t[2] == 0 && t[3] == 0 && t[4] == 0 && t[5] == 1)) {
    map = {t[0] + 0.5 * t[1] + 0.5 * t[2], t[3] + 0.5 * t[4] + 0.5 * t[5], t[1], t[4], t[2], t[5]};
    return true;
  }
  const int count = GDALGetGCPCount(dataset);
  if (count < 3) return false;
  std::vector<double> pixel(2 * static_cast<std::size_t>(count)), world(2 * static_cast<std::size_t>(count));
  const GDAL_GCP* gcps = GDALGetGCPs(dataset);
  for (int i = 0; i < count; ++i) {
    pixel[2 * i] = gcps[i].dfGCPPixel - 0.5, pixel[2 * i + 1] = gcps[i].dfGCPLine - 0.5;
    world[2 * i] = gcps[i].dfGCPX, world[2 * i + 1] = gcps[i].dfGCPY;
  }
  return imFitPixelMap(reinterpret_cast<const double(*)[2]>(pixel.data()),
                       reinterpret_cast<const double(*)[2]>(world.data()), count, map);
}

// The box of the coordinate pairs of a neatline polygon in well-known text.
bool readNeatline(GDALDatasetH dataset, GMRectangle& box) {
  const char* text = GDALGetMetadataItem(dataset, "NEATLINE", nullptr);
  if (!text) return false;
  box = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  std::vector<double> numbers;
  // Takes the numbers strtod finds and steps over other characters one at a time, so POLYGON((0
  // 0,10 0,10 5,0 5)) gives a box of 0 to 10 by 0 to 5.
  for (const char* at = text; *at;) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at) {
      ++at;
      continue;
    }
    numbers.push_back(value);
    at = end;
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    box = {std::min(box.minX, numbers[i]), std::min(box.minY, numbers[i + 1]), std::max(box.maxX, numbers[i]),
           std::max(box.maxY, numbers[i + 1])};
  return box.minX < box.maxX && box.minY < box.maxY;
}

// On success the layer owns the dataset; when 0 is returned it does not, and the caller must close
// it.
GMLayerHandle enter(GDALDatasetH dataset, const imPixelMap& map) {
  Layer layer;
  layer.dataset = dataset;
  layer.width = GDALGetRasterXSize(dataset), layer.height = GDALGetRasterYSize(dataset);
  layer.info.pixelWidth = layer.width, layer.info.pixelHeight = layer.height;
  if (!place(layer, map)) return 0;
  layer.hasNeatline = readNeatline(dataset, layer.neatline);
  const GMLayerHandle handle = nextHandle();
  layers()[handle] = layer;
  // The copied pointer still refers to the corners of the local layer, which ends with this
  // function, so it is aimed at the stored ones.
  layers()[handle].info.controlPoints = layers()[handle].corners;
  return handle;
}

// Reads a window of the image into RGB bytes of the buffer size: the first three bands as colours, a
// single band as grey or through its palette.
bool readWindow(GDALDatasetH dataset, int x0, int y0, int w, int h, int bw, int bh, std::vector<unsigned char>& rgb) {
  rgb.assign(static_cast<std::size_t>(bw) * bh * 3, 0);
  const int bands = GDALGetRasterCount(dataset);
  GDALRasterBandH first = GDALGetRasterBand(dataset, 1);
  // A palette applies only below three bands. Indices are looked up after the read, since they are
  // not brightness values; an index with no entry keeps the black set above.
  GDALColorTableH palette = bands < 3 && GDALGetRasterColorInterpretation(first) == GCI_PaletteIndex
                                ? GDALGetRasterColorTable(first)
                                : nullptr;
  if (palette) {
    std::vector<unsigned char> index(static_cast<std::size_t>(bw) * bh);
    if (GDALRasterIO(first, GF_Read, x0, y0, w, h, index.data(), bw, bh, GDT_Byte, 0, 0) != CE_None) return false;
    for (std::size_t i = 0; i < index.size(); ++i)
      if (const GDALColorEntry* e = GDALGetColorEntry(palette, index[i]))
        rgb[3 * i] = static_cast<unsigned char>(e->c1), rgb[3 * i + 1] = static_cast<unsigned char>(e->c2),
                rgb[3 * i + 2] = static_cast<unsigned char>(e->c3);
    return true;
  }
  int bandMap[3] = {1, 1, 1};
  if (bands >= 3) bandMap[1] = 2, bandMap[2] = 3;
  return GDALDatasetRasterIO(dataset, GF_Read, x0, y0, w, h, rgb.data(), bw, bh, GDT_Byte, 3, bandMap, 3, bw * 3, 1) ==
         CE_None;
}

}  // namespace

int GM_LoadLayer(const std::string& path, GMLayerHandle& handle, int) {
  handle = 0;
  GDALDatasetH dataset = openDataset(path);
  if (!dataset) return GM_CANNOT_OPEN;
  imPixelMap map;
  if (!ownPlacement(dataset, map) || !(handle = enter(dataset, map))) {
    GDALClose(dataset);
    return GM_CANNOT_PLACE;
  }
  return GM_OK;
}

int GM_LoadRectifiedLayer(const std::string& path, GMLayerHandle& handle, int, const GMControlPoint* points, int count,
                          const GMProjection&) {
  handle = 0;
  imPixelMap map;
  // The points are fitted before the file is touched, so bad points are reported even for a path
  // that would not open.
  if (!fitPoints(points, count, map)) return GM_BAD_POINTS;
  GDALDatasetH dataset = openDataset(path);
  if (!dataset) return GM_CANNOT_OPEN;
  if (!(handle = enter(dataset, map))) {
    GDALClose(dataset);
    return GM_BAD_POINTS;
  }
  return GM_OK;
}

int GM_RepositionLayer(GMLayerHandle handle, const GMControlPoint* points, int count, const GMProjection&) {
  Layer* layer = find(handle);
  if (!layer) return GM_NO_LAYER;
  imPixelMap map;
  if (!fitPoints(points, count, map) || !place(*layer, map)) return GM_BAD_POINTS;
  return GM_OK;
}

const GMLayerInfo* GM_GetLayerInfo(GMLayerHandle handle) {
  const Layer* layer = find(handle);
  return layer ? &layer->info : nullptr;
}

int GM_DrawLayer(GMBitmap& target, GMLayerHandle handle, const GMRectangle& world, int x, int y, int width, int height) {
  const Layer* layer = find(handle);
  if (!layer) return GM_NO_LAYER;
  // An empty, reversed or NaN rectangle is not an error; nothing is drawn and the target keeps its
  // size.
  if (width < 1 || height < 1 || !(world.maxX > world.minX) || !(world.maxY > world.minY)) return GM_OK;
  if (target.width < x + width || target.height < y + height) {
    GMBitmap grown;
    grown.width = std::max(target.width, x + width), grown.height = std::max(target.height, y + height);
    grown.rgba.assign(static_cast<std::size_t>(grown.width) * grown.height * 4, 0);
    for (int row = 0; row < target.height; ++row)
      std::copy_n(target.rgba.begin() + static_cast<std::ptrdiff_t>(row) * target.width * 4, target.width * 4,
                  grown.rgba.begin() + static_cast<std::ptrdiff_t>(row) * grown.width * 4);
    target = std::move(grown);
  }
  // The window of the image under the rectangle, read at no more than the target's resolution.
  const double dx = (world.maxX - world.minX) / width, dy = (world.maxY - world.minY) / height;
  // Under an affine map the extremes lie at the corners, so four points bound the part of the
  // image needed even when it is rotated.
  double c0 = HUGE_VAL, c1 = -HUGE_VAL, r0 = HUGE_VAL, r1 = -HUGE_VAL;
  const double xs[2] = {world.minX, world.maxX}, ys[2] = {world.minY, world.maxY};
  for (double wx : xs)
    for (double wy : ys) {
      double c, r;
      layer->inverse.Apply(wx, wy, c, r);
      c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
    }
  // Adding 0.5 and flooring finds the pixel that holds a position, and the far end is one past the
  // last pixel. On an image wide enough, c0 = -3.2 and c1 = 9.4 give columns 0 to 9, with wx1 =
  // 10.
  const int wx0 = static_cast<int>(std::max(0.0, std::floor(c0 + 0.5)));
  const int wy0 = static_cast<int>(std::max(0.0, std::floor(r0 + 0.5)));
  const int wx1 = static_cast<int>(std::min<double>(layer->width, std::floor(c1 + 0.5) + 1));
  const int wy1 = static_cast<int>(std::min<double>(layer->height, std::floor(r1 + 0.5) + 1));
  if (wx1 <= wx0 || wy1 <= wy0) return GM_OK;
  const int ww = wx1 - wx0, wh = wy1 - wy0;
  // A window 4000 pixels wide drawn 500 wide is read into 500 columns, so scaleX is 0.125; an
  // enlarged one is read at its own size, scale 1, and its pixels are repeated below.
  const int bw = std::min(ww, width), bh = std::min(wh, height);
  std::vector<unsigned char> rgb;
  if (!readWindow(layer->dataset, wx0, wy0, ww, wh, bw, bh, rgb)) return GM_CANNOT_OPEN;
  const double scaleX = static_cast<double>(bw) / ww, scaleY = static_cast<double>(bh) / wh;
  const imPixelMap& inv = layer->inverse;
  for (int j = 0; j < height; ++j) {
    const double wy = world.maxY - (j + 0.5) * dy;
    unsigned char* out = target.rgba.data() + (static_cast<std::size_t>(y + j) * target.width + x) * 4;
    for (int i = 0; i < width; ++i, out += 4) {
      const double wx = world.minX + (i + 0.5) * dx;
      // Pixels outside the neatline are left as they are, so what was drawn there earlier still
      // shows.
      if (layer->cropped && layer->hasNeatline &&
          (wx < layer->neatline.minX || wx > layer->neatline.maxX || wy < layer->neatline.minY || wy > layer->neatline.maxY))
        continue;
      double c, r;
      inv.Apply(wx, wy, c, r);
      // Pixel k covers positions k - 0.5 to k + 0.5.
      const double bc = (c + 0.5 - wx0) * scaleX, br = (r + 0.5 - wy0) * scaleY;
      // Also turns away NaN, and keeps the truncated indices inside the buffer. With wx0 = 10 and
      // scaleX = 0.5, c = 12.3 gives bc = 1.4, buffer column 1.
      if (!(bc >= 0.0 && br >= 0.0 && bc < bw && br < bh)) continue;
      const unsigned char* in = rgb.data() + (static_cast<std::size_t>(br) * bw + static_cast<std::size_t>(bc)) * 3;
      out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 255;
    }
  }
  return GM_OK;
}

namespace {

// The bitmap goes through a MEM dataset because GDAL's JPEG driver can only copy an existing
// dataset, not create one to write into. With a pixel spacing of 4 the alpha bytes are stepped
// over, so places where nothing was drawn come out in their stored colour, black in a bitmap
// GM_DrawLayer made.
int writeBitmap(const std::string& path, const char* driverName, const GMBitmap& bitmap, const GMRectangle* world) {
  GDALDriverH memory = GDALGetDriverByName("MEM"), driver = GDALGetDriverByName(driverName);
  if (!memory || !driver || bitmap.width < 1 || bitmap.height < 1) return GM_CANNOT_OPEN;
  GDALDatasetH image = GDALCreate(memory, "", bitmap.width, bitmap.height, 3, GDT_Byte, nullptr);
  if (!image) return GM_CANNOT_OPEN;
  int bandMap[3] = {1, 2, 3};
  CPLErr written = GDALDatasetRasterIO(image, GF_Write, 0, 0, bitmap.width, bitmap.height,
                                       const_cast<unsigned char*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                       GDT_Byte, 3, bandMap, 4, bitmap.width * 4, 1);
  if (world) {
    // A north-up transform from the top left corner: a box 100 wide written 200 pixels wide steps
    // 0.5 per column, and the row step is negative because rows run down.
    double t[6] = {world->minX, (world->maxX - world->minX) / bitmap.width, 0.0,
                   world->maxY, 0.0, -(world->maxY - world->minY) / bitmap.height};
    GDALSetGeoTransform(image, t);
  }
  CPLPushErrorHandler(CPLQuietErrorHandler);
  GDALDatasetH copy = written == CE_None ? GDALCreateCopy(driver, path.c_str(), image, FALSE, nullptr, nullptr, nullptr)
                                         : nullptr;
  CPLPopErrorHandler();
  const bool ok = copy != nullptr;
  if (copy) GDALClose(copy);
  GDALClose(image);
  return ok ? GM_OK : GM_CANNOT_OPEN;
}

}  // namespace

int GM_ExportRaster(const std::string& path, int format, GMLayerHandle handle, const GMRectangle* world, int width,
                    int height, int) {
  const Layer* layer = find(handle);
  if (!layer) return GM_NO_LAYER;
  const GMRectangle box = world ? *world : layer->info.bounds;
  GMBitmap bitmap;
  // A size below 1 draws nothing and leaves the bitmap empty, which writeBitmap then refuses with
  // GM_CANNOT_OPEN.
  const int drawn = GM_DrawLayer(bitmap, handle, box, 0, 0, width, height);
  if (drawn != GM_OK) return drawn;
  return writeBitmap(path, format == 1 ? "JPEG" : "GTiff", bitmap, format == 1 ? nullptr : &box);
}

int GM_ExportRasterFromBitmap(const std::string& path, const GMBitmap& bitmap) {
  return writeBitmap(path, "JPEG", bitmap, nullptr);
}

int GM_CropLayerCollar(GMLayerHandle handle, bool on) {
  Layer* layer = find(handle);
  if (!layer) return GM_NO_LAYER;
  layer->cropped = on;
  return GM_OK;
}

void GM_ShareLayer(GMLayerHandle handle) {
  if (Layer* layer = find(handle)) ++layer->owners;
}

void GM_CloseLayer(GMLayerHandle handle) {
  Layer* layer = find(handle);
  // A layer starts with one owner; after one GM_ShareLayer the first close only lowers the count
  // to 1 and the second closes the dataset. An unknown handle is ignored.
  if (!layer || --layer->owners > 0) return;
  GDALClose(layer->dataset);
  layers().erase(handle);
}

int GM_OpenLayerCount() { return static_cast<int>(layers().size()); }
