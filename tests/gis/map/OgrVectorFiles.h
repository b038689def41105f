#pragma once
// Vector data for the tests, written through GDAL's C API: one layer (a table when the geometry type
// is wkbNone) of the fields and features given, added to the file when it exists.
#include <gdal.h>
#include <ogr_api.h>

#include <filesystem>
#include <string>
#include <vector>

struct OgrField {
  std::string name;
  OGRFieldType type = OFTString;
};

struct OgrFeature {
  std::string wkt;  // empty: no geometry
  std::vector<std::string> values;
};

// True when GDAL wrote the layer.
inline bool writeOgrLayer(const std::string& path, const char* driverName, const std::string& layerName,
                          OGRwkbGeometryType type, const std::vector<OgrField>& fields,
                          const std::vector<OgrFeature>& features) {
  GDALAllRegister();
  GDALDatasetH data = std::filesystem::exists(path)
                          ? GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, nullptr, nullptr, nullptr)
                          : GDALCreate(GDALGetDriverByName(driverName), path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (!data) return false;
  OGRLayerH layer = GDALDatasetCreateLayer(data, layerName.c_str(), nullptr, type, nullptr);
  bool ok = layer != nullptr;
  for (const OgrField& field : fields) {
    if (!ok) break;
    OGRFieldDefnH definition = OGR_Fld_Create(field.name.c_str(), field.type);
    ok = OGR_L_CreateField(layer, definition, 1) == OGRERR_NONE;
    OGR_Fld_Destroy(definition);
  }
  for (const OgrFeature& row : features) {
    if (!ok) break;
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
    if (!row.wkt.empty()) {
      OGRGeometryH geometry = nullptr;
      char* text = const_cast<char*>(row.wkt.c_str());
      ok = OGR_G_CreateFromWkt(&text, nullptr, &geometry) == OGRERR_NONE;
      if (ok) OGR_F_SetGeometryDirectly(feature, geometry);
    }
    for (std::size_t i = 0; i < row.values.size(); ++i)
      if (!row.values[i].empty()) OGR_F_SetFieldString(feature, static_cast<int>(i), row.values[i].c_str());
    ok = ok && OGR_L_CreateFeature(layer, feature) == OGRERR_NONE;
    OGR_F_Destroy(feature);
  }
  GDALClose(data);
  return ok;
}

// Four unit squares in a row, x 0 to 4, ids 1 to 4 in field "ID".
inline std::vector<OgrFeature> fourSquares() {
  std::vector<OgrFeature> squares;
  for (int i = 0; i < 4; ++i) {
    const std::string a = std::to_string(i), b = std::to_string(i + 1);
    squares.push_back({"POLYGON ((" + a + " 0," + b + " 0," + b + " 1," + a + " 1," + a + " 0))", {b}});
  }
  return squares;
}
