#pragma once
// GeoTIFFs for the tests, written through GDAL's C API, with or without a default attribute table on
// their first band.
#include <gdal.h>

#include <string>
#include <variant>
#include <vector>

struct RasterColumn {
  std::string name;
  GDALRATFieldType type;
  GDALRATFieldUsage usage = GFU_Generic;
};
using RasterValue = std::variant<int, double, std::string>;

// A 4 x 3 GeoTIFF of bytes at the path; a table of the columns and rows unless columns is empty and
// withTable false. True when GDAL wrote it.
inline bool writeRasterWithTable(const std::string& path, const std::vector<RasterColumn>& columns,
                                 const std::vector<std::vector<RasterValue>>& rows, bool withTable = true) {
  GDALAllRegister();
  GDALDriverH driver = GDALGetDriverByName("GTiff");
  if (!driver) return false;
  GDALDatasetH data = GDALCreate(driver, path.c_str(), 4, 3, 1, GDT_Byte, nullptr);
  if (!data) return false;
  double transform[6] = {0, 10, 0, 30, 0, -10};
  GDALSetGeoTransform(data, transform);
  GDALRasterBandH band = GDALGetRasterBand(data, 1);
  std::vector<unsigned char> cells(12);
  for (int i = 0; i < 12; ++i) cells[i] = static_cast<unsigned char>(i % 5);
  bool ok = GDALRasterIO(band, GF_Write, 0, 0, 4, 3, cells.data(), 4, 3, GDT_Byte, 0, 0) == CE_None;
  if (withTable) {
    GDALRasterAttributeTableH table = GDALCreateRasterAttributeTable();
    for (const RasterColumn& c : columns) GDALRATCreateColumn(table, c.name.c_str(), c.type, c.usage);
    GDALRATSetRowCount(table, static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        const RasterValue& v = rows[r][c];
        if (const int* i = std::get_if<int>(&v))
          GDALRATSetValueAsInt(table, r, c, *i);
        else if (const double* d = std::get_if<double>(&v))
          GDALRATSetValueAsDouble(table, r, c, *d);
        else
          GDALRATSetValueAsString(table, r, c, std::get<std::string>(v).c_str());
      }
    ok = GDALSetDefaultRAT(band, table) == CE_None && ok;
    GDALDestroyRasterAttributeTable(table);
  }
  GDALClose(data);
  return ok;
}

// The table of the window tests: VALUE, COUNT and NAME for the five cell values.
inline bool writeFiveClassRaster(const std::string& path) {
  return writeRasterWithTable(path,
                              {{"VALUE", GFT_Integer, GFU_MinMax}, {"COUNT", GFT_Integer, GFU_PixelCount},
                               {"NAME", GFT_String, GFU_Name}},
                              {{0, 3, std::string("clay")},
                               {1, 3, std::string("silt")},
                               {2, 2, std::string("sand")},
                               {3, 2, std::string("gravel")},
                               {4, 2, std::string("rock")}});
}
