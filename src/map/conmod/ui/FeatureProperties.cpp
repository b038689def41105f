/*
 * Chooses and runs the attribute dialog for a coverage. A table registered under the coverage's
 * model name takes precedence; otherwise the generic dialog runs over all five feature types. The
 * result travels back as a bool, and only a true result makes the explorer command request a
 * redraw.
 */
#include "map/conmod/ui/FeatureProperties.h"

#include <map>
#include <string>
#include <vector>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/CDlgFProp.h"
#include "map/display/MapDisplaySettings.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

const std::vector<std::string> ALL_TYPES = {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"};

// The function-local static is built on first use, so a registration works however early in
// start-up it comes.
std::map<std::string, std::function<bool(coveragerec*)>>& modelTables() {
  static std::map<std::string, std::function<bool(coveragerec*)>> tables;
  return tables;
}

}  // namespace

void fcSetModelAttributeTable(const std::string& model, std::function<bool(coveragerec* coverage)> show) {
  // A second registration for the same model replaces the first.
  modelTables()[model] = std::move(show);
}

bool fcRunFeatureProperties(CDlgFProp& dialog, const std::vector<std::string>& kinds) {
  for (const std::string& kind : kinds) dialog.AddFeatureType(kind);
  // The kinds must be added before the selections are collected, and both must precede the modal
  // run. Any result but 1 leaves the tables unstored.
  dialog.CollectSelections();
  if (dialog.DoModal() != 1) return false;
  dialog.StoreTables();
  feSetMapDisplayDirty();
  return true;
}

bool fcDoFeaturePropertiesDialog(coveragerec* coverage) {
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!coverage || !atts) return false;
  // A simulator with a table of its own opens it; every other model opens the generic dialog.
  const std::string model = atts->GetConModName();
  // An entry holding an empty function counts as no entry, so the generic dialog opens instead of
  // the call throwing.
  if (const auto own = modelTables().find(model); own != modelTables().end() && own->second)
    return own->second(coverage);
  CDlgFProp dialog(coverage);
  return fcRunFeatureProperties(dialog, ALL_TYPES);
}

void fcAttributeTable(coveragerec* coverage) {
  if (fcDoFeaturePropertiesDialog(coverage)) drRequestRedraw(0);
}
