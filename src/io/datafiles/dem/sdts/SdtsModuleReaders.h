#pragma once
// The module readers of an SDTS raster DEM transfer over the ISO 8211 reader. Each reads its module
// file (the prefix, the module name and ".DDF") to the end and returns 1, or shows its failure as an
// error and returns 0; the identification reader fails silently when its file is missing, which is
// how the DEM import tells a transfer from a USGS DEM.
#include <climits>
#include <string>

// The no-data value of a domain module without one: equal to no cell value.
inline constexpr int kSdtsNoDomainValue = INT_MIN;

// The name without its last 8 characters (a module name and ".DDF"); 0 for a name too short or a
// prefix longer than kSdtsPrefixLimit.
int sdtsGetTransferPrefix(const std::string& name, std::string& prefix);
// "TITL" of "IDEN".
int sdtsReadIDEN(const std::string& prefix, std::string& title);
// unitIsFeet is 1 when "UNIT" of "DDSH" is "FEET", else 0, as when there is no unit.
int sdtsReadDDSH(const std::string& prefix, int& unitIsFeet);
// The "DVAL" of the "DDOM" records whose "RCID" is 1 and 2; kSdtsNoDomainValue for a record without.
int sdtsReadDDOM(const std::string& prefix, int& noData1, int& noData2);
// "XHRS" and "YHRS", which the transfer needs, and "XORG", "YORG", "SFAX", "SFAY" of "IREF".
int sdtsReadIREF(const std::string& prefix, double& xhrs, double& yhrs, double& xorg, double& yorg, double& sfax,
                 double& sfay);
// "ZONE", "RSNM", "HDAT" and "RDOC" of "XREF"; a text over kSdtsPrefixLimit characters is refused.
int sdtsReadXREF(const std::string& prefix, int& zone, std::string& rsnm, std::string& hdat, std::string& rdoc);
// The first four points of the "DMSA" field, each moved by -xhrs / 2 in x and yhrs / 2 in y; points
// the module lacks are 0 before the move.
int sdtsReadSPDM(const std::string& prefix, double& x1, double& x2, double& x3, double& x4, double& y1, double& y2,
                 double& y3, double& y4, double xhrs, double yhrs);
// "NROW" and "NCOL" of "LDEF", which the transfer needs, each at least 1.
int sdtsReadLDEF(const std::string& prefix, int& nrow, int& ncol);
// The cell values of "CEL0", one record a row from north to south, into the DEM import's grid, the
// transfer's south-west post at (xWest, ySouth).
int sdtsReadCEL0(const std::string& prefix, double xWest, double ySouth, double xhrs, double yhrs, int ncol,
                 int thinning, int noData1, int noData2, int unitIsFeet, int elevationUnitsChoice, int nrow);
// The whole transfer into the grid; elevationUnitsChoice 1 feet, 0 meters.
int sdtsReadTransfer(const std::string& prefix, int elevationUnitsChoice, int thinning);
