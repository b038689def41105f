/*
 * Gives the selected material zones of the 3D mesh or 3D grid one common material, picked in a
 * dialog. The installer hooks one editor to both zone-selection tools; it turns the tool into a
 * zone kind, runs the dialog and marks the project modified only when the zone setters report a
 * change.
 */
#include "edit/tools/ui/MaterialZoneAttributes.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "data/materials/ui/CDlgGenericAttributes.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/tools/EditCommands.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneMaterials.h"
#include "geom/mesh/edit/ZoneMaterials.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

void gnEditMaterialZoneAttributes(int kind, bool& changed) {
  changed = false;
  // Any kind other than kZonesOf3DMesh is taken as the grid, here and in the setter call below.
  const materialzone* zones =
      kind == kZonesOf3DMesh ? me3DMesh().materialZones.get() : ge3DGrid().materialZones.get();
  const int initial = mlSelectedZonesMaterial(zones);
  CDlgGenericAttributes dialog;
  mlGetMaterialNames(dialog.m_names);
  dialog.m_caption = kind == kZonesOf3DMesh ? "3D Mesh Material Zone Properties" : "3D Grid Material Zone Properties";
  dialog.m_materialId = initial;
  // Cancel, an unchanged material and a negative id all leave with changed still false, so neither
  // zones nor picture are touched.
  if (dialog.DoModal() != 1 || dialog.m_materialId == initial || dialog.m_materialId < 0) return;
  changed = kind == kZonesOf3DMesh ? mlSetMeshZonesMaterial(me3DMesh(), dialog.m_materialId)
                                   : geSetGridZonesMaterial(ge3DGrid(), dialog.m_materialId);
  drRequestRedraw(0);
}

void edInstallMaterialZoneAttributes() {
  for (const int tool : {kToolSelect3DMeshMaterialZones, kToolSelect3DGridMaterialZones})
    seSetToolAttributesEditor(tool, [] { return true; }, [tool] {
      if (!seAnyMaterialZoneSelected()) {
        utMessage(MSG_WARNING, "You must first select a material zone in order to change its attributes.");
        return false;
      }
      bool changed = false;
      gnEditMaterialZoneAttributes(tool == kToolSelect3DMeshMaterialZones ? kZonesOf3DMesh : kZonesOf3DGrid, changed);
      if (changed) setProjectModifiedFlags(0x1, 1);
      // Returned after a cancel as well; false is kept for the case with no zone selected.
      return true;
    });
}
