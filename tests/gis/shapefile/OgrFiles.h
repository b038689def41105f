#pragma once
// Shapefiles and dBase tables for the tests: written by GDAL's OGR through a Python script (the test
// skips when the system Python has no GDAL), or byte by byte for layouts OGR does not write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline bool ogrAvailable() {
  static const bool available = std::system("/usr/bin/python3 -c 'from osgeo import ogr' >/dev/null 2>&1") == 0;
  return available;
}

#define SKIP_WITHOUT_OGR() \
  if (!ogrAvailable()) GTEST_SKIP() << "GDAL's Python bindings (python3-gdal) are not installed"

// A folder of the test's own, removed with it.
class ShapefileFolder {
 public:
  ShapefileFolder()
      : m_path(std::filesystem::temp_directory_path() / ("zelt-shapefiles-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(counter()++))) {
    std::filesystem::create_directories(m_path);
  }
  ~ShapefileFolder() { std::filesystem::remove_all(m_path); }
  std::string file(const std::string& name) const { return (m_path / name).string(); }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path m_path;
};

// Runs the Python lines with `ogr` imported and `folder` set to the folder; true when they succeeded.
inline bool runOgr(const ShapefileFolder& folder, const std::string& lines) {
  const std::string script = folder.file("write.py");
  std::ofstream(script) << "from osgeo import ogr\nogr.UseExceptions()\nfolder = '" << folder.file("") << "'\n"
                        << "def layer(name, geometry, fields):\n"
                        << "    source = ogr.GetDriverByName('ESRI Shapefile').CreateDataSource(folder + name + '.shp')\n"
                        << "    out = source.CreateLayer(name, geom_type=geometry)\n"
                        << "    for field, kind in fields:\n"
                        << "        out.CreateField(ogr.FieldDefn(field, kind))\n"
                        << "    return source, out\n"
                        << "def add(out, wkt, **values):\n"
                        << "    feature = ogr.Feature(out.GetLayerDefn())\n"
                        << "    if wkt: feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))\n"
                        << "    for key, value in values.items(): feature.SetField(key, value)\n"
                        << "    out.CreateFeature(feature)\n"
                        << lines;
  return std::system(("/usr/bin/python3 " + script).c_str()) == 0;
}

// Bytes of a shapefile written by hand: fields in either byte order.
class ShapeBytes {
 public:
  explicit ShapeBytes(bool bigEndianEverywhere = false) : m_swapAll(bigEndianEverywhere) {}
  ShapeBytes& be(std::int32_t v) { return put(&v, 4, true); }
  ShapeBytes& le(std::int32_t v) { return put(&v, 4, m_swapAll); }
  ShapeBytes& d(double v) { return put(&v, 8, m_swapAll); }
  // The 100-byte header; the file length is patched by bytes().
  ShapeBytes& header(int type, double zmax = 0.0) {
    be(9994);
    for (int i = 0; i < 5; ++i) be(0);
    be(0);
    le(1000).le(type);
    for (double v : {0.0, 0.0, 10.0, 10.0, 0.0, zmax, 0.0, 0.0}) d(v);
    return *this;
  }
  ShapeBytes& record(int number, int contentBytes) { return be(number).be(contentBytes / 2); }
  std::string bytes() const {
    std::string out = m_bytes;
    std::int32_t words = static_cast<std::int32_t>(out.size() / 2);
    std::uint32_t v = static_cast<std::uint32_t>(words);
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.replace(24, 4, reinterpret_cast<const char*>(b), 4);
    return out;
  }
  void write(const std::string& path) const { std::ofstream(path, std::ios::binary) << bytes(); }

 private:
  ShapeBytes& put(const void* value, int size, bool bigEndian) {
    std::string raw(static_cast<const char*>(value), static_cast<std::size_t>(size));
    if (bigEndian) raw.assign(raw.rbegin(), raw.rend());
    m_bytes += raw;
    return *this;
  }
  bool m_swapAll;
  std::string m_bytes;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
