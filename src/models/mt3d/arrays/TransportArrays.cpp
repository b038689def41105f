/*
 * Writes real and integer arrays as a control line plus values, or as a single line when the array
 * is constant. The layer writers borrow values from the grid cells when the record has none, test
 * for a constant layer, write, and give the borrowed values back. Matrices are held as
 * values[column][row] while the file runs row by row, so writeRows swaps the indices. The list
 * writer for plain reals follows the same layout without a record.
 */
#include "models/mt3d/arrays/TransportArrays.h"

#include <algorithm>
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArrayGridExchange.h"

namespace {

constexpr int kConstantLocation = 0, kInternalLocation = 100;

// The control line's format field: "(nG15.6)" or "(nI3)" right-aligned in 20 columns.
std::string formatField(int perLine, const char* descriptor) {
  // For 10 and "G15.6" the format is "(10G15.6)", 9 characters, so 11 blanks go before it.
  char format[32], field[32];
  std::snprintf(format, sizeof format, "(%d%s)", perLine, descriptor);
  std::snprintf(field, sizeof field, "%20s", format);
  return field;
}

// The layer is held by column; every value is compared with the first.
bool isConstantLayer(const mfmatrix& values) {
  // The columns are separate vectors, so they are copied into one run for the uniformity test,
  // which takes a pointer and a count.
  std::vector<double> all;
  for (const std::vector<double>& column : values) all.insert(all.end(), column.begin(), column.end());
  return mfIsUniformReal(all.data(), all.size());
}

int truncated(double value) { return static_cast<int>(value); }

// Rows one after another, each row's values in column order, perLine to a line.
template <class Format>
void writeRows(std::FILE* file, const mfmatrix& values, int perLine, Format format) {
  // The row count is taken from the first column, so the columns must all be at least that long.
  const std::size_t columns = values.size(), rows = columns > 0 ? values[0].size() : 0;
  std::string line;
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < columns; ++j) {
      format(line, values[j][i]);
      // A line ends after perLine values and also at the end of a row. With 12 columns and 10 to a
      // line, a row takes a line of 10 and a line of 2, and the next row starts afresh.
      if ((j + 1) % static_cast<std::size_t>(perLine) == 0 || j + 1 == columns) {
        line += '\n';
        std::fputs(line.c_str(), file);
        line.clear();
      }
    }
}

// Fills a record without values from the cells for the write; false when it cannot.
bool fillForWrite(arrayrec& rec, int propertyCode, int layer, int species, bool& filled) {
  // Noted before the fill, since afterwards the record has values either way. The caller uses it
  // to decide whether to free them.
  filled = !rec.hasValues();
  return !filled || mfFillArrayFromMaterials(rec, propertyCode, layer, species);
}

}  // namespace

int mtGetNumTransportLayers() {
  int nk = 0;
  geGet3DGridDimensions(nullptr, nullptr, &nk);
  return nk;
}

void mtWriteRealArray(std::FILE* file, const double* values, int count) {
  if (count < 1) return;
  if (mfIsUniformReal(values, static_cast<std::size_t>(count))) {
    std::fprintf(file, "%10d %s%30s\n", kConstantLocation, mfFormatReal(values[0], 9, -1).c_str(), "");
    return;
  }
  const int perLine = std::min(count, 10);
  std::fprintf(file, "%10d %s%s%10d\n", kInternalLocation, mfFormatReal(1.0, 9, -1).c_str(),
               formatField(perLine, "G15.6").c_str(), 0);
  std::string line;
  for (int n = 0; n < count; ++n) {
    line += mfFormatReal(values[n], 15, 6);
    // The second test ends a last line that is not full: 23 values give lines of 10, 10 and 3.
    if ((n + 1) % perLine == 0 || n + 1 == count) {
      line += '\n';
      std::fputs(line.c_str(), file);
      line.clear();
    }
  }
}

void mtWriteLayerArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int species) {
  bool filled = false;
  // Nothing is written when the cells cannot supply the values, not even a control line.
  if (!fillForWrite(rec, propertyCode, layer, species, filled)) return;
  const mfmatrix& values = rec.values;
  if (!values.empty() && !values[0].empty()) {
    if (isConstantLayer(values)) {
      // The constant line has no separate multiplier, so the product goes out: multiplier 2 and
      // value 3 write 6.
      std::fprintf(file, "%10d %s%30s\n", kConstantLocation, mfFormatReal(rec.value * values[0][0], 9, -1).c_str(),
                   "");
    } else {
      const int perLine = std::min(static_cast<int>(values.size()), 10);
      std::fprintf(file, "%10d %s%s%10d\n", kInternalLocation, mfFormatReal(rec.value, 9, -1).c_str(),
                   formatField(perLine, "G15.6").c_str(), rec.printCode);
      writeRows(file, values, perLine, [](std::string& line, double v) { line += mfFormatReal(v, 15, 6); });
    }
  }
  // Only values borrowed for this write are freed; a record that came with its own keeps them.
  if (filled) mfFreeArrayRecValues(rec);
}

void mtWriteIntLayerArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer) {
  bool filled = false;
  if (!fillForWrite(rec, propertyCode, layer, -1, filled)) return;
  const mfmatrix& values = rec.values;
  if (!values.empty() && !values[0].empty()) {
    if (isConstantLayer(values)) {
      // The product is formed before it is truncated, so multiplier 1.5 and value 3 write 4.
      std::fprintf(file, "%10d%10d%30s\n", kConstantLocation, truncated(rec.value * values[0][0]), "");
    } else {
      const int perLine = std::min(static_cast<int>(values.size()), 30);
      std::fprintf(file, "%10d%10d%s%10d\n", kInternalLocation, truncated(rec.value),
                   formatField(perLine, "I3").c_str(), rec.printCode);
      writeRows(file, values, perLine, [](std::string& line, double v) {
        char text[16];
        std::snprintf(text, sizeof text, "%3d", truncated(v));
        line += text;
      });
    }
  }
  if (filled) mfFreeArrayRecValues(rec);
}
