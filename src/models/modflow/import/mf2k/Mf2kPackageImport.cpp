/*
 * Reads data lines, arrays and bounded counts from one package file for the package importers. The
 * grid dimensions and array source are taken at construction and shape the later layer reads, so a
 * changed grid needs Refresh first.
 */
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"

#include <limits>

#include "base/io/TokenReader.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"

mf2kpackagefile::mf2kpackagefile(const mfnamefile& table, const mfnamefileentry& entry) : table_(table), entry_(entry) {
  Refresh();
}

void mf2kpackagefile::Refresh() {
  geGet3DGridDimensions(&rows, &columns, &layers);
  // Needs the columns fetched just above.
  source_ = mfArraySource(table_, entry_.unit, columns);
}

bool mf2kpackagefile::line(std::string& text) const { return mf2kReadDataLine(text, file()); }

bool mf2kpackagefile::realLayer(mfRealLayer& layer, double& multiplier, bool* binary) const {
  return mf2kRead2DRealArray(file(), layer, rows, columns, multiplier, source_, binary);
}

bool mf2kpackagefile::realValues(std::vector<double>& values, int count, double& multiplier) const {
  return mf2kRead1DArray(file(), values, count, multiplier, source_);
}

bool mf2kpackagefile::intLayer(mfIntLayer& layer) const {
  int multiplier = 1;
  if (!mf2kRead2DIntArray(file(), layer, rows, columns, multiplier, source_)) return false;
  // MODFLOW-2000 applies ICONST to every value it reads; a product beyond an integer refuses the array.
  if (multiplier != 1)
    for (auto& row : layer)
      for (int& v : row) {
        // Widened before multiplying so the range test sees the true product: 70000 times 70000
        // gives 4900000000, above 2147483647, and the read fails with earlier cells already
        // scaled.
        const long long product = static_cast<long long>(v) * multiplier;
        if (product > std::numeric_limits<int>::max() || product < std::numeric_limits<int>::min()) return false;
        v = static_cast<int>(product);
      }
  return true;
}

// Accepts 0 through most inclusive, so a caller can size a vector by the value.
bool mf2kReadCount(std::string& line, int& value, int most) {
  return ioReadInt(line, value) && value >= 0 && value <= most;
}
