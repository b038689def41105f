/*
 * Writes single layers of real or integer values as MODFLOW array records. Flat per-cell lists are
 * first turned into values[column][row], and records without values are filled from the cells for
 * the time of the write. Each writer then checks that the values cover the grid and chooses
 * between a one-line constant and a control line followed by rows from writeRows. Nothing is
 * returned: input of the wrong size simply leaves the file without the record.
 */
#include "models/modflow/mf2kfiles/PackageArrays.h"

#include <algorithm>
#include <cmath>

#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/LineBuffer.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// The tolerance absorbs rounding in a stored multiplier: 1.0000005 counts as 1, 1.00001 does not.
bool unitMultiplier(double multiplier) { return std::fabs(multiplier - 1.0) <= 1e-6; }

// Gathers the cells into one contiguous run because mfIsUniformReal takes a pointer and a count.
// Cells beyond rows and columns are left out of the test.
bool uniform(const mfmatrix& values, int rows, int columns) {
  std::vector<double> all;
  all.reserve(static_cast<std::size_t>(rows) * columns);
  for (int j = 0; j < columns; ++j)
    for (int i = 0; i < rows; ++i) all.push_back(values[j][i]);
  return mfIsUniformReal(all.data(), all.size());
}

template <class Matrix>
bool uniformInt(const Matrix& values, int rows, int columns) {
  // Reads values[0][0], so covers must have accepted the array first. Codes are compared exactly,
  // without the tolerance used for reals.
  for (int j = 0; j < columns; ++j)
    for (int i = 0; i < rows; ++i)
      if (values[j][i] != values[0][0]) return false;
  return true;
}

// Guards each index the writers use, values[0][0] included. Larger arrays pass, and only the
// leading rows and columns are then written.
bool covers(const auto& values, int rows, int columns) {
  if (rows <= 0 || columns <= 0 || static_cast<int>(values.size()) < columns) return false;
  for (int j = 0; j < columns; ++j)
    if (static_cast<int>(values[j].size()) < rows) return false;
  return true;
}

// Ends the line after every perLine values and at the end of each row.
template <class Value, class Append>
void writeRows(std::FILE* file, const Value& values, int rows, int columns, int perLine, Append append) {
  mfLineBuffer text(file);
  for (int i = 0; i < rows; ++i) {
    int count = 0;
    for (int j = 0; j < columns; ++j) {
      append(text, values[j][i]);
      ++count;
      // With 23 columns and 10 a line, a row gives lines of 10, 10 and 3 values. With 20 columns
      // both conditions hold at the last value, yet the line ends just once.
      if (count % perLine == 0 || count == columns) text.EndLine();
    }
  }
}

template <class T>
std::vector<std::vector<T>> columnsOf(const std::vector<T>& values, int rows, int columns) {
  std::vector<std::vector<T>> byColumn(columns, std::vector<T>(rows));
  // With 2 rows and 3 columns, values[4] is row 1, column 1 (from 0), since 1 * 3 + 1 = 4. Callers
  // check the list's size beforehand.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) byColumn[j][i] = values[static_cast<std::size_t>(i) * columns + j];
  return byColumn;
}

void gridRowsColumns(int& rows, int& columns) {
  int layers = 0;
  rows = columns = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
}

bool freeFormatWriting() { return !mfSimulation() || mfSimulation()->freeFormatArrays; }

// Fills a record without values from the cells for the write; the caller frees them again.
bool fillForWrite(arrayrec& rec, int propertyCode, int layer) {
  // True only when this call did the filling. Callers free the values on that answer alone, so a
  // record that came with its own values keeps them.
  if (rec.hasValues()) return false;
  mfFillArrayFromMaterials(rec, propertyCode, layer + 1, 0);
  return true;
}

void writeFixedReal(std::FILE* file, const mfmatrix& values, int rows, int columns, double multiplier, int unit,
                    int printCode) {
  // The same count goes into the format text and into writeRows, and the two must agree: 12
  // columns give "(10G15.6)" and lines of 10 and 2 values.
  const int perLine = std::min(columns, 10);
  if (unitMultiplier(multiplier) && uniform(values, rows, columns)) {
    // A unit of 0 in the first field tells MODFLOW that the second field is the value for the
    // whole layer and that no rows follow.
    std::fprintf(file, "%10d %s\n", 0, mfFormatReal(values[0][0] * multiplier, 9, -1).c_str());
    return;
  }
  char format[32];
  std::snprintf(format, sizeof format, "(%dG15.6)", perLine);
  std::fprintf(file, "%10d %s%20s%10d\n", unit, mfFormatReal(multiplier, 9, -1).c_str(), format, printCode);
  // The width of 15 and the 6 digits repeat the G15.6 of the control line, by which a fixed-format
  // reader finds the columns.
  writeRows(file, values, rows, columns, perLine,
            [](mfLineBuffer& text, double v) { text.Append(mfFormatReal(v, 15, 6)); });
}

}  // namespace

void mfWriteFreeArray2D(std::FILE* file, const mfmatrix& values, int rows, int columns, double multiplier,
                        int printCode) {
  if (!file || !covers(values, rows, columns)) return;
  if (unitMultiplier(multiplier) && uniform(values, rows, columns)) {
    std::fprintf(file, "CONSTANT %s\n", mfFormatReal(multiplier * values[0][0]).c_str());
    return;
  }
  // The multiplier goes on the control line and the values below stay unscaled, since the reader
  // multiplies them. The CONSTANT line has no place for a multiplier, so there it is worked into
  // the value.
  std::fprintf(file, "INTERNAL %s (free) %d\n", mfFormatReal(multiplier).c_str(), printCode);
  writeRows(file, values, rows, columns, std::min(columns, 10), [](mfLineBuffer& text, double v) {
    text.AppendReal(v);
    text.Append(' ');
  });
}

void mfWriteLayerRealArray(std::FILE* file, const std::vector<double>& values, double multiplier) {
  int rows = 0, columns = 0;
  gridRowsColumns(rows, columns);
  mfWriteLayerRealArray(file, values, rows, columns, multiplier);
}

void mfWriteLayerRealArray(std::FILE* file, const std::vector<double>& values, int rows, int columns,
                           double multiplier) {
  // The cast makes the product a size_t, so that a large grid cannot overflow int in the
  // comparison.
  if (rows <= 0 || columns <= 0 || values.size() != static_cast<std::size_t>(rows) * columns) return;
  mfWriteFreeArray2D(file, columnsOf(values, rows, columns), rows, columns, multiplier, -1);
}

void mfWriteLayerIntArray(std::FILE* file, const std::vector<int>& values, double multiplier) {
  int rows = 0, columns = 0;
  gridRowsColumns(rows, columns);
  if (rows <= 0 || columns <= 0 || values.size() != static_cast<std::size_t>(rows) * columns) return;
  mfiWriteIntArray(static_cast<int>(multiplier), file, columnsOf(values, rows, columns), 0, rows, columns, -1);
}

void mfiWriteIntArray(int multiplier, std::FILE* file, const std::vector<std::vector<int>>& values, int unit,
                      int rows, int columns, int printCode) {
  if (!file || !covers(values, rows, columns)) return;
  const bool free = freeFormatWriting();
  if (multiplier == 1 && uniformInt(values, rows, columns)) {
    if (free)
      std::fprintf(file, "CONSTANT %d\n", values[0][0]);
    else
      std::fprintf(file, "%10d%10d\n", 0, values[0][0]);
    return;
  }
  // Integer rows take up to 80 values a line, against 10 for reals; the fixed format text below
  // carries the same number.
  const int perLine = std::min(columns, 80);
  if (free) {
    std::fprintf(file, "INTERNAL %d (free) %d\n", multiplier, printCode);
  } else {
    char format[32];
    std::snprintf(format, sizeof format, "(%dI3)", perLine);
    std::fprintf(file, "%10d%10d%20s%10d\n", unit, multiplier, format, printCode);
  }
  writeRows(file, values, rows, columns, perLine, [free](mfLineBuffer& text, int v) {
    // Sixteen characters hold the longest int with its sign, the blank and the terminator:
    // "-2147483648 " takes 13.
    char field[16];
    std::snprintf(field, sizeof field, free ? "%d " : "%3d", v);
    text.Append(field);
  });
}

// Codes are stored as doubles and cut toward zero on the way out, as is the multiplier. If filling
// yields no values, codes stays empty and mfiWriteIntArray writes nothing.
void mfWriteIntArrayRec(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int printCode) {
  int rows = 0, columns = 0;
  gridRowsColumns(rows, columns);
  const bool filled = fillForWrite(rec, propertyCode, layer);
  std::vector<std::vector<int>> codes(rec.values.size());
  for (std::size_t j = 0; j < rec.values.size(); ++j)
    for (double v : rec.values[j]) codes[j].push_back(static_cast<int>(v));
  mfiWriteIntArray(static_cast<int>(rec.value), file, codes, 0, rows, columns, printCode);
  if (filled) mfFreeArrayRecValues(rec);
}

void mfiWriteRealArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int unit, bool freeFormat,
                       bool binary, const std::string& suffix, const std::string* filePrefix) {
  if (!file) return;
  int rows = 0, columns = 0;
  gridRowsColumns(rows, columns);
  const bool filled = fillForWrite(rec, propertyCode, layer);
  if (covers(rec.values, rows, columns)) {
    // The fixed form takes precedence, so binary has an effect only together with freeFormat.
    if (!freeFormat) {
      writeFixedReal(file, rec.values, rows, columns, rec.value, unit, rec.printCode);
    } else if (!binary || (unitMultiplier(rec.value) && uniform(rec.values, rows, columns))) {
      // A uniform layer needs no side file: it goes out as one CONSTANT line either way.
      mfWriteFreeArray2D(file, rec.values, rows, columns, rec.value, -1);
    } else {
      // The record is held by column while mfWrite2DRealArray takes rows, hence the swapped
      // indices.
      mfRealLayer layerRows(rows, std::vector<double>(columns));
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) layerRows[i][j] = rec.values[j][i];
      const std::string prefix = filePrefix ? *filePrefix : mfSimulation() ? mfSimulation()->name : std::string();
      mfWrite2DRealArray(file, layerRows, rec.value, true, suffix, true, rec.printCode, mfarraytarget{prefix});
    }
  }
  // Stands outside the covers test so that values filled for this call are freed even when they
  // did not cover the grid.
  if (filled) mfFreeArrayRecValues(rec);
}
