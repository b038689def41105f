/*
 * Creates a file geodatabase, runs an edit session on it as one transaction and adds feature
 * classes to it. The driver from aoAccessWorkspaceFactory goes into aoCreateAccessWorkspace, and
 * the workspace that comes out is what the editing calls work on. A feature class needs its fields
 * built first and a dataset that points to the workspace. The editing flag tells aoSaveEdits and
 * the destructor whether a transaction is open.
 */
#include "gis/map/GeodatabaseWorkspace.h"

#include <cpl_string.h>

#include <filesystem>

#include "base/Messages.h"
#include "platform/UserInterface.h"

namespace {

// Tied to a scope so that each return path, early failures included, switches the wait cursor off
// again.
class waitcursor {
 public:
  waitcursor() { utWaitCursor(1); }
  ~waitcursor() { utWaitCursor(0); }
  waitcursor(const waitcursor&) = delete;
  waitcursor& operator=(const waitcursor&) = delete;
};

HRESULT workspaceFailure() {
  utMessage(MSG_ERROR, "Could not create workspace -- file already exists");
  return E_FAIL;
}

bool nameTaken(GDALDatasetH dataset, const std::string& name) {
  return GDALDatasetGetLayerByName(dataset, name.c_str()) != nullptr;
}

}  // namespace

aoWorkspace::~aoWorkspace() {
  // The rollback needs the dataset still open, so it comes before the close.
  if (m_editing) GDALDatasetRollbackTransaction(m_dataset);
  GDALClose(m_dataset);
}

HRESULT aoAccessWorkspaceFactory(GDALDriverH& factory) {
  waitcursor busy;
  GDALAllRegister();
  factory = GDALGetDriverByName("OpenFileGDB");
  return factory ? S_OK : E_FAIL;
}

HRESULT aoCreateAccessWorkspace(GDALDriverH factory, const std::string& folder, const std::string& name,
                                std::unique_ptr<aoWorkspace>& out) {
  waitcursor busy;
  out.reset();
  const std::filesystem::path path = std::filesystem::path(folder) / (name + ".gdb");
  std::error_code error;
  // The error_code overload reports a failed check through error instead of throwing; a path that
  // cannot be checked is then refused like one that exists.
  if (!factory || std::filesystem::exists(path, error) || error) return workspaceFailure();
  GDALDatasetH dataset = GDALCreate(factory, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (!dataset) return workspaceFailure();
  out = std::make_unique<aoWorkspace>(dataset);
  return S_OK;
}

HRESULT aoStartEditing(aoWorkspace& workspace) {
  // The driver keeps a copy of the files it changes, so the session can be dropped as a whole.
  if (GDALDatasetStartTransaction(workspace.Dataset(), TRUE) != OGRERR_NONE) return E_FAIL;
  // Set only once the transaction has started, so the destructor does not roll back one that never
  // began.
  workspace.SetEditing(true);
  return S_OK;
}

HRESULT aoSaveEdits(aoWorkspace& workspace) {
  waitcursor busy;
  userInterface().setStatusBarMessage("Saving edits.", 1);
  HRESULT result = S_OK;
  // Without an open session there is nothing to commit and the result is S_OK.
  if (workspace.Editing()) {
    result = GDALDatasetCommitTransaction(workspace.Dataset()) == OGRERR_NONE ? S_OK : E_FAIL;
    workspace.SetEditing(false);
  }
  userInterface().clearStatusBarMessage();
  return result;
}

// Lines and polygons get the multi types so that one feature can have several parts; any other
// kind becomes a point. A polygon with both flags gives wkbMultiPolygonZM. The attribute list is
// cleared, so callers add their fields after this call.
HRESULT aoBuildFeatureClassFields(int geometryKind, aoFeatureClassFields& fields, bool zAware, bool mAware) {
  OGRwkbGeometryType type = wkbPoint;
  if (geometryKind == AO_GEOMETRY_POLYLINE)
    type = wkbMultiLineString;
  else if (geometryKind == AO_GEOMETRY_POLYGON)
    type = wkbMultiPolygon;
  fields.geometry = OGR_GT_SetModifier(type, zAware, mAware);
  fields.attributes.clear();
  return S_OK;
}

HRESULT aoCreateFeatureClassInDataset(const std::string& name, const aoFeatureDataset& dataset,
                                      const aoFeatureClassFields& fields, OGRLayerH& out) {
  out = nullptr;
  if (!dataset.workspace) return E_POINTER;
  GDALDatasetH data = dataset.workspace->Dataset();
  std::string className = name;
  // If "Roads" is taken, "Roads_" is tried; if that is taken too, the call fails.
  if (nameTaken(data, className)) className += "_";
  if (nameTaken(data, className)) return E_FAIL;
  char** options = nullptr;
  // CSLSetNameValue may return a different list, so its result has to be assigned back each time.
  options = CSLSetNameValue(options, "FEATURE_DATASET", dataset.name.c_str());
  options = CSLSetNameValue(options, "FID", "OID");
  options = CSLSetNameValue(options, "GEOMETRY_NAME", "Shape");
  OGRLayerH layer =
      GDALDatasetCreateLayer(data, className.c_str(), dataset.reference, fields.geometry, options);
  CSLDestroy(options);
  if (!layer) return E_FAIL;
  for (const auto& [fieldName, type] : fields.attributes) {
    OGRFieldDefnH definition = OGR_Fld_Create(fieldName.c_str(), type);
    // FALSE demands the exact field type instead of letting the driver substitute a near one. The
    // layer copies the definition, so it is destroyed here whether or not the call succeeds.
    const OGRErr error = OGR_L_CreateField(layer, definition, FALSE);
    OGR_Fld_Destroy(definition);
    if (error != OGRERR_NONE) return E_FAIL;
  }
  // Handed out only after every attribute field exists; until then out stays null.
  out = layer;
  return S_OK;
}
