/*
 * Draws the first band of a raster as flat grey cells at z 0. GetExtent gives the world box, and
 * Cells reads a reduced grid once and keeps it, scaled to 0 to 1 with -1 for empty cells. Draw
 * spreads that grid evenly over the box, so its cost depends on the reduced grid and not on the
 * raster's full size.
 */
#include "gis/map/RasterLayer.h"

#include <gdal.h>

#include <algorithm>
#include <cmath>

#include "gis/map/GdalSource.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives3D.h"

aoRasterLayer::aoRasterLayer(std::shared_ptr<aoGdalSource> source) : m_source(std::move(source)) {}

bool aoRasterLayer::GetExtent(aoEnvelope& extent) const {
  GDALDatasetH data = m_source->Handle();
  double t[6];
  if (GDALGetGeoTransform(data, t) != CE_None) return false;
  const double w = GDALGetRasterXSize(data), h = GDALGetRasterYSize(data);
  // All four corners are worked out because rotation terms or a negative cell height change which
  // is the extreme. With t = {100, 10, 0, 500, 0, -10} and 20 by 30 cells, x runs from 100 to 300
  // and y from 200 to 500.
  const double xs[4] = {t[0], t[0] + w * t[1], t[0] + h * t[2], t[0] + w * t[1] + h * t[2]};
  const double ys[4] = {t[3], t[3] + w * t[4], t[3] + h * t[5], t[3] + w * t[4] + h * t[5]};
  extent = {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
            *std::max_element(ys, ys + 4)};
  return true;
}

const std::vector<float>& aoRasterLayer::Cells(int& columns, int& rows) const {
  // Zero columns means not read yet. The stored count is at least 1 even when reading fails, so a
  // failed read is kept as all -1 and not tried again.
  if (m_columns == 0) {
    GDALDatasetH data = m_source->Handle();
    GDALRasterBandH band = GDALGetRasterBand(data, 1);
    const int w = GDALGetRasterXSize(data), h = GDALGetRasterYSize(data);
    const int cw = std::max(1, std::min(w, kRasterDrawCells)), ch = std::max(1, std::min(h, kRasterDrawCells));
    std::vector<float> cells(static_cast<std::size_t>(cw) * ch, -1.0f);
    // Asking for the full raster in a smaller buffer makes GDAL do the reduction.
    if (band && GDALRasterIO(band, GF_Read, 0, 0, w, h, cells.data(), cw, ch, GDT_Float32, 0, 0) == CE_None) {
      int hasNoData = 0;
      const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
      float low = INFINITY, high = -INFINITY;
      for (float& v : cells) {
        // The no-data value is narrowed to float, as the cells were, so that the equality can
        // hold.
        if (hasNoData && v == static_cast<float>(noData)) v = NAN;
        if (std::isnan(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
      }
      // With low 10 and high 30, a cell of 15 becomes 0.25. A raster of one value gets 0.5, which
      // avoids dividing by zero.
      for (float& v : cells) v = std::isnan(v) ? -1.0f : (high > low ? (v - low) / (high - low) : 0.5f);
    }
    m_cells = std::move(cells);
    m_columns = cw;
    m_rows = ch;
  }
  columns = m_columns;
  rows = m_rows;
  return m_cells;
}

void aoRasterLayer::Draw() const {
  aoEnvelope box;
  if (!GetExtent(box)) return;
  int columns = 0, rows = 0;
  const std::vector<float>& cells = Cells(columns, rows);
  double t[6];
  GDALGetGeoTransform(m_source->Handle(), t);
  // Rows run from the top of the raster when its cell height is negative, as in north-up data.
  const bool topDown = t[5] < 0.0;
  const double dx = (box.xmax - box.xmin) / columns, dy = (box.ymax - box.ymin) / rows;
  drColor saved;
  drGetColor(&saved);
  // A transparency of 30 percent switches blending on with 0.7; 0 percent leaves it off.
  drSetTransparency(GetTransparency() > 0 ? 1 : 0, 1.0 - GetTransparency() / 100.0);
  for (int r = 0; r < rows; ++r) {
    // The lower edge of the row: with ymax 500 and dy 10, row 0 of a top-down raster covers 490 to
    // 500.
    const double y0 = topDown ? box.ymax - (r + 1) * dy : box.ymin + r * dy;
    for (int c = 0; c < columns; ++c) {
      const float v = cells[static_cast<std::size_t>(r) * columns + c];
      if (v < 0.0f) continue;
      drColor grey;
      // The multiplication repeats one byte in all three channels: 0.5 rounds to 128, giving
      // 0x808080.
      drSetColorFromRGB(&grey, 0x010101u * static_cast<std::uint32_t>(std::lround(v * 255.0f)));
      const double x0 = box.xmin + c * dx;
      const Point3d corners[4] = {{x0, y0, 0.0}, {x0 + dx, y0, 0.0}, {x0 + dx, y0 + dy, 0.0}, {x0, y0 + dy, 0.0}};
      drPolygon3D(4, corners, nullptr, 1, &grey, 0, 1);
    }
  }
  // Blending is switched off rather than restored, while the colour returns to what it was before
  // the draw.
  drSetTransparency(0, 0.0);
  drSetColor(saved);
}

std::string aoRasterLayer::GetSource() const { return m_source->Path(); }

std::string aoRasterLayer::GetSpatialReference() const {
  const char* wkt = GDALGetProjectionRef(m_source->Handle());
  // An empty text counts as an unknown reference, for which aoPointXYZ leaves coordinates
  // unprojected.
  return wkt ? wkt : "";
}
