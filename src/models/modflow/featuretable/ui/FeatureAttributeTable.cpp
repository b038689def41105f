/*
 * Runs the MODFLOW attribute dialog for a coverage over five feature kinds and registers that
 * function under the model name "MODFLOW".
 */
#include "models/modflow/featuretable/ui/FeatureAttributeTable.h"

#include "map/conmod/ui/FeatureProperties.h"
#include "models/modflow/featuretable/ui/CDlgFPropMF.h"

bool mfShowFeatureAttributeTable(coveragerec* coverage) {
  if (!coverage) return false;
  CDlgFPropMF dialog(coverage);
  return fcRunFeatureProperties(dialog, {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"});
}

void mfInstallFeatureAttributeTable() { fcSetModelAttributeTable("MODFLOW", mfShowFeatureAttributeTable); }
