/*
 * Opens data sets read-only through GDAL and answers questions about the open handle. Open
 * registers the drivers first, since GDAL cannot recognise a path without them, and the object it
 * returns owns the handle until the destructor closes it.
 */
#include "gis/map/GdalSource.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace {
void registerDrivers() {
  static std::once_flag once;
  std::call_once(once, [] {
    GDALAllRegister();
    // Failures are answered by the map's own messages; GDAL's text would only reach the console.
    CPLSetErrorHandler(CPLQuietErrorHandler);
  });
}
}  // namespace

aoGdalSource::~aoGdalSource() {
  if (m_handle) GDALClose(m_handle);
}

std::shared_ptr<aoGdalSource> aoGdalSource::Open(const std::string& path) {
  registerDrivers();
  GDALDatasetH handle = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr,
                                   nullptr, nullptr);
  if (!handle) return nullptr;
  // The constructor is private, which rules out std::make_shared here.
  return std::shared_ptr<aoGdalSource>(new aoGdalSource(handle, path));
}

std::string aoGdalSource::DriverName() const {
  GDALDriverH driver = GDALGetDatasetDriver(m_handle);
  return driver ? GDALGetDriverShortName(driver) : "";
}

int aoGdalSource::LayerCount() const { return GDALDatasetGetLayerCount(m_handle); }

bool aoGdalSource::HasRaster() const { return GDALGetRasterCount(m_handle) > 0; }
