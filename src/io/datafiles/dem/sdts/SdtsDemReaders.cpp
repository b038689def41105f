/*
 * Fills a DEM's header by running the module readers in turn on one transfer prefix, and registers
 * that function with a cell reader for the DEM import to call.
 */
#include "io/datafiles/dem/sdts/SdtsDemReaders.h"

#include <algorithm>

#include "io/datafiles/dem/sdts/SdtsModuleReaders.h"

int sdtsReadDEMHeader(const std::string& path, demrec& dem) {
  std::string prefix, title;
  // A failure here means no transfer and gives 0; any later one gives -1, with dem perhaps partly
  // filled.
  if (!sdtsGetTransferPrefix(path, prefix) || !sdtsReadIDEN(prefix, title)) return 0;
  dem.path = prefix;
  double xhrs = 0, yhrs = 0, xorg = 0, yorg = 0, sfax = 0, sfay = 0;
  if (!sdtsReadIREF(prefix, xhrs, yhrs, xorg, yorg, sfax, sfay)) return -1;
  dem.cellDx = xhrs, dem.cellDy = yhrs;
  double x1, x2, x3, x4, y1, y2, y3, y4;
  if (!sdtsReadSPDM(prefix, x1, x2, x3, x4, y1, y2, y3, y4, xhrs, yhrs)) return -1;
  // The outer value of each pair gives the box around a quadrilateral with slanted sides: x1 = 100
  // and x2 = 98 give xmin 98.
  dem.xmin = std::min(x1, x2), dem.xmax = std::max(x3, x4);
  dem.ymax = std::max(y2, y3), dem.ymin = std::min(y1, y4);
  int rows = 0, columns = 0;
  if (!sdtsReadLDEF(prefix, rows, columns)) return -1;
  dem.nrows = rows, dem.ncols = columns;
  return 1;
}

void sdtsInstallDemReaders() {
  dmSetSdtsDemReaders({sdtsReadDEMHeader, [](const demrec& dem, int wantedUnit, int thinning) {
                         sdtsReadTransfer(dem.path, wantedUnit, thinning);
                       }});
}
