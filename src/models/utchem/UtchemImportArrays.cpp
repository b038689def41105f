/*
 * Fills cell arrays from text cards. The readers first reshape their target to the 3D grid through
 * shape, so old contents do not survive, and the arrays are indexed by layer, then column, then
 * row. chiReadArrayByOption picks the reader and chiReadArrayTriple builds on it;
 * chiModifyCellArray changes an array that already has its shape.
 */
#include "models/utchem/UtchemImportArrays.h"

#include <algorithm>
#include <cmath>

#include "base/io/TokenReader.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemImportLines.h"

namespace {

void shape(chcellarray& array, double fill) {
  array.clear();
  chFitArrayToGrid(fill, array);
}

}  // namespace

bool chiReadArrayConstant(std::FILE* file, chcellarray& array) {
  std::string line;
  double value = 0.0;
  std::string token;
  if (!chiReadLine(file, line) || !ioReadToken(line, token)) return false;
  chiParseRepeat(token, value);
  // Tested before shape is called, so a rejected value leaves the array as it was.
  if (value == kChNotImported) return false;
  shape(array, value);
  return true;
}

bool chiReadArrayByLayer(std::FILE* file, chcellarray& array) {
  std::string line;
  if (!chiReadLine(file, line)) return false;
  shape(array, 0.0);
  for (auto& layer : array) {
    double value = 0.0;
    // A short line is no failure: with three layers, "0.2 0.3" gives 0.2, 0.3 and 0.0.
    if (!ioReadDouble(line, value)) break;
    for (auto& column : layer) std::fill(column.begin(), column.end(), value);
  }
  return true;
}

bool chiReadArrayByCell(std::FILE* file, chcellarray& array) {
  shape(array, 0.0);
  const chgridcounts n = chGetGridCounts();
  std::string line;
  if (n.empty()) return chiReadLine(file, line);
  chilistreader list(file);
  bool filling = false;  // a repeat group stands for the rest of the array, whatever its count
  double value = 0.0;
  // Rows run outside columns to follow the file, although storage is by column: with two columns
  // and two rows, 1 2 3 4 puts 1 and 2 into row 0 of the two columns, then 3 and 4 into row 1.
  for (auto& layer : array)
    for (int j = 0; j < n.ny; ++j)
      for (auto& column : layer) {
        int repeat = 0;
        if (!filling && !list.Next(value, repeat)) return false;
        filling = filling || repeat != 0;
        column[j] = value;
      }
  return true;
}

bool chiReadArrayByOption(std::FILE* file, chcellarray& array, int option) {
  if (option < 0 || option > 2 || !chiSkipLines(file, 3)) return false;
  if (option == 0) return chiReadArrayConstant(file, array);
  return option == 1 ? chiReadArrayByLayer(file, array) : chiReadArrayByCell(file, array);
}

bool chiReadArrayTriple(std::FILE* file, chcellarray& a, chcellarray& b, chcellarray& c, int option) {
  if (option != 0) return chiReadArrayByOption(file, a, option) && chiReadArrayByOption(file, b, option) &&
                          chiReadArrayByOption(file, c, option);
  if (!chiSkipLines(file, 3)) return false;
  for (chcellarray* array : {&a, &b, &c})
    if (!chiReadArrayConstant(file, *array)) return false;
  return true;
}

bool chiModifyCellArray(std::string line, chcellarray& array) {
  int range[7] = {};
  for (int& value : range)
    if (!ioReadInt(line, value)) return false;
  double value = 0.0;
  if (!ioReadDouble(line, value)) return false;
  const int operation = range[6];
  // Firsts below 1 and lasts past the array are cut off. For example, "1 2 1 1 3 3 2 0.5" halves
  // the cells of columns 1 and 2 in row 1 of layer 3.
  for (int k = std::max(range[4], 1); k <= range[5] && k <= static_cast<int>(array.size()); ++k) {
    auto& layer = array[k - 1];
    for (int i = std::max(range[0], 1); i <= range[1] && i <= static_cast<int>(layer.size()); ++i) {
      auto& column = layer[i - 1];
      for (int j = std::max(range[2], 1); j <= range[3] && j <= static_cast<int>(column.size()); ++j) {
        double& cell = column[j - 1];
        if (operation == 1) cell = value;
        if (operation == 2) cell *= value;
        if (operation == 3) cell += value;
      }
    }
  }
  return true;
}

void chiEmptyDefaultArray(chcellarray& array, int kind) {
  double value = 0.0;
  if (!chUniformArrayValue(array, value)) return;
  const double fallback = kind == CH_WATER ? 1.0 : (kind == CH_CHLORIDE || kind == CH_CALCIUM ? 0.009 : 0.0);
  // A uniform 0.0090005 still counts as 0.009, being within 1e-6 of it.
  if (std::fabs(value - fallback) <= 1e-6) array.clear();
}
