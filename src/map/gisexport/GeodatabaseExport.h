#pragma once
// Every coverage of the map written into a new geodatabase: one feature dataset named as the
// geodatabase, in the spatial reference of the project's coordinate system, and per coverage up to
// three feature classes ("<name>_point" of its nodes and points, "_line" of its arcs, "_polygon").
#include <functional>
#include <string>
#include <vector>

#include "gis/map/ComResult.h"
#include "gis/map/GeodatabaseWorkspace.h"

class coveragerec;

class GeodatabaseExport {
 public:
  GeodatabaseExport(std::string folder, std::string name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

  HRESULT Run();
  HRESULT ConvertCoverages(const aoFeatureDataset& dataset);
  HRESULT CreateCoverageFeatureClass(const coveragerec* coverage, const std::string& name, int kind,
                                     const aoFeatureDataset& dataset, OGRLayerH& out);
  HRESULT AddAttributeFields(const coveragerec* coverage, int kind, aoFeatureClassFields& fields);

 private:
  std::string m_folder;
  std::string m_name;
  bool m_mapAttributes = false;
};

// The attribute mapping of one coverage and feature kind (1 points, 3 arcs, 4 polygons): shown with
// the attribute names; true on Finish with one entry per name (the name or "Not mapped").
using GeodatabaseMappingDialog = std::function<bool(const coveragerec* coverage, int kind,
                                                    const std::vector<std::string>& names,
                                                    std::vector<std::string>& mapped)>;
// Installed by the program's dialogs; without one, a yes to the mapping question maps all attributes.
void giSetGeodatabaseMappingDialog(GeodatabaseMappingDialog dialog);

// The coverage's name without surrounding blanks, each blank inside it turned into "_".
std::string giFeatureClassBaseName(const std::string& coverageName);

// "<folder>/<name>.gdb" with every coverage of the global list.
HRESULT aoExportCoveragesToGeodatabase(const std::string& folder, const std::string& name);
