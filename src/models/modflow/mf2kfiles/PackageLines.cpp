/*
 * Holds stateless helpers for the list-package code: opening and joining files, finding cells in
 * the global 3D grid, and converting between an output option and a unit number. The cell
 * functions ask the grid afresh on each call, so they follow a change of grid.
 */
#include "models/modflow/mf2kfiles/PackageLines.h"

#include <cctype>
#include <cstring>

#include "base/io/RewrittenFile.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/PackageRecords.h"

mfFilePtr mfOpenPackageFile(const std::string& path) { return mfFilePtr(ioOpenRewrittenFile(path, "w"), &std::fclose); }

void mfAppendScratchFile(std::FILE* file, std::FILE* scratch) {
  std::rewind(scratch);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, scratch)) > 0;) std::fwrite(buffer, 1, n, file);
}

gridcellrec* mfCellAt(int layer, int row, int column) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  // The indices are checked before the lookup. geGet3DCell takes row, column, layer, an order
  // different from this function's own.
  if (row < 1 || row > rows || column < 1 || column > columns || layer < 1 || layer > layers) return nullptr;
  return geGet3DCell(row, column, layer);
}

bool mfCellPosition(int cellId, int& layer, int& row, int& column) {
  const gridrec& grid = ge3DGrid();
  if (cellId < 1 || cellId > static_cast<int>(grid.cells.size())) return false;
  // Cell ids count from 1, so id 1 is cells[0].
  const gridcellrec* cell = grid.cells[static_cast<size_t>(cellId - 1)];
  layer = cell->k();
  row = cell->i();
  column = cell->j();
  return true;
}

int mfGridCellCount() { return static_cast<int>(ge3DGrid().cells.size()); }

bool mfCountFits(long long count, std::FILE* file) {
  if (count < 0) return false;
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  // The added 1 allows for a last line without a newline: the 5 bytes "1\n2\n3" give (5 + 1) / 2 =
  // 3 lines.
  return count <= (end - here + 1) / 2;
}

bool mfSameWord(const std::string& a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int mfCellByCellUnit(int option) { return option == 0 ? 40 : option == 1 ? -40 : 0; }

void mfTakeCellByCellUnit(mflistpackagerec& record, int unit) {
  // Keeps the sign but not the number for writing: a unit of -50 gives option 1, which
  // mfCellByCellUnit turns into -40.
  record.cellByCellValue = unit;
  record.cellByCellOption = unit > 0 ? 0 : unit < 0 ? 1 : 2;
}
