// The per-cell side of the list objects: reading and writing the cell data sets, appending and
// removing cells, and renumbering them after a grid edit.
#include "models/modflow/bc/SourceSinkBc.h"

#include <algorithm>
#include <set>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcTextSlots.h"

namespace {

// Gives a list of exactly n entries, cutting as well as filling: {5, 6} with fill 0 becomes {5, 6,
// 0, 0} for n = 4 and {5} for n = 1.
template <typename T>
std::vector<T> padded(const std::vector<T>& list, size_t n, const T& fill) {
  std::vector<T> out(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), n)));
  out.resize(n, fill);
  return out;
}

// The indices are not checked against the list. RemoveCellsAt meets this by passing indices below
// numCells with lists read for numCells entries.
template <typename T>
std::vector<T> keptEntries(const std::vector<T>& list, const std::vector<int>& kept) {
  std::vector<T> out;
  out.reserve(kept.size());
  for (int index : kept) out.push_back(list[static_cast<size_t>(index)]);
  return out;
}

}  // namespace

// The getters here limit the read to numCells because a set can still hold entries of removed
// cells after that point.
bool EMfBcSourceSink::GetCellIds(std::vector<int>* out) const {
  return bcReadFirstInts(fileId, SetPath(kBcCellIds), numCells, out);
}
bool EMfBcSourceSink::GetIface(std::vector<int>* out) const {
  return bcReadFirstInts(fileId, SetPath(kBcIface), numCells, out);
}
bool EMfBcSourceSink::GetFactors(std::vector<double>* out) const {
  return bcReadFirstDoubles(fileId, SetPath(kBcFactors), numCells, out);
}
bool EMfBcSourceSink::GetNames(std::vector<std::string>* out) const {
  return bcReadTexts(fileId, SetPath(kBcNames), numCells, out);
}
bool EMfBcSourceSink::GetMapIds(std::vector<std::string>* out) const {
  return bcReadTexts(fileId, SetPath(kBcMapIds), numCells, out);
}

bool EMfBcSourceSink::SetIface(const std::vector<int>& codes) {
  if (static_cast<int>(codes.size()) != numCells) return false;
  return bcWriteInts(fileId, SetPath(kBcIface), 0, codes);
}

bool EMfBcSourceSink::SetCellIds(const std::vector<int>& ids) {
  if (static_cast<int>(ids.size()) != numCells) return false;
  return bcWriteInts(fileId, SetPath(kBcCellIds), 0, ids);
}

bool EMfBcSourceSink::SetNames(const std::vector<std::string>& names) {
  if (static_cast<int>(names.size()) != numCells) return false;
  return bcWriteTexts(fileId, SetPath(kBcNames), 0, names);
}

// A cell id can occur several times in the list, hence a count. A failed read also gives 0.
int EMfBcSourceSink::CountCellId(int id) const {
  std::vector<int> ids;
  if (!GetCellIds(&ids)) return 0;
  return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

// The new cells start at the old numCells, which firstOut reports even when ids is empty. ids sets
// how many cells are added; the other lists are cut or padded to its length, so a longer list is
// no error.
bool EMfBcSourceSink::AppendCells(int* firstOut, const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                                  const std::vector<std::string>& names, const std::vector<double>& factors,
                                  const std::vector<int>& iface, const EContinuousArray3D& values) {
  const int first = numCells;
  if (firstOut) *firstOut = first;
  if (ids.empty()) return true;
  const size_t n = ids.size();
  numCells += static_cast<int>(n);
  bool written = bcWriteInts(fileId, SetPath(kBcCellIds), first, ids) &&
                 bcWriteInts(fileId, SetPath(kBcIface), first, padded(iface, n, 0)) &&
                 bcWriteDoubles(fileId, SetPath(kBcFactors), first, padded(factors, n, 1.0)) &&
                 bcWriteTexts(fileId, SetPath(kBcMapIds), first, padded(mapIds, n, std::string())) &&
                 bcWriteTexts(fileId, SetPath(kBcNames), first, padded(names, n, std::string()));
  // A block whose row count differs from numValues is taken to mean that no values were given, and
  // the value set is left alone.
  if (written && values.Ni() == numValues) {
    const int at[3] = {0, first, 0};
    written = bcWriteValueBlock(fileId, SetPath(kBcProperty), at, values);
  }
  return written;
}

// Names come before map ids here but after them in AppendCells. Both are lists of strings, so the
// compiler does not notice a swap.
bool EMfBcSourceSink::AppendCellsWithValues(int* firstOut, const std::vector<int>& ids,
                                            const std::vector<std::string>& names,
                                            const std::vector<std::string>& mapIds,
                                            const std::vector<double>& factors, const std::vector<int>& iface) {
  EContinuousArray3D zeros;
  std::vector<int> dims;
  // The zeros are written explicitly because the positions may still hold values of removed cells:
  // after going from 10 cells to 7, the next cell lands on old entry 7. Without stored periods
  // there is nothing to clear and the block stays unsized.
  if (!ids.empty() && bcDims(fileId, SetPath(kBcProperty), 3, &dims) && dims[0] > 0 && dims[2] > 0 &&
      !zeros.SetSize(dims[0], static_cast<int>(ids.size()), dims[2], 0.0))
    return false;
  return AppendCells(firstOut, ids, mapIds, names, factors, iface, zeros);
}

// Turns ids into list positions, so several cells that share a listed id go together. Ids that
// match no cell are ignored.
bool EMfBcSourceSink::RemoveCellsById(const std::vector<int>& ids) {
  if (numCells < 1) return true;
  const std::set<int> removed(ids.begin(), ids.end());
  std::vector<int> cellIds;
  if (!GetCellIds(&cellIds)) return false;
  std::vector<int> indices;
  for (int c = 0; c < numCells; ++c)
    if (removed.count(cellIds[c])) indices.push_back(c);
  return indices.empty() || RemoveCellsAt(std::move(indices));
}

// Compacts the per-cell sets and the values to the front and then lowers numCells; the sets do not
// shrink. If no cell is kept, lowering the count is all that happens.
bool EMfBcSourceSink::RemoveCellsAt(std::vector<int> indices) {
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  std::vector<int> kept;
  // Walks the cells and the sorted indices side by side. With 5 cells, {3, 1, 3, 9} is first
  // reduced to {1, 3, 9}, which leaves kept = {0, 2, 4}. Negative indices are skipped by the inner
  // loop and those past the end are not reached.
  for (int c = 0, next = 0; c < numCells; ++c) {
    while (next < static_cast<int>(indices.size()) && indices[next] < c) ++next;
    if (next < static_cast<int>(indices.size()) && indices[next] == c) continue;
    kept.push_back(c);
  }
  if (static_cast<int>(kept.size()) == numCells) return true;
  if (!kept.empty()) {
    std::vector<int> ids, iface;
    std::vector<double> factors;
    std::vector<std::string> mapIds, names;
    if (!GetCellIds(&ids) || !GetIface(&iface) || !GetFactors(&factors) || !GetMapIds(&mapIds) || !GetNames(&names))
      return false;
    // numCells must keep its old value until these steps are done: KeepExtraCellData receives old
    // indices and reads its own list by that count, and the check on values.Nj() below relies on
    // it too.
    bool written = bcWriteInts(fileId, SetPath(kBcCellIds), 0, keptEntries(ids, kept)) &&
                   bcWriteInts(fileId, SetPath(kBcIface), 0, keptEntries(iface, kept)) &&
                   bcWriteDoubles(fileId, SetPath(kBcFactors), 0, keptEntries(factors, kept)) &&
                   bcWriteTexts(fileId, SetPath(kBcMapIds), 0, keptEntries(mapIds, kept)) &&
                   bcWriteTexts(fileId, SetPath(kBcNames), 0, keptEntries(names, kept)) && KeepExtraCellData(kept);
    EContinuousArray3D values, rest;
    if (written && bcReadValueSet(fileId, SetPath(kBcProperty), &values) && values.Nj() >= numCells) {
      if (!rest.SetSize(values.Ni(), static_cast<int>(kept.size()), values.Nk(), 0.0)) return false;
      for (int v = 0; v < values.Ni(); ++v)
        for (size_t c = 0; c < kept.size(); ++c)
          std::copy_n(values.Items() + (static_cast<int64_t>(v) * values.Nj() + kept[c]) * values.Nk(), values.Nk(),
                      rest.Items() + (static_cast<int64_t>(v) * rest.Nj() + static_cast<int64_t>(c)) * rest.Nk());
      const int origin[3] = {0, 0, 0};
      written = bcWriteValueBlock(fileId, SetPath(kBcProperty), origin, rest);
    }
    if (!written) return false;
  }
  numCells = static_cast<int>(kept.size());
  return true;
}

void EMfBcSourceSink::GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count,
                                 bool deleted) {
  std::vector<int> ids;
  if (numCells < 1 || axis < 0 || axis > 2 || !GetCellIds(&ids)) return;
  const int shift = deleted ? -count : 1;
  for (int& id : ids) {
    int ijk[3] = {0, 0, 0};
    // Stored ids belong to the grid before the edit, so they are decoded with its old sizes.
    // Encoding does not pass those sizes, and cells that do not move get their id recomputed as
    // well. For a deletion with position 4 and count 2, index 7 becomes 5 and index 4 stays.
    geGet3DCellIJK(id, &ijk[0], &ijk[1], &ijk[2], oldRows, oldCols, oldLayers);
    if (ijk[axis] > position) ijk[axis] += shift;
    id = geGet3DCellId(ijk[0], ijk[1], ijk[2], kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  }
  bcWriteInts(fileId, SetPath(kBcCellIds), 0, ids);
}
