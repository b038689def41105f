#pragma once
// Reading a DEM delivered as an SDTS raster transfer: a set of ISO 8211 module files that share a
// prefix (the path of any of them less its last eight characters, "IDEN.DDF" and the like). Seven
// description modules are read in a fixed order, the current DEM takes the transfer's cell size, and
// the cell reader gets the transfer's south-west corner to fill the DEM's cells. The module readers,
// their byte-order setting and the current DEM belong to the DEM import, which hands them in.
#include <cstddef>
#include <string>

// The limits of the transfer's texts; longer ones are refused, not cut.
inline constexpr std::size_t kSdtsPrefixLimit = 255;
inline constexpr std::size_t kSdtsTitleLimit = 254;

// The feet flag of a "UNIT" subfield of "DDSH.DDF": 1 exactly for "FEET", else 0 (metres), so that
// "feet" or "FEET " count as metres.
int sdtsFeetFlag(const std::string& unit);

// What the transfer read needs of the DEM import. Each module reader takes the prefix first, reads
// its module to the end and returns false after reporting its own failure (the identification
// reader stays silent when its file is missing). A value whose subfield is missing is left as it
// was.
class SdtsTransferModules {
 public:
  virtual ~SdtsTransferModules() = default;
  // Records the machine's byte order for the cell reader (transfers store values big-end first).
  virtual bool sdtsGetByteOrder(int& flag) = 0;
  // "IDEN.DDF": the "TITL" subfield.
  virtual bool sdtsReadIdentification(const std::string& prefix, std::string& title) = 0;
  // "DDOM.DDF": the "DVAL" of the records whose "RCID" is 1 and 2, the transfer's no-data values.
  virtual bool sdtsReadDomain(const std::string& prefix, int& first, int& second) = 0;
  // "IREF.DDF": "XHRS", "YHRS" (the cell size), "XORG", "YORG", "SFAX", "SFAY".
  virtual bool sdtsReadInternalReference(const std::string& prefix, double& xResolution, double& yResolution,
                                         double& xOrigin, double& yOrigin, double& xScale, double& yScale) = 0;
  // "DDSH.DDF": feet is sdtsFeetFlag of "UNIT".
  virtual bool sdtsReadUnits(const std::string& prefix, int& feet) = 0;
  // "XREF.DDF": "ZONE", "RSNM", "HDAT", "RDOC".
  virtual bool sdtsReadExternalReference(const std::string& prefix, int& zone, std::string& system,
                                         std::string& datum, std::string& documentation) = 0;
  // "SPDM.DDF": the four points of the spatial domain in the order of the "DMSA" field, each already
  // moved by minus half the x resolution in x and half the y resolution in y.
  virtual bool sdtsReadSpatialDomain(const std::string& prefix, double& x3, double& y3, double& x2, double& y2,
                                     double& x4, double& y4, double& x1, double& y1, double xResolution,
                                     double yResolution) = 0;
  // "LDEF.DDF": "NROW" and "NCOL".
  virtual bool sdtsReadLayerDefinition(const std::string& prefix, int& rows, int& columns) = 0;
  // "CEL0.DDF" into the current DEM's cells, the first record the transfer's top row at westX.
  virtual bool sdtsReadCells(const std::string& prefix, double westX, double southY, double xResolution,
                             double yResolution, int columns, int thinning, int firstDomainValue,
                             int secondDomainValue, int feet, int wantedUnit, int rows) = 0;
  // The current DEM's x and y cell size.
  virtual void SetCurrentDemCellSize(double x, double y) = 0;
};

// Reads the transfer with the modules; wantedUnit 0 metres or 1 feet, thinning at least 1. 1 when
// the cell module was read to its end, else 0: the first module that fails ends the read (what was
// set before stays: the title after the identification, the DEM's cell size after the internal
// reference), and so does a prefix or a title longer than its limit. No message of its own.
int sdtsReadDEMTransfer(SdtsTransferModules& modules, const std::string& prefix, int wantedUnit, int thinning);

// The title of the transfer read last, which the cell reader shows with its progress.
const std::string& sdtsGetTransferTitle();
