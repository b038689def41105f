/*
 * Runs an SDTS raster transfer as a chain of module reads in which the first failure ends the
 * whole read with 0. No-data values, cell size, feet flag, grid size and corner are gathered in
 * locals and go to the cell reader together at the end. The title is kept in a static string
 * instead, so that it can be asked for during and after the read.
 */
#include "io/datafiles/dem/SdtsDemTransfer.h"

namespace {

std::string& transferTitle() {
  static std::string title;
  return title;
}

}  // namespace

const std::string& sdtsGetTransferTitle() { return transferTitle(); }

int sdtsFeetFlag(const std::string& unit) { return unit == "FEET" ? 1 : 0; }

int sdtsReadDEMTransfer(SdtsTransferModules& modules, const std::string& prefix, int wantedUnit, int thinning) {
  if (prefix.size() > kSdtsPrefixLimit) return 0;
  int byteOrder = 0;
  modules.sdtsGetByteOrder(byteOrder);

  std::string title;
  if (!modules.sdtsReadIdentification(prefix, title) || title.size() > kSdtsTitleLimit) return 0;
  transferTitle() = title;

  int firstDomainValue = 0, secondDomainValue = 0;
  if (!modules.sdtsReadDomain(prefix, firstDomainValue, secondDomainValue)) return 0;

  double xResolution = 0.0, yResolution = 0.0, xOrigin = 0.0, yOrigin = 0.0, xScale = 0.0, yScale = 0.0;
  if (!modules.sdtsReadInternalReference(prefix, xResolution, yResolution, xOrigin, yOrigin, xScale, yScale))
    return 0;
  modules.SetCurrentDemCellSize(xResolution, yResolution);

  int feet = 0;
  if (!modules.sdtsReadUnits(prefix, feet)) return 0;

  int zone = 0;
  std::string system, datum, documentation;
  if (!modules.sdtsReadExternalReference(prefix, zone, system, datum, documentation)) return 0;

  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0, x4 = 0.0, y4 = 0.0;
  // The points go in as 3, 2, 4, 1, the order of the reader's parameters. All are plain doubles,
  // so a swapped pair would compile unnoticed.
  if (!modules.sdtsReadSpatialDomain(prefix, x3, y3, x2, y2, x4, y4, x1, y1, xResolution, yResolution)) return 0;

  int rows = 0, columns = 0;
  if (!modules.sdtsReadLayerDefinition(prefix, rows, columns)) return 0;

  // Points 1 and 2 bound the west side, 1 and 4 the south side; point 3 is the north-east corner.
  const double westX = x1 < x2 ? x1 : x2;
  // Taking the smaller value allows for a slanted south edge: y1 = 100 and y4 = 90 give 90.
  const double southY = y1 < y4 ? y1 : y4;
  return modules.sdtsReadCells(prefix, westX, southY, xResolution, yResolution, columns, thinning, firstDomainValue,
                               secondDomainValue, feet, wantedUnit, rows)
             ? 1
             : 0;
}
