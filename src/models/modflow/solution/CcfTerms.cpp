// Reading the terms of an indexed budget file into cell arrays (one real per 3D grid cell, by cell
// id - 1), and the budgets of the selected cells and of a zone.
#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/CcfStream.h"
#include "models/modflow/solution/CcfTerms.h"
#include "platform/MessageBoxes.h"

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
constexpr const char* kReadError = "Error reading from binary scalar file";

// The cell count is what geGet3DGridDimensions returns; the struct only holds the values as they
// were when it was made.
struct GridCounts {
  int ni = 0, nj = 0, nk = 0, cells = 0;
  GridCounts() { cells = geGet3DGridDimensions(&ni, &nj, &nk); }
};

bool passes(float value, int filter) {
  return filter == CCF_FILTER_ALL || (filter == CCF_FILTER_OUTFLOW && value < 0.0f) ||
         (filter == CCF_FILTER_INFLOW && value > 0.0f);
}

// Adds rather than assigns, since several list entries may name one cell, and the filter looks at
// each entry by itself. Entries of 5 and -3 in a cell give 2 unfiltered, 5 as inflow and -3 as
// outflow. Ids outside the array are ignored.
void addToCell(std::vector<float>& cells, int id, float value, int filter) {
  if (id >= 1 && static_cast<std::size_t>(id) <= cells.size() && passes(value, filter))
    cells[static_cast<std::size_t>(id) - 1] += value;
}

// The neighbour across a face term's face (kStep directions of the grid queries).
const gridcellrec* faceNeighbor(const gridcellrec* cell, int term) {
  // Terms 10 to 15 only: the term less 10 is the index, so the right face, 13, takes entry 3 and
  // asks for direction 2.
  static const int directions[6] = {5, 4, 3, 2, 1, 0};  // top, bottom, left, right, back, front
  return geGet3DCellNeighbor(cell, directions[term - 10]);
}

bool isDerived(int term) { return term == 10 || term == 12 || term == 14; }

bool readAt(CcfStream& in, const ECcfFunction& record, const ccftimesteprec& step, int term, std::vector<float>& cells,
            int filter) {
  const GridCounts g;
  in.Seek(step.offsets[static_cast<std::size_t>(term)]);
  // A plain file is read without the filter, so its cells keep both signs whatever was asked for.
  // A caller that wants one sign has to test the values again.
  if (!record.compact) return mfReadCCFInfo(in, cells, g.nj, g.ni, g.nk);
  switch (term) {
    case 0:
    case 5:
      return mfReadCCFFullArray(in, g.ni, g.nj, g.nk, cells, filter);
    case 1:
      return mfReadCCFList(in, g.ni, g.nj, g.nk, cells, filter);
    case 7:
    case 8:
      return mfReadCCFLayerArray(in, g.ni, g.nj, g.nk, cells, filter,
                                 term == 7 ? step.rechargeArrayType : step.etArrayType);
    case 11:
    case 13:
    case 15:
      // The sign of a face flow is its direction, and the derived faces are made by negating these
      // arrays. Filtering here would lose flows on the far side of a face, so the caller's filter
      // is not passed on.
      return mfReadCCFFullArray(in, g.ni, g.nj, g.nk, cells, CCF_FILTER_ALL);
    default:
      return mfReadCCFAuxList(in, g.ni, g.nj, g.nk, cells, filter);
  }
}

}  // namespace

// Starts at the dimensions, where the index left the offset, and checks them against the present
// grid, which may differ from the one the file was indexed with. A difference gives a beep and
// false, with cells untouched.
bool mfReadCCFInfo(CcfStream& in, std::vector<float>& cells, int ncol, int nrow, int nlay) {
  if (in.Int() != ncol || in.Int() != nrow || in.Int() != nlay) {
    ouBeep();
    return false;
  }
  // The leading marker lies before the offset and is not read again. It must have been 36, because
  // markers are only assumed when the file's first word is 36.
  const std::int64_t header = in.Markers() ? 36 : -1;
  in.End(header);
  const std::int64_t length = in.Begin();
  std::vector<float> values(static_cast<std::size_t>(ncol) * nrow * nlay);
  in.End(in.Reals(values.data(), static_cast<std::int64_t>(values.size()), length));
  // The file runs through columns fastest, then rows, then layers: with 3 rows and 4 columns, row
  // 2, column 3 of layer 1 is value 6. The cell is looked up by i, j, k, so its id need not follow
  // that order. The counter moves in the loop header, so a skipped cell does not shift the later
  // values.
  std::size_t n = 0;
  for (int k = 1; k <= nlay; ++k)
    for (int i = 1; i <= nrow; ++i)
      for (int j = 1; j <= ncol; ++j, ++n) {
        const gridcellrec* cell = geGet3DCell(i, j, k);
        if (!cell || cell->id() < 1 || cell->id() > cells.size()) {
          utMessage(MSG_WARNING, "Problem in mfReadCCFInfo");
          continue;
        }
        cells[cell->id() - 1] = values[n];
      }
  return true;
}

// Value n goes straight to the cell with id n + 1, so this reader depends on ids that follow the
// file's order. Values the filter rejects leave 0.
bool mfReadCCFFullArray(CcfStream& in, int nrow, int ncol, int nlay, std::vector<float>& cells, int filter) {
  std::fill(cells.begin(), cells.end(), 0.0f);
  std::vector<float> values(static_cast<std::size_t>(ncol) * nrow * nlay);
  const std::int64_t length = in.Begin();
  in.End(in.Reals(values.data(), static_cast<std::int64_t>(values.size()), length));
  for (std::size_t n = 0; n < values.size() && n < cells.size(); ++n)
    if (passes(values[n], filter)) cells[n] = values[n];
  return true;
}

bool mfReadCCFList(CcfStream& in, int, int, int, std::vector<float>& cells, int filter) {
  std::fill(cells.begin(), cells.end(), 0.0f);
  mfForEachCCFListEntry(in, false, [&](int id, float value) { addToCell(cells, id, value, filter); });
  return true;
}

// Only the first value of an entry is used; the auxiliary values are passed over by
// mfForEachCCFListEntry.
bool mfReadCCFAuxList(CcfStream& in, int, int, int, std::vector<float>& cells, int filter) {
  std::fill(cells.begin(), cells.end(), 0.0f);
  mfForEachCCFListEntry(in, true, [&](int id, float value) { addToCell(cells, id, value, filter); });
  return true;
}

bool mfReadCCFLayerArray(CcfStream& in, int nrow, int ncol, int nlay, std::vector<float>& cells, int filter,
                         int arrayType) {
  std::fill(cells.begin(), cells.end(), 0.0f);
  // Without a known array type the layout of the data cannot be told, so the cells stay 0 and the
  // read still counts as done.
  if (arrayType != 3 && arrayType != 4) return true;
  const std::size_t layer = static_cast<std::size_t>(nrow) * ncol;
  // Type 4 has no layer record, so its values all go to layer 1.
  std::vector<int> layers(layer, 1);
  if (arrayType == 3) {
    const std::int64_t length = in.Begin();
    for (int& k : layers) k = in.Int();
    in.End(length);
  }
  std::vector<float> values(layer);
  const std::int64_t length = in.Begin();
  in.End(in.Reals(values.data(), static_cast<std::int64_t>(layer), length));
  std::size_t n = 0;
  for (int i = 1; i <= nrow; ++i)
    for (int j = 1; j <= ncol; ++j, ++n) {
      // A layer number outside the grid falls back to layer 1: with 3 layers, both 0 and 4 become
      // 1.
      const int k = layers[n] < 1 || layers[n] > nlay ? 1 : layers[n];
      if (const gridcellrec* cell = geGet3DCell(i, j, k))
        addToCell(cells, static_cast<int>(cell->id()), values[n], filter);
    }
  return true;
}

int ECcfFunction::mfReadCCFTerm(std::vector<std::vector<float>>& arrays, int term) const {
  const GridCounts g;
  FileHandle file(std::fopen(filePath.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error:  Unable to open CCF file, " + filePath + ".");
    return 0;
  }
  // Cleared only once the file is open, so after a failed open the caller's old arrays are still
  // there. Later failures can leave arrays for some steps; only a nonzero result makes them
  // complete.
  arrays.clear();
  // Derived faces have no offset in the file; mfReadCCFTimestep is the way to get them.
  if (term < 0 || term >= CCF_TERM_COUNT || isDerived(term)) return 0;
  CcfStream in(file.get(), markers, swapped);
  for (const ccftimesteprec& step : steps) {
    if (step.offsets[static_cast<std::size_t>(term)] == 0) return 0;
    arrays.emplace_back(static_cast<std::size_t>(g.cells), 0.0f);
    bool read = false;
    try {
      read = readAt(in, *this, step, term, arrays.back(), CCF_FILTER_ALL);
    } catch (const CcfReadError&) {
      utMessage(MSG_ERROR, kReadError);
      return 0;
    }
    if (!read) return 0;
  }
  return !arrays.empty() && !arrays.front().empty() ? g.cells : 0;
}

int ECcfFunction::mfReadCCFTimestep(std::vector<std::vector<float>>& arrays, int filter, int stepIndex) const {
  const GridCounts g;
  if (stepIndex < 0) stepIndex = currentStep;
  if (stepIndex < 0 || stepIndex >= GetNumTimesteps()) return 0;
  const ccftimesteprec& step = steps[static_cast<std::size_t>(stepIndex)];
  FileHandle file(std::fopen(filePath.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error:  Unable to open CCF file, " + filePath + ".");
    return 0;
  }
  arrays.assign(CCF_TERM_COUNT, std::vector<float>(static_cast<std::size_t>(g.cells), 0.0f));
  CcfStream in(file.get(), markers, swapped);
  try {
    // Runs downwards because a derived face needs the array of the term one above it: 15 must be
    // filled before 14, 13 before 12 and 11 before 10.
    for (int term = CCF_TERM_COUNT - 1; term >= 0; --term) {
      std::vector<float>& cells = arrays[static_cast<std::size_t>(term)];
      const int stored = isDerived(term) ? term + 1 : term;
      if (step.offsets[static_cast<std::size_t>(stored)] == 0) {
        // Empty, rather than all zeros, is how callers tell an absent term from one without flow.
        // A derived face is absent together with its stored partner.
        cells.clear();
      } else if (isDerived(term)) {
        // The flow in through this face is the neighbour's flow out through its opposite face.
        const std::vector<float>& partner = arrays[static_cast<std::size_t>(stored)];
        // If the cell above sends 5 down through its bottom face, this cell's top value becomes
        // -5, so for derived and stored faces alike a positive value leaves the cell. Cells
        // without a neighbour there keep 0.
        for (const gridcellrec* cell : ge3DGrid().cells) {
          const gridcellrec* other = faceNeighbor(cell, term);
          if (other && other->id() >= 1 && other->id() <= partner.size() && cell->id() >= 1 &&
              cell->id() <= cells.size())
            cells[cell->id() - 1] = -partner[other->id() - 1];
        }
      } else if (!readAt(in, *this, step, term, cells, filter)) {
        return 0;
      }
    }
  } catch (const CcfReadError&) {
    utMessage(MSG_ERROR, kReadError);
    return 0;
  }
  return g.cells;
}

int ECcfFunction::mfSumSelectedCellsBudget(std::array<double, CCF_TERM_COUNT>& in,
                                           std::array<double, CCF_TERM_COUNT>& out, unsigned& mask) const {
  std::vector<std::vector<float>> inflows, outflows;
  in.fill(0.0);
  out.fill(0.0);
  mask = 0;
  // Two filtered reads are needed because one unfiltered read would net opposite entries in the
  // same cell: 5 and -3 would show as an inflow of 2 instead of both flows.
  if (mfReadCCFTimestep(inflows, CCF_FILTER_INFLOW, -1) == 0 || mfReadCCFTimestep(outflows, CCF_FILTER_OUTFLOW, -1) == 0)
    return 0;
  const std::vector<gridcellrec*> selected = seGetSelectedGridCells();
  std::vector<bool> isSelected(ge3DGrid().cells.size(), false);
  for (const gridcellrec* cell : selected)
    if (cell->id() >= 1 && cell->id() <= isSelected.size()) isSelected[cell->id() - 1] = true;
  // Bit n stands for term n: a step with only storage and bottom flow sets bits 0, 10 and 11,
  // which is 3073, since top comes with bottom.
  for (int term = 0; term < CCF_TERM_COUNT; ++term)
    if (!inflows[static_cast<std::size_t>(term)].empty()) mask |= 1u << term;
  for (const gridcellrec* cell : selected) {
    const std::size_t c = cell->id() - 1;
    for (int term = 0; term < CCF_TERM_COUNT; ++term) {
      const std::vector<float>& inSet = inflows[static_cast<std::size_t>(term)];
      const std::vector<float>& outSet = outflows[static_cast<std::size_t>(term)];
      // An absent term has an empty array and is left out here for any cell.
      if (c >= inSet.size()) continue;
      if (term < 10) {
        // The sign is tested again because a plain file gives the same unfiltered array in both
        // sets. Outflows are summed as they are, so out ends up zero or negative.
        if (inSet[c] > 0.0f) in[static_cast<std::size_t>(term)] += inSet[c];
        if (c < outSet.size() && outSet[c] < 0.0f) out[static_cast<std::size_t>(term)] += outSet[c];
        continue;
      }
      const gridcellrec* other = faceNeighbor(cell, term);
      // Flow between two selected cells stays inside the selection and would be counted from both
      // sides, so only faces on its edge are summed.
      if (other && other->id() >= 1 && other->id() <= isSelected.size() && isSelected[other->id() - 1]) continue;
      // A positive face flow leaves the cell.
      if (inSet[c] > 0.0f)
        out[static_cast<std::size_t>(term)] -= inSet[c];
      else
        in[static_cast<std::size_t>(term)] -= inSet[c];
    }
  }
  return static_cast<int>(selected.size());
}

// Here out collects positive amounts, unlike in mfSumSelectedCellsBudget. Terms 0 to 9 go to in
// and out, while face flows go only to the two maps. The maps are added to and not cleared, so a
// caller who wants one step alone must pass them empty.
int ECcfFunction::mfSumZoneBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                                  std::map<int, double>& inflowFrom, std::map<int, double>& outflowTo, unsigned& mask,
                                  int zone, int step) const {
  std::vector<std::vector<float>> flows;
  in.fill(0.0);
  out.fill(0.0);
  mask = 0;
  if (mfReadCCFTimestep(flows, CCF_FILTER_ALL, step) == 0) return 0;
  std::vector<int> zones;
  mfGetZoneBudgetIds(zones);
  const bool everyCell = zone == CCF_ALL_ZONES;
  // False when the cell's id has no entry among the zone ids; such a cell belongs to the zone only
  // when all cells are asked for.
  auto zoneOf = [&](const gridcellrec* cell, int& id) {
    if (cell->id() < 1 || cell->id() > zones.size()) return false;
    id = zones[cell->id() - 1];
    return true;
  };
  // With CCF_ALL_ZONES each neighbour is in the zone too, so no face flow is counted and the maps
  // gain nothing.
  auto inZone = [&](const gridcellrec* cell) {
    int id = 0;
    return everyCell || (zoneOf(cell, id) && id == zone);
  };
  for (int term = 0; term < CCF_TERM_COUNT; ++term)
    if (!flows[static_cast<std::size_t>(term)].empty()) mask |= 1u << term;
  int count = 0;
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (!inZone(cell)) continue;
    ++count;
    const std::size_t c = cell->id() - 1;
    for (int term = 0; term < CCF_TERM_COUNT; ++term) {
      const std::vector<float>& values = flows[static_cast<std::size_t>(term)];
      if (c >= values.size()) continue;
      // The read was unfiltered, so opposite list entries in one cell are already netted: 5 and -3
      // count as an inflow of 2.
      const double value = values[c];
      if (term < 10) {
        if (value > 0.0)
          in[static_cast<std::size_t>(term)] += value;
        else
          out[static_cast<std::size_t>(term)] -= value;
        continue;
      }
      const gridcellrec* other = faceNeighbor(cell, term);
      int otherZone = 0;
      // A neighbour without a zone (beyond the zone ids) exchanges nothing with the zone.
      if (!other || inZone(other) || !zoneOf(other, otherZone)) continue;
      // Both maps get the zone even if water moves one way only, so each neighbouring zone has an
      // entry in both.
      inflowFrom.try_emplace(otherZone, 0.0);
      outflowTo.try_emplace(otherZone, 0.0);
      // A face value of -2.5 adds 2.5 to the inflow from the other zone; a value of 2.5 adds the
      // same to the outflow.
      if (value <= 0.0)
        inflowFrom[otherZone] -= value;
      else
        outflowTo[otherZone] += value;
    }
  }
  // Counts the zone's cells whether or not they have flow; 0 can mean an empty zone as well as a
  // failed read.
  return count;
}
