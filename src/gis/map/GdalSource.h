#pragma once
// A data set opened through GDAL (vector, raster or a drawing), closed when its last holder lets go.
// Every open is checked: a path GDAL cannot read gives null.
#include <memory>
#include <string>

class aoGdalSource {
 public:
  ~aoGdalSource();
  aoGdalSource(const aoGdalSource&) = delete;
  aoGdalSource& operator=(const aoGdalSource&) = delete;

  // Null when GDAL cannot open the path as vector or raster data.
  static std::shared_ptr<aoGdalSource> Open(const std::string& path);

  void* Handle() const { return m_handle; }
  const std::string& Path() const { return m_path; }
  // GDAL's short name of the driver that read the file ("DXF", "GPKG", "ESRI Shapefile", "GTiff", ...).
  std::string DriverName() const;
  int LayerCount() const;
  bool HasRaster() const;

 private:
  aoGdalSource(void* handle, std::string path) : m_handle(handle), m_path(std::move(path)) {}
  void* m_handle;
  std::string m_path;
};
