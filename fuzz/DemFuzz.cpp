/*
 * Takes one file through header import, extents, grid read and cleanup, once per thinning step.
 */
#include "DemFuzz.h"

#include <vector>

#include "io/datafiles/dem/import/DemGrid.h"
#include "io/datafiles/dem/import/DemImportState.h"

void fuzzDemImport(int type, const std::string& path) {
  for (int thinning : {1, 2}) {
    std::vector<std::string> names{path};
    int actual = type;
    if (dmImportDEM(type, "", names, actual) > 0) {
      demimportrec& state = dmDEMImportState();
      dmGetDEMExtents(state.ymin, state.ymax, state.xmax, state.xmin);
      // DEM_USGS_OR_SDTS covers two formats, so the read takes the one left in actual.
      dmiReadDEMs(thinning, 0, type == DEM_USGS_OR_SDTS ? actual : type);
    }
    dmiCloseDTEDFiles();
    dmClearDEMData();
  }
}
