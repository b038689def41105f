#pragma once
// A new geodatabase written through OGR: the file geodatabase "<folder>/<name>.gdb" of the OpenFileGDB
// driver, its edit session (one transaction of the dataset), the fields of a new feature class and
// its creation inside the feature dataset (the creation option FEATURE_DATASET).
#include <gdal.h>
#include <ogr_api.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gis/map/ComResult.h"

// The workspace: the open dataset, closed when the holder lets go (a session not saved is dropped).
class aoWorkspace {
 public:
  explicit aoWorkspace(GDALDatasetH dataset) : m_dataset(dataset) {}
  ~aoWorkspace();
  aoWorkspace(const aoWorkspace&) = delete;
  aoWorkspace& operator=(const aoWorkspace&) = delete;

  GDALDatasetH Dataset() const { return m_dataset; }
  bool Editing() const { return m_editing; }
  void SetEditing(bool editing) { m_editing = editing; }

 private:
  GDALDatasetH m_dataset;
  bool m_editing = false;
};

// The feature dataset of the workspace: its name and the spatial reference of its classes (not
// owned; null for none).
struct aoFeatureDataset {
  aoWorkspace* workspace = nullptr;
  std::string name;
  OGRSpatialReferenceH reference = nullptr;
};

// The fields of a new feature class: the geometry of "Shape" ("OID" is the class's object id);
// attribute fields come after them.
struct aoFeatureClassFields {
  OGRwkbGeometryType geometry = wkbUnknown;
  std::vector<std::pair<std::string, OGRFieldType>> attributes;
};

// Geometry kinds of the feature classes.
enum aoGeometryKind { AO_GEOMETRY_POINT = 1, AO_GEOMETRY_POLYLINE = 3, AO_GEOMETRY_POLYGON = 4 };

// The driver that writes file geodatabases, found under a wait cursor.
HRESULT aoAccessWorkspaceFactory(GDALDriverH& factory);
// Creates "<folder>/<name>.gdb"; never opens or replaces an existing one. Any failure shows "Could
// not create workspace -- file already exists" (error icon) and leaves out null.
HRESULT aoCreateAccessWorkspace(GDALDriverH factory, const std::string& folder, const std::string& name,
                                std::unique_ptr<aoWorkspace>& out);
HRESULT aoStartEditing(aoWorkspace& workspace);
// "Saving edits." in the status bar while an open session is committed; cleared afterwards.
HRESULT aoSaveEdits(aoWorkspace& workspace);
HRESULT aoBuildFeatureClassFields(int geometryKind, aoFeatureClassFields& fields, bool zAware, bool mAware);
// A name already taken in the dataset is tried once more with "_" appended.
HRESULT aoCreateFeatureClassInDataset(const std::string& name, const aoFeatureDataset& dataset,
                                      const aoFeatureClassFields& fields, OGRLayerH& out);
