/*
 * Places a raster layer in the world, draws it and writes it out. SetRegistration turns
 * registration points into control points for the raster library, hands scaled copies to the
 * pyramid levels and ends by updating the pixel size. Draw compares that size with the output
 * pixel to choose between the image and a level, while RenderToDIB chooses by pixel height. An
 * image owns its layer handle and closes it when another takes its place.
 */
#include "gis/images/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Messages.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "gis/images/ImageFileTypes.h"
#include "gis/images/WorldFiles.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/WorldImages.h"

namespace {

GMControlPoint controlPoint(const imageregpoint& p) {
  return {static_cast<double>(p.column), static_cast<double>(p.row), p.x, p.y};
}

}  // namespace

EImage::EImage(const std::string& name) : name(name) {}

// The member initialisers have already run, so layer is 0 and the assignment finds nothing to
// close.
EImage::EImage(const EImage& other) { *this = other; }

EImage& EImage::operator=(const EImage& other) {
  if (&other == this) return *this;
  // Shared before SetLayer closes this image's own layer, because both images may already hold the
  // same handle.
  GM_ShareLayer(other.layer);
  SetLayer(other.layer);
  name = other.name;
  id = other.id;
  path = other.path;
  registration = other.registration;
  cropCollar = other.cropCollar;
  usePyramids = other.usePyramids;
  return *this;
}

// Takes over the handle; 0 leaves the image without a layer.
void EImage::SetLayer(GMLayerHandle handle) {
  if (layer) GM_CloseLayer(layer);
  layer = handle;
}

bool EImage::GetPixelDimensions(int& width, int& height) const {
  // Zeros go in first so that a caller that ignores the result, as SetRegistration does, works
  // with 0 x 0.
  width = height = 0;
  const GMLayerInfo* info = GM_GetLayerInfo(layer);
  if (!info) return false;
  width = info->pixelWidth, height = info->pixelHeight;
  return true;
}

bool EImage::GetBounds(double& lowerLeftX, double& lowerLeftY, double& upperRightX, double& upperRightY) const {
  const GMLayerInfo* info = GM_GetLayerInfo(layer);
  if (!info) return false;
  lowerLeftX = info->bounds.minX, lowerLeftY = info->bounds.minY;
  upperRightX = info->bounds.maxX, upperRightY = info->bounds.maxY;
  return true;
}

void EImage::SetRegistration(const EImageRegistration& given) {
  registration = given;
  // Mode 0 is stored and nothing else: the layer, the levels and pixelSize stay as they are.
  if (registration.pointMode == 0) return;
  int width = 0, height = 0;
  GetPixelDimensions(width, height);
  const GMLayerInfo* info = GM_GetLayerInfo(layer);
  // Held by value because the "sid" branch closes the layer before it needs the projection.
  const GMProjection projection = info ? info->projection : GMProjection{};
  int result = 0;
  if (registration.pointMode == 1) {
    // Two points at one pixel position place nothing: a placement error rather than a division by 0.
    if (imThirdRegistrationPoint(registration, width, height, registration.points[2]))
      registration.pointMode = 2;
    else
      result = GM_BAD_POINTS;
  }
  if (result == 0 && registration.pointMode == 2) {
    const GMControlPoint points[3] = {controlPoint(registration.points[0]), controlPoint(registration.points[1]),
                                      controlPoint(registration.points[2])};
    if (imPathEndsWith(path, "sid")) {
      // These files are loaded again with the control points instead of being repositioned. The
      // old layer is closed first, so a load that sets no handle leaves the image with layer 0.
      SetLayer(0);
      GMLayerHandle reloaded = 0;
      result = GM_LoadRectifiedLayer(path, reloaded, 1, points, 3, projection);
      layer = reloaded;
    } else {
      result = GM_RepositionLayer(layer, points, 3, projection);
    }
  } else if (result == 0 && registration.pointMode == 3) {
    GMControlPoint points[4];
    for (int i = 0; i < 4; ++i) points[i] = controlPoint(registration.points[i]);
    result = GM_RepositionLayer(layer, points, 4, projection);
  } else if (result == 0) {
    // A mode outside 0 to 3 is reported as error 1.
    result = 1;
  }
  if (result != 0) {
    utMessage(MSG_WARNING, "Error " + std::to_string(result) + " setting registration for image");
    if (result == GM_BAD_POINTS) pixelSize = 0.0;
    return;
  }
  // A level shows the same ground with fewer pixels, so only the pixel positions are scaled and
  // the world positions stay. With 4000 columns in the image and 1000 in the level, column 2000
  // becomes 500. Multiplying as double avoids integer overflow, and the cast drops the fraction.
  for (const auto& level : pyramids) {
    int levelWidth = 0, levelHeight = 0;
    level->GetPixelDimensions(levelWidth, levelHeight);
    EImageRegistration scaled = registration;
    for (imageregpoint& p : scaled.points) {
      if (width > 0) p.column = static_cast<int>(static_cast<double>(p.column) * levelWidth / width);
      if (height > 0) p.row = static_cast<int>(static_cast<double>(p.row) * levelHeight / height);
    }
    level->SetRegistration(scaled);
  }
  ComputePixelSize();
}

void EImage::ComputePixelSize() {
  imPixelMap map;
  const bool mapped = (registration.pointMode == 1 && imTwoPointMap(registration, map)) ||
                      ((registration.pointMode == 2 || registration.pointMode == 3) && imThreePointMap(registration, map));
  pixelSize = mapped ? map.perColumnX : 0.0;
  if (std::fabs(pixelSize) < 1e-6) pixelSize = 0.0;
}

bool EImage::Draw() {
  if (usePyramids && !pyramids.empty()) {
    const double outputPixel = maGetPixelSize() / drGetOutputScaleX();
    if (outputPixel >= pixelSize) {
      // Takes the level before the first one that is coarser than the output pixel, or the last
      // when none is. With level pixel sizes 2, 4 and 8, an output pixel of 5 picks the 4, and one
      // of 20 picks the 8. Starting at 1 keeps i - 1 valid, so the first level is the finest
      // choice.
      std::size_t chosen = pyramids.size() - 1;
      for (std::size_t i = 1; i < pyramids.size(); ++i)
        if (pyramids[i]->pixelSize > outputPixel) {
          chosen = i - 1;
          break;
        }
      return pyramids[chosen]->Draw();
    }
  }
  GMRectangle visible;
  if (!maGetVisibleRect(visible.minX, visible.minY, visible.maxX, visible.maxY)) return false;
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  GMBitmap pixels;
  GM_DrawLayer(pixels, layer, visible, 0, 0, width, height);
  drImageOverWorldRect(visible.minX, visible.minY, visible.maxX, visible.maxY, 0.0, pixels.width, pixels.height,
                       pixels.rgba);
  return true;
}

unsigned char* EImage::RenderToDIB(double minX, double minY, double maxX, double maxY, int width, int height) {
  dib.clear();
  dibBits = nullptr;
  // The candidate nearest 1024 pixels high, the image first; a later one only when strictly nearer.
  GMLayerHandle chosen = layer;
  // -1 means nothing considered yet, as a distance cannot be negative. Heights of 4000, 2000, 1000
  // and 500 give distances 2976, 976, 24 and 524, so the third is drawn.
  int best = -1;
  auto consider = [&](const EImage& candidate) {
    int w = 0, h = 0;
    candidate.GetPixelDimensions(w, h);
    const int distance = std::abs(h - 1024);
    if (best < 0 || distance < best) best = distance, chosen = candidate.layer;
  };
  consider(*this);
  for (const auto& level : pyramids) consider(*level);
  GMBitmap pixels;
  GM_DrawLayer(pixels, chosen, {minX, minY, maxX, maxY}, 0, 0, width, height);
  const int w = std::max(0, width), h = std::max(0, height);
  // Rounds the row up to a multiple of four bytes: 5 pixels take 15 bytes and get a stride of 16.
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
  dib.assign(stride * static_cast<std::size_t>(h), 0);
  // Bounded by the requested size and by the size the library delivered; pixels beyond the
  // delivered ones stay 0.
  for (int row = 0; row < h && row < pixels.height; ++row)
    for (int column = 0; column < w && column < pixels.width; ++column) {
      const unsigned char* in = &pixels.rgba[(static_cast<std::size_t>(row) * pixels.width + column) * 4];
      // The top source row lands in the last bitmap row. Red and blue change places and the fourth
      // source byte is dropped.
      unsigned char* out = &dib[static_cast<std::size_t>(h - 1 - row) * stride + static_cast<std::size_t>(column) * 3];
      out[0] = in[2], out[1] = in[1], out[2] = in[0];
    }
  // Points into dib, so it holds only until dib is next changed, for instance by another render.
  dibBits = dib.empty() ? nullptr : dib.data();
  return dibBits;
}

bool EImage::ExportRaster(const std::string& file, bool tiff, int sizeFactor) {
  const GMLayerInfo* info = GM_GetLayerInfo(layer);
  if (!info) return false;
  // The factor applies to each side, so 2 gives four times the pixels.
  return GM_ExportRaster(file, tiff ? 0 : 1, layer, nullptr, info->pixelWidth * sizeFactor,
                         info->pixelHeight * sizeFactor, 0) == GM_OK;
}

bool EImage::WriteWorldFile(const std::string& file, double scale) const {
  int width = 0, height = 0;
  // The dimensions only prove that layer information exists; the world file itself comes from the
  // registration and the scale.
  if (!GetPixelDimensions(width, height)) return false;
  return WriteWorldFileFromRegistration(file, width, height, registration, scale);
}

bool EImage::WriteWorldFileFromRegistration(const std::string& file, int, int, const EImageRegistration& registration,
                                            double scale) {
  return imWriteWorldFile(file, imWorldFileFromRegistration(registration, scale));
}
