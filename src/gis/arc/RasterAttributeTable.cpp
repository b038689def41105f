/*
 * Finds the GDAL attribute table behind a layer and copies it into strings. Both public functions
 * go through firstBandTable, whose null result covers a layer of another kind, a missing source, a
 * raster without bands and a band without a table.
 */
#include "gis/arc/RasterAttributeTable.h"

#include <gdal.h>

#include "gis/map/GdalSource.h"
#include "gis/map/RasterLayer.h"

namespace {

GDALRasterAttributeTableH firstBandTable(const aoLayer& layer) {
  const auto* raster = dynamic_cast<const aoRasterLayer*>(&layer);
  if (!raster || !raster->Source()) return nullptr;
  // GDAL numbers bands from 1 and reports an error for one that does not exist, hence the count
  // first.
  GDALRasterBandH band = GDALGetRasterCount(raster->Source()->Handle()) > 0
                             ? GDALGetRasterBand(raster->Source()->Handle(), 1)
                             : nullptr;
  return band ? GDALGetDefaultRAT(band) : nullptr;
}

}  // namespace

bool aoHasRasterAttributeTable(const aoLayer& layer) { return firstBandTable(layer) != nullptr; }

bool aoReadRasterAttributeTable(const aoLayer& layer, aoRasterTable& table) {
  // Cleared first, so a false return leaves no rows of an earlier read.
  table = {};
  GDALRasterAttributeTableH source = firstBandTable(layer);
  if (!source) return false;
  const int columns = GDALRATGetColumnCount(source), rows = GDALRATGetRowCount(source);
  for (int c = 0; c < columns; ++c) table.fields.emplace_back(GDALRATGetNameOfCol(source, c));
  table.rows.resize(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const GDALRATFieldType type = GDALRATGetTypeOfCol(source, c);
      const bool printable = type == GFT_Integer || type == GFT_Real || type == GFT_String;
      table.rows[r].emplace_back(printable ? GDALRATGetValueAsString(source, r, c) : kRasterValueUnknown);
    }
  return true;
}
