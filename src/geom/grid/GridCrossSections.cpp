#include "geom/grid/GridCrossSections.h"

#include <algorithm>

#include "data/tools/CrossSection.h"

void fdiDeleteGridCrossSections(std::vector<xsectrec>& sections) {
  std::erase_if(sections, [](const xsectrec& section) { return section.type == XSECT_GRID; });
}
