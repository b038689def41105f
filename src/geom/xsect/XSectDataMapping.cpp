/*
 * Lays the active dataset values on the existing sections of one source kind and then discards
 * what was drawn from the old values.
 */
#include "geom/xsect/XSectDataMapping.h"

#include "geom/grid/GridAdapters.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshXSectAdapter.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/records/GridCrossSectionMapping.h"
#include "geom/xsect/records/MeshCrossSectionMapping.h"
#include "geom/xsect/records/XSection.h"

void xsMapDataSetsToXSections(int sourceKind) {
  if (sourceKind == XSECT_MESH && xsHaveMeshXSections()) {
    MeshXSectAdapter mesh(me3DMesh());
    fnMapFunctionToMeshXSections(mesh, xsGetFirstXSection());
  } else if (sourceKind == XSECT_GRID && xsHaveGridXSections()) {
    Grid3DXSectAdapter grid;
    fnMapFunctionToGridXSections(grid, xsGetFirstXSection());
  } else {
    return;
  }
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next)
    if (s->sourceKind == sourceKind) {
      // The stored contours were traced from the old values and would be reused if they stayed.
      // The flags value -1 has every bit set, so all of the section's display lists become stale
      // at once.
      xsFreeXSectionContours(*s);
      s->displayFlags = -1;
    }
}
