#pragma once
// DEM files written by GDAL's own drivers into a fresh folder, with what GDAL reads back from each
// (its band as rows north to south, "-" for a missing value) as the oracle of the tests.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

inline constexpr const char* kGdalPython = "/usr/bin/python3";

// What GDAL reads of a file, written beside it as "<file>.oracle".
inline constexpr const char* kGdalOracle = R"(
def oracle(name):
    ds = gdal.Open(out + name)
    band = ds.GetRasterBand(1); nd = band.GetNoDataValue(); a = band.ReadAsArray()
    with open(out + name + '.oracle', 'w') as f:
        f.write('%d %d\n' % (a.shape[0], a.shape[1]))
        for row in a:
            f.write(' '.join('-' if nd is not None and v == nd else repr(float(v)) for v in row) + '\n')
)";

// Runs the script with the folder as its argument; false when GDAL's Python bindings are missing.
inline bool runGdalScript(const std::filesystem::path& script, const std::filesystem::path& folder) {
  const std::string command = std::string(kGdalPython) + " -c 'import osgeo' 2>/dev/null && " + kGdalPython + " " +
                              script.string() + " " + folder.string();
  return std::system(command.c_str()) == 0;
}

// Writes the files; false when GDAL's Python bindings are missing.
inline bool writeGdalDemFiles(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / "write.py";
  std::ofstream(script) << R"(import sys, numpy as np
from osgeo import gdal, osr
gdal.UseExceptions()
out = sys.argv[1] + '/'
def source(values, gt, epsg, kind, nodata=None):
    rows, cols = values.shape
    ds = gdal.GetDriverByName('MEM').Create('', cols, rows, 1, kind)
    ds.SetGeoTransform(gt)
    srs = osr.SpatialReference(); srs.ImportFromEPSG(epsg); ds.SetProjection(srs.ExportToWkt())
    band = ds.GetRasterBand(1)
    if nodata is not None: band.SetNoDataValue(nodata)
    band.WriteArray(values)
    return ds
)" << kGdalOracle << R"(arc = np.array([[1.5, -9999, 3.25], [4, 5, 6]], dtype=np.float32)
gdal.GetDriverByName('AAIGrid').CreateCopy(out + 'arc.asc', source(arc, [100, 10, 0, 220, 0, -10], 26915, gdal.GDT_Float32, -9999))
oracle('arc.asc')
n = 11
usgs = (np.arange(n * n).reshape(n, n) * 3 + 7).astype(np.int16)
gdal.GetDriverByName('USGSDEM').CreateCopy(out + 'usgs.dem', source(usgs, [499985, 30, 0, 4000315, 0, -30], 26915, gdal.GDT_Int16), options=['PRODUCT=DEFAULT'])
oracle('usgs.dem')
tall = (np.arange(400 * 3).reshape(400, 3) % 500 + 1).astype(np.int16)  # profiles of several blocks
gdal.GetDriverByName('USGSDEM').CreateCopy(out + 'tall.dem', source(tall, [499985, 30, 0, 4000000 + 15 + 30 * 399, 0, -30], 26915, gdal.GDT_Int16), options=['PRODUCT=DEFAULT'])
oracle('tall.dem')
posts = 1201
dted = (np.arange(posts * posts).reshape(posts, posts) % 977).astype(np.int16)
d = 1.0 / (posts - 1)
gdal.GetDriverByName('DTED').CreateCopy(out + 'tile.dt1', source(dted, [10 - d / 2, d, 0, 46 + d / 2, 0, -d], 4326, gdal.GDT_Int16))
oracle('tile.dt1')
bil = np.array([[1, 2, 0, 4], [5, 6, 7, 8], [9, 10, 11, 300]], dtype=np.int16)
gdal.GetDriverByName('EHdr').CreateCopy(out + 'grid.bil', source(bil, [1000, 5, 0, 2015, 0, -5], 26915, gdal.GDT_Int16))
with open(out + 'grid.blw', 'w') as f: f.write('5\n0\n0\n-5\n1000\n2015\n')
oracle('grid.bil')
flt = np.array([[1.5, -9999, 3.25, 8], [4, 5, 6.5, -2], [7, 8, 9, 10]], dtype=np.float32)
gdal.GetDriverByName('EHdr').CreateCopy(out + 'float.flt', source(flt, [300, 20, 0, 560, 0, -20], 26915, gdal.GDT_Float32, -9999))
oracle('float.flt')
)";
  return runGdalScript(script, folder);
}

// GDAL's reading of a file of the folder, written beside it as "<file>.oracle"; false when GDAL's
// Python bindings are missing or GDAL cannot read the file.
inline bool writeGdalOracle(const std::filesystem::path& folder, const std::string& file) {
  const std::filesystem::path script = folder / "oracle.py";
  std::ofstream(script) << "import sys\nfrom osgeo import gdal\ngdal.UseExceptions()\nout = sys.argv[1] + '/'\n"
                        << kGdalOracle << "oracle('" << file << "')\n";
  return runGdalScript(script, folder);
}

// GDAL's reading of a file: rows north to south; NaN for a missing value.
struct GdalBand {
  int rows = 0, cols = 0;
  std::vector<std::vector<double>> values;
  bool Missing(int row, int col) const { return values[row][col] != values[row][col]; }
};

inline GdalBand readGdalOracle(const std::filesystem::path& file) {
  std::ifstream in(file.string() + ".oracle");
  GdalBand band;
  in >> band.rows >> band.cols;
  band.values.assign(band.rows, std::vector<double>(band.cols));
  for (auto& row : band.values)
    for (double& v : row) {
      std::string token;
      in >> token;
      std::istringstream number(token);
      number.imbue(std::locale::classic());
      v = std::nan("");
      if (token != "-") number >> v;
    }
  return band;
}
