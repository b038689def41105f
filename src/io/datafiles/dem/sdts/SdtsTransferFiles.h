#pragma once
// The transfer read over the module files: what sdtsReadDEMTransfer asks of the DEM import, given by
// the module readers and the import's grid.
#include <string>

#include "io/datafiles/dem/SdtsDemTransfer.h"

// Whether the cell values are in this machine's byte order; every transfer read clears it, so that
// cells are read big-end first as transfers store them.
bool sdtsCellsInMachineOrder();

class SdtsTransferFiles : public SdtsTransferModules {
 public:
  explicit SdtsTransferFiles(int thinning) : thinning_(thinning < 1 ? 1 : thinning) {}
  bool sdtsGetByteOrder(int& flag) override;
  bool sdtsReadIdentification(const std::string& prefix, std::string& title) override;
  bool sdtsReadDomain(const std::string& prefix, int& first, int& second) override;
  bool sdtsReadInternalReference(const std::string& prefix, double& xResolution, double& yResolution, double& xOrigin,
                                 double& yOrigin, double& xScale, double& yScale) override;
  bool sdtsReadUnits(const std::string& prefix, int& feet) override;
  bool sdtsReadExternalReference(const std::string& prefix, int& zone, std::string& system, std::string& datum,
                                 std::string& documentation) override;
  bool sdtsReadSpatialDomain(const std::string& prefix, double& x3, double& y3, double& x2, double& y2, double& x4,
                             double& y4, double& x1, double& y1, double xResolution, double yResolution) override;
  bool sdtsReadLayerDefinition(const std::string& prefix, int& rows, int& columns) override;
  bool sdtsReadCells(const std::string& prefix, double westX, double southY, double xResolution, double yResolution,
                     int columns, int thinning, int firstDomainValue, int secondDomainValue, int feet, int wantedUnit,
                     int rows) override;
  // The grid's spacing: the cell size times the thinning, as the grid was laid out.
  void SetCurrentDemCellSize(double x, double y) override;

 private:
  int thinning_;
};
