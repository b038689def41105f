/*
 * Test fixtures derive from ScratchFolderTest, write to paths made by at(), then load a file whole
 * with bytes() and pick fields from it by byte offset. ogrRead checks the same output
 * independently, turning it into strings that are easy to compare. The free functions are inline
 * so that several test sources can include them.
 */
#pragma once
// A scratch folder per test and readers of what the shapefile writer left there: raw big- and
// little-endian fields, and the layer as GDAL's OGR reads it back.
#include <gtest/gtest.h>
#include <cpl_conv.h>
#include <ogr_api.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<unsigned char> bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Bytes 00 00 00 28 give 40. The casts keep a high byte from overflowing a signed int when
// shifted, and at() throws if the file is too short.
inline std::int32_t big32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t(b.at(at)) << 24 | std::uint32_t(b.at(at + 1)) << 16 |
                                   std::uint32_t(b.at(at + 2)) << 8 | b.at(at + 3));
}
inline std::int32_t little32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t(b.at(at + 3)) << 24 | std::uint32_t(b.at(at + 2)) << 16 |
                                   std::uint32_t(b.at(at + 1)) << 8 | b.at(at));
}
// The bytes are copied as they stand, so the host must be little-endian, and eight bytes must
// follow from the offset.
inline double littleDouble(const std::vector<unsigned char>& b, std::size_t at) {
  double v = 0.0;
  std::memcpy(&v, &b.at(at), sizeof v);
  return v;
}

class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel apart.
    folder = std::filesystem::temp_directory_path() /
             ("zelt-gisexport-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an interrupted run may have left under the same name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string at(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};

// The first layer of a data source as OGR sees it: features as WKT and their field values as text.
struct OgrLayerContents {
  std::string geometryType;
  std::vector<std::string> fieldNames;
  std::vector<std::string> wkt;
  std::vector<std::vector<std::string>> values;
};

// Appends to the lists in out, so pass a fresh one for each file.
inline bool ogrRead(const std::string& path, OgrLayerContents& out) {
  OGRRegisterAll();
  OGRDataSourceH source = OGROpen(path.c_str(), 0, nullptr);
  if (!source) return false;
  OGRLayerH layer = OGR_DS_GetLayer(source, 0);
  OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
  out.geometryType = OGRGeometryTypeToName(OGR_FD_GetGeomType(definition));
  for (int i = 0; i < OGR_FD_GetFieldCount(definition); ++i)
    out.fieldNames.push_back(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definition, i)));
  OGR_L_ResetReading(layer);
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    char* text = nullptr;
    OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
    // A feature without geometry still adds an empty string, which keeps wkt and values in step.
    if (geometry && OGR_G_ExportToWkt(geometry, &text) == OGRERR_NONE) out.wkt.push_back(text);
    else out.wkt.push_back("");
    // OGR allocated the text, so it is freed with CPLFree, which accepts null. The geometry
    // belongs to the feature and goes with it.
    CPLFree(text);
    std::vector<std::string> row;
    for (int i = 0; i < OGR_F_GetFieldCount(feature); ++i) row.push_back(OGR_F_GetFieldAsString(feature, i));
    out.values.push_back(row);
    OGR_F_Destroy(feature);
  }
  OGR_DS_Destroy(source);
  return true;
}
