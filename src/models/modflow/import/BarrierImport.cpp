/*
 * Fills the layer entries of a barrier record from a file and counts the barriers added. The entry
 * points differ only in the format flag they hand to importBarrier, which opens the file, runs one
 * BarrierReader over it and closes it before looking at the outcome. The reader walks the grid's
 * layers and the record's linked list side by side. A barrier outside the grid ends the reading
 * without a read error, through mismatch, and importBarrier then gives the warning.
 */
#include "models/modflow/import/BarrierImport.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/BarrierCells.h"

namespace {

class BarrierReader : public EMfiPackageReader {
 public:
  using EMfiPackageReader::EMfiPackageReader;

  // false with mismatch set when a barrier names a cell outside the grid.
  bool read(mfhfbrec& record, bool& mismatch) {
    if (!next()) return fail(-1, "Cannot read line containing NHFB.");
    // NHFB is not compared with the barriers the groups hold.
    int declared = 0;
    if (!readInt(declared)) return fail(line_, "Failed reading NHFB.");
    if (!next()) return fail(-1, "Cannot read line containing NBRLAY.");
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    beginProgress("Reading MODFLOW Barrier File (%s)");
    mfhfblayerrec* entry = record.layers.get();
    // Stops at the shorter of the grid's layers and the record's list. No entry is created here,
    // so the list must hold one for each layer beforehand.
    for (int k = 1; k <= layers && entry; ++k, entry = entry->next.get()) {
      int count = 0;
      // The NBRLAY line of a layer may be missing: that shows only here.
      if (!readInt(count)) return fail(-1, "Failed reading NBRLAY.");
      // Tested before the first barrier line is read; a count of 0 or less reads no barrier lines
      // for the layer.
      if (count > 0 && !mfCountFits(count, file_)) return fail(-1, "Cannot read line containing I1, J1, I2, J2, HC.");
      for (int b = 0; b < count; ++b) {
        if (!next()) return fail(-1, "Cannot read line containing I1, J1, I2, J2, HC.");
        int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
        double hc = 0.0;
        if (!readInt(i1)) return fail(line_, "Failed reading I1.");
        if (!readInt(j1)) return fail(line_, "Failed reading J1.");
        if (!readInt(i2)) return fail(line_, "Failed reading I2.");
        if (!readInt(j2)) return fail(line_, "Failed reading J2.");
        // Both cells must lie in the grid: a barrier beside no cell is refused with the rest.
        if (i1 < 1 || i1 > rows || j1 < 1 || j1 > columns || i2 < 1 || i2 > rows || j2 < 1 || j2 > columns) {
          mismatch = true;
          return false;
        }
        if (!readReal(hc)) return fail(line_, "Failed reading HC.");
        mfAddBarrier(*entry, k, i1, j1, i2, j2, &hc);
        ++record.numBarriers;
      }
      // After the last layer the file may simply end, so a missing line is no failure yet.
      // Clearing the text makes the next layer's count unreadable instead of taking leftovers of
      // the old line.
      if (!next()) text_.clear();
      advance();
    }
    return true;
  }
};

int importBarrier(const std::string& path, mfhfbrec& record, bool freeFormat) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  record.fileName = ouGetFileName(path);
  bool mismatch = false;
  const bool read = BarrierReader(path, file, freeFormat).read(record, mismatch);
  std::fclose(file);
  if (mismatch) {
    utMessage(MSG_WARNING, "The horizontal flow barrier package has data that does not correspond to the current simulation.");
    mfDeleteBarriers(mfBarrierData());
  }
  return read ? 1 : 0;
}

}  // namespace

int mfiImportFormattedBarrier(const std::string& path, mfhfbrec& record) { return importBarrier(path, record, false); }
int mfiImportFreeFormattedBarrier(const std::string& path, mfhfbrec& record) { return importBarrier(path, record, true); }
// Relies on the flag mfiFindBasicPackageFileFormat sets, so the basic package has to be examined
// first.
int mfiImportBarrier(const std::string& path, mfhfbrec& record) {
  return importBarrier(path, record, mfiFreeFormat() != 0);
}
