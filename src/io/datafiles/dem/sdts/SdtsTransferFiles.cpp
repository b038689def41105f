/*
 * Adapts the module readers to the interface through which sdtsReadDEMTransfer asks for its data.
 * Most methods pass their arguments on and turn the readers' 1 or 0 into a bool. Two touch shared
 * state instead: sdtsGetByteOrder clears the flag that sdtsReadCEL0 later consults, and
 * SetCurrentDemCellSize writes the spacing into the import state.
 */
#include "io/datafiles/dem/sdts/SdtsTransferFiles.h"

#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/sdts/SdtsModuleReaders.h"

namespace {

// One flag for the whole program, not one per transfer object.
bool& machineOrder() {
  static bool flag = false;
  return flag;
}

}  // namespace

bool sdtsCellsInMachineOrder() { return machineOrder(); }

// Must run before sdtsReadCells, which picks its byte swapping by this flag. It cannot fail.
bool SdtsTransferFiles::sdtsGetByteOrder(int& flag) {
  machineOrder() = false;
  flag = 0;
  return true;
}

bool SdtsTransferFiles::sdtsReadIdentification(const std::string& prefix, std::string& title) {
  return sdtsReadIDEN(prefix, title) == 1;
}

bool SdtsTransferFiles::sdtsReadDomain(const std::string& prefix, int& first, int& second) {
  return sdtsReadDDOM(prefix, first, second) == 1;
}

bool SdtsTransferFiles::sdtsReadInternalReference(const std::string& prefix, double& xResolution, double& yResolution,
                                                  double& xOrigin, double& yOrigin, double& xScale, double& yScale) {
  return sdtsReadIREF(prefix, xResolution, yResolution, xOrigin, yOrigin, xScale, yScale) == 1;
}

bool SdtsTransferFiles::sdtsReadUnits(const std::string& prefix, int& feet) { return sdtsReadDDSH(prefix, feet) == 1; }

bool SdtsTransferFiles::sdtsReadExternalReference(const std::string& prefix, int& zone, std::string& system,
                                                  std::string& datum, std::string& documentation) {
  return sdtsReadXREF(prefix, zone, system, datum, documentation) == 1;
}

// The corners arrive here in the order 3, 2, 4, 1, x and y paired, but sdtsReadSPDM takes all x
// from 1 to 4, then all y. Since all are double references, the compiler would not notice a swap.
bool SdtsTransferFiles::sdtsReadSpatialDomain(const std::string& prefix, double& x3, double& y3, double& x2, double& y2,
                                              double& x4, double& y4, double& x1, double& y1, double xResolution,
                                              double yResolution) {
  return sdtsReadSPDM(prefix, x1, x2, x3, x4, y1, y2, y3, y4, xResolution, yResolution) == 1;
}

bool SdtsTransferFiles::sdtsReadLayerDefinition(const std::string& prefix, int& rows, int& columns) {
  return sdtsReadLDEF(prefix, rows, columns) == 1;
}

bool SdtsTransferFiles::sdtsReadCells(const std::string& prefix, double westX, double southY, double xResolution,
                                      double yResolution, int columns, int thinning, int firstDomainValue,
                                      int secondDomainValue, int feet, int wantedUnit, int rows) {
  return sdtsReadCEL0(prefix, westX, southY, xResolution, yResolution, columns, thinning, firstDomainValue,
                      secondDomainValue, feet, wantedUnit, rows) == 1;
}

// A cell size of 30 with thinning 3 gives a spacing of 90, matching the cells that sdtsReadCEL0
// keeps.
void SdtsTransferFiles::SetCurrentDemCellSize(double x, double y) {
  demimportrec& state = dmDEMImportState();
  state.dx = thinning_ * x, state.dy = thinning_ * y;
}
