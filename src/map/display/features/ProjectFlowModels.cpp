/*
 * Walks the conceptual models under the map root and gathers their flow-model names in a set,
 * which removes repeats and sorts them.
 */
#include "map/display/features/ProjectFlowModels.h"

#include <set>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"

std::vector<std::string> feProjectFlowModelNames() {
  std::set<std::string> names;
  if (ETreeItem* root = ptGetModuleRoot(MK_MAP)) {
    std::vector<ETreeItem*> models;
    ptFindItemsOfKind(root, TI_CONMOD, models);
    for (ETreeItem* item : models)
      if (auto* model = dynamic_cast<ETreeItemConMod*>(item); model && model->GetModel())
        names.insert(model->GetModel()->GetModel());
  }
  // Models named MODFLOW, NONE and MODFLOW thus give just "MODFLOW". Without a map root the result
  // is empty.
  names.erase("NONE");
  return {names.begin(), names.end()};
}

bool feProjectHasModaemModel() {
  for (const std::string& name : feProjectFlowModelNames())
    if (name == "MODAEM") return true;
  return false;
}
