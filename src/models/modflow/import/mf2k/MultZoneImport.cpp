// The multiplier and zone files of a MODFLOW-2000 name file: named arrays over the grid's rows and
// columns that the parameter clusters of the flow and areal packages name.
#include <algorithm>

#include "base/io/TokenReader.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/LayerArithmetic.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// NML or NZN: a count below 1 defines no arrays, and the list is still emptied.
bool readArrayCount(std::string& line, int& count) {
  if (!ioReadInt(line, count) || count > kMaxImportedArrays) return false;
  count = std::max(count, 0);
  return true;
}

void scale(mfmatrix& values, double factor) {
  if (factor == 1.0) return;
  for (auto& row : values)
    for (double& v : row) v *= factor;
}

// "M1 * M2 + M3": left to right, without precedence, over arrays defined earlier in the file.
bool readFunction(mf2kpackagefile& in, const EMfSimulation& simulation, mfnamedarray& array) {
  std::string line, name, op;
  if (!in.line(line) || !ioReadToken(line, name) || !simulation.CopyMultiplierArray(name, array)) return false;
  while (ioReadToken(line, op)) {
    if (!ioReadToken(line, name)) break;
    const mfmatrix* operand = simulation.GetMultiplierArray(name);
    if (!operand) return false;
    switch (op.empty() ? ' ' : op[0]) {
      case '+': mfArray2DAdd(array.values, *operand); break;
      case '-': mfArray2DSubtract(array.values, *operand); break;
      case '*': mfArray2DMultiply(array.values, *operand); break;
      case '/': mfArray2DDivide(array.values, *operand); break;
      default: break;
    }
  }
  return true;
}

}  // namespace

bool EMfSimulation::ImportMULT(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "MULT")) return true;
  EMfFileProgress progress(entry.file.get());
  mf2kpackagefile in(table, entry);
  std::string line;
  int count = 0;
  if (!in.line(line) || !readArrayCount(line, count)) return false;
  multiplierArrays.clear();
  for (int n = 0; n < count; ++n) {
    std::string name, word;
    if (!in.line(line) || !ioReadToken(line, name)) return false;
    mfnamedarray array;
    if (ioReadToken(line, word) && mfSameWord(word, "FUNCTION")) {
      if (!readFunction(in, *this, array)) return false;
    } else {
      double multiplier = 1.0;
      if (!in.realLayer(array.values, multiplier)) return false;
      // The program reads the array as MODFLOW-2000 does, its CNSTNT applied.
      scale(array.values, multiplier);
    }
    array.name = name;
    multiplierArrays.push_back(std::move(array));
    progress.Array();
  }
  progress.Finish();
  return true;
}

bool EMfSimulation::ImportZONE(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "ZONE")) return true;
  EMfFileProgress progress(entry.file.get());
  mf2kpackagefile in(table, entry);
  std::string line;
  int count = 0;
  if (!in.line(line) || !readArrayCount(line, count)) return false;
  zoneArrays.clear();
  for (int n = 0; n < count; ++n) {
    mfnamedarray array;
    mfIntLayer zones;
    if (!in.line(line) || !ioReadToken(line, array.name) || !in.intLayer(zones)) return false;
    for (const auto& row : zones) array.values.emplace_back(row.begin(), row.end());
    zoneArrays.push_back(std::move(array));
    progress.Array();
  }
  progress.Finish();
  return true;
}
