#pragma once
// Images written by GDAL's own drivers for the tests: a small RGB GeoTIFF whose pixels all differ, the
// same pixels without georeferencing, and a JPEG.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Writes geo.tif (4 x 2 pixels, geotransform 100, 10, 0, 520, 0, -10), plain.tif and photo.jpg into the
// folder; false when GDAL's Python bindings are missing.
inline bool writeGdalImages(const std::filesystem::path& folder) {
  const std::filesystem::path script = folder / "images.py";
  std::ofstream(script) << R"(import sys, numpy as np
from osgeo import gdal
gdal.UseExceptions()
out = sys.argv[1] + '/'
def write(name, driver, georeferenced):
    ds = gdal.GetDriverByName('MEM').Create('', 4, 2, 3, gdal.GDT_Byte)
    for b in range(3):
        ds.GetRasterBand(b + 1).WriteArray((np.arange(8).reshape(2, 4) * 30 + b * 7).astype(np.uint8))
    if georeferenced: ds.SetGeoTransform([100, 10, 0, 520, 0, -10])
    gdal.GetDriverByName(driver).CreateCopy(out + name, ds)
write('geo.tif', 'GTiff', True)
write('plain.tif', 'GTiff', False)
write('photo.jpg', 'JPEG', False)
)";
  const std::string command = "/usr/bin/python3 -c 'import osgeo' 2>/dev/null && /usr/bin/python3 " + script.string() +
                              " " + folder.string();
  return std::system(command.c_str()) == 0;
}

// The colour GDAL was given at pixel (column, row) in band b.
inline int gdalImagePixel(int column, int row, int band) { return (row * 4 + column) * 30 + band * 7; }
