#include "geom/grid/GridCrossSections.h"

#include "geom/xsect/records/XSection.h"

void fdiDeleteGridCrossSections() {
  xsectrec* section = xsGetFirstXSection();
  while (section) {
    xsectrec* next = section->next;
    if (section->sourceKind == XSECT_GRID) xsDeleteXSection(section);
    section = next;
  }
}
