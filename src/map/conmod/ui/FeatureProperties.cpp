#include "map/conmod/ui/FeatureProperties.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/CDlgFPropMesh.h"
#include "map/display/MapDisplaySettings.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

const std::vector<std::string> ALL_TYPES = {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"};
const std::vector<std::string> MESH_TYPES = {"Points", "Nodes", "Arcs", "Polygons"};

std::map<std::string, std::function<bool(coveragerec*)>>& modelTables() {
  static std::map<std::string, std::function<bool(coveragerec*)>> tables;
  return tables;
}

}  // namespace

void fcSetModelAttributeTable(const std::string& model, std::function<bool(coveragerec* coverage)> show) {
  modelTables()[model] = std::move(show);
}

bool fcDoFeaturePropertiesDialog(coveragerec* coverage) {
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!coverage || !atts) return false;
  // The mesh models open the mesh base with their feature types and every other model without a
  // table of its own the generic dialog.
  const std::string model = atts->GetConModName();
  if (const auto own = modelTables().find(model); own != modelTables().end() && own->second)
    return own->second(coverage);
  std::unique_ptr<CDlgFProp> dialog;
  const std::vector<std::string>* types = &ALL_TYPES;
  if (model == "FEMWATER" || model == "SEEP2D") {
    dialog = std::make_unique<CDlgFPropMesh>(coverage);
    types = &MESH_TYPES;
  } else if (model == "WASH123D") {
    std::string coverageType;
    atts->GetCoverageType(coverageType);
    if (coverageType == "3D" || coverageType == "2D")
      types = &MESH_TYPES;
    else if (coverageType != "1D" && coverageType != "Rainfall" && coverageType != "ET")
      return false;
    dialog = std::make_unique<CDlgFPropMesh>(coverage);
  } else {
    dialog = std::make_unique<CDlgFProp>(coverage);
  }
  for (const std::string& type : *types) dialog->AddFeatureType(type);
  dialog->CollectSelections();
  if (dialog->DoModal() != 1) return false;
  dialog->StoreTables();
  feSetMapDisplayDirty();
  return true;
}

void fcAttributeTable(coveragerec* coverage) {
  if (fcDoFeaturePropertiesDialog(coverage)) drRequestRedraw(0);
}
