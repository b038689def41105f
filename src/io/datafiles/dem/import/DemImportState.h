#pragma once
// The one DEM import state of the program: the headers of the DEM files accepted for an import, the
// open DTED files, the clip region the dialog edits and, once built, the elevation grid. It
// outlives the import dialog so that a grid whose scatter set was not made can be kept next time.
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/HugePageAllocator.h"

// DEM type codes of every routine of the import.
enum DemType : int {
  DEM_USGS = 0,
  DEM_ARC = 1,
  DEM_GRASS = 2,
  DEM_DTED = 3,
  DEM_SDTS = 4,
  DEM_USGS_OR_SDTS = 5,  // told apart file by file by dmImportDEM
  DEM_GRIDFLOAT = 6,
  DEM_BIL = 7,
};

inline constexpr int kDtedHeaderSize = 3428;

// One grid cell; bit 0 of flags tells that it holds a value.
struct demcellrec {
  float elevation = 0.0f;
  std::uint32_t flags = 0;
  bool HasValue() const { return (flags & 1u) != 0; }
};

// The header of one DEM file; each format sets the fields it knows.
struct demrec {
  double xmin = 0.0, xmax = 0.0, ymax = 0.0, ymin = 0.0;  // extents of the posts (cell centres)
  std::int32_t ncols = 0, nrows = 0;
  double noData = 0.0;
  std::string title;  // USGS name field
  std::int32_t profileCount = 0;
  std::string path;
  std::int32_t groundSystem = 0, zone = 0;
  std::int32_t groundUnits = 0;     // 0 radians, 1 feet, 2 meters, 3 arc-seconds
  std::int32_t elevationUnits = 0;  // 1 feet, 2 meters
  std::int32_t longHeader = 0;
  double cellDx = 0.0, cellDy = 0.0, cellDz = 0.0;
  std::int32_t bitsPerValue = 0;
  std::int32_t byteOrder = 0;  // 0 little-endian, 1 big-endian
};

// An open DTED file; stays open from its header until the grid is built.
struct dtedfilerec {
  std::shared_ptr<std::FILE> file;
  std::vector<unsigned char> record;  // one data record
  int recordCount = 0;                // the DEM's columns
  int recordLength = 0;               // 2414 for level 1, else 254
  long dataOffset = kDtedHeaderSize;
};

using DtedHeader = std::array<unsigned char, kDtedHeaderSize>;

struct demimportrec {
  std::vector<demrec> dems;  // in the order of acceptance
  std::vector<dtedfilerec> dtedFiles;
  std::vector<DtedHeader> dtedHeaders;
  int heldType = DEM_USGS;
  std::vector<std::vector<demcellrec>> cells;  // ncols columns west to east of nrows cells south to north
  std::int32_t ncols = 0, nrows = 0;
  double dx = 0.0, dy = 0.0;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;  // clip region, then the grid's extents
  std::vector<float, HugePageAllocator<float>> storedElevations;  // kept by the smoothing

  int demCount() const { return static_cast<int>(dems.size()); }
  int dtedCount() const { return static_cast<int>(dtedFiles.size()); }
  bool HasGrid() const { return !cells.empty(); }
};

demimportrec& dmDEMImportState();

// The DEM type of a file (1, 2, 3, 5, 6 or 7), or -1.
int dmDetectDEMType(const std::string& path);
// Reads the headers of the named files (relative to folder) and appends those accepted to the
// state; names keeps only the accepted ones. actualType gets 0 or 4 for type 5. The count accepted.
int dmImportDEM(int type, const std::string& folder, std::vector<std::string>& names, int& actualType);
// The union of the held DEMs' extents; 0, 1, 1, 0 with none.
void dmGetDEMExtents(double& ymin, double& ymax, double& xmax, double& xmin);
// Frees the grid, the stored elevations and the headers and zeroes the sizes and extents; the DTED
// files stay.
void dmClearDEMData();
// Closes the DTED files and drops their headers.
void dmiCloseDTEDFiles();

// What the import needs of the SDTS transfer reader, installed by it; until then no file is a
// transfer. readHeader: 1 with the DEM's path (the prefix), cell sizes, extents, rows and columns
// filled for a transfer, 0 for a file that is none, -1 for a transfer it refused after its message.
// readCells fills the grid from the transfer with the wanted unit (0 meters, 1 feet) and thinning.
struct SdtsDemReaders {
  std::function<int(const std::string& path, demrec& dem)> readHeader;
  std::function<void(const demrec& dem, int wantedUnit, int thinning)> readCells;
};
void dmSetSdtsDemReaders(SdtsDemReaders readers);
const SdtsDemReaders& dmGetSdtsDemReaders();
