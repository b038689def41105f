#include "models/modflow/featuretable/ui/FeatureAttributeTable.h"

#include "map/conmod/ui/FeatureProperties.h"
#include "map/display/MapDisplaySettings.h"
#include "models/modflow/featuretable/ui/CDlgFPropMF.h"

bool mfShowFeatureAttributeTable(coveragerec* coverage) {
  if (!coverage) return false;
  CDlgFPropMF dialog(coverage);
  for (const char* kind : {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"}) dialog.AddFeatureType(kind);
  dialog.CollectSelections();
  if (dialog.DoModal() != 1) return false;
  dialog.StoreTables();
  feSetMapDisplayDirty();
  return true;
}

void mfInstallFeatureAttributeTable() { fcSetModelAttributeTable("MODFLOW", mfShowFeatureAttributeTable); }
