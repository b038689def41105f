#pragma once
// Rasters of any size written through GDAL's C interface for the tests: three bands whose values a
// function of the pixel gives, placed by a geotransform or not at all.
#include <gdal.h>

#include <functional>
#include <string>
#include <vector>

// value(column, row, band) for bands 0 to 2; geotransform null for an image that places nothing.
inline bool writeGdalRaster(const std::string& path, const char* driverName, int width, int height,
                            const std::function<int(int, int, int)>& value, const double* geotransform = nullptr) {
  GDALAllRegister();
  GDALDatasetH memory = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 3, GDT_Byte, nullptr);
  if (!memory) return false;
  std::vector<unsigned char> band(static_cast<size_t>(width) * height);
  for (int b = 0; b < 3; ++b) {
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c) band[static_cast<size_t>(r) * width + c] = static_cast<unsigned char>(value(c, r, b));
    if (GDALRasterIO(GDALGetRasterBand(memory, b + 1), GF_Write, 0, 0, width, height, band.data(), width, height,
                     GDT_Byte, 0, 0) != CE_None)
      return false;
  }
  if (geotransform) GDALSetGeoTransform(memory, const_cast<double*>(geotransform));
  GDALDatasetH written = GDALCreateCopy(GDALGetDriverByName(driverName), path.c_str(), memory, FALSE, nullptr,
                                        nullptr, nullptr);
  GDALClose(memory);
  if (!written) return false;
  GDALClose(written);
  return true;
}

inline bool writeGreyRaster(const std::string& path, const char* driverName, int width, int height, int grey,
                            const double* geotransform = nullptr) {
  return writeGdalRaster(path, driverName, width, height, [grey](int, int, int) { return grey; }, geotransform);
}
