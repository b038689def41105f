/*
 * Stores mesh links as integer tables in HDF5 groups and prints them as CO cards. The fmiWashWrite
 * functions arrange their links as rows and pass them to an EWsIdTable, which buffers them and
 * writes them in blocks. fmWashWriteLinkCards goes the other way: it opens the link file, visits
 * the groups CO1 to CO9 and lets writeCardsOf read each table whole before printing it. A table
 * opened for writing stores its "Num Cols" in the destructor, so it has to be destroyed while its
 * group is still open and before the table is read.
 */
#include "models/wash123d/WashLinkCards.h"

#include <algorithm>
#include <numeric>

#include "base/Messages.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQOptionalItems.h"
#include "zopa/ZQexception.h"

namespace {

constexpr const char* kIds = "IDs";
constexpr const char* kNumCols = "Num Cols";
constexpr const char* kJunctionIds = "JunctionIDs";
constexpr const char* kCount = "Count";
constexpr const char* kReadError = "Error reading from WASH map temp file";
constexpr int kBufferedIds = 100000;
constexpr int kColumnChunk = 1000;

// HDF5 needs chunk sizes above zero, so an unknown row count (-1) gets 40 and an empty table gets
// 1; a count of 4 stays 4.
int chunkRows(int rowCount) { return rowCount < 0 ? 40 : rowCount == 0 ? 1 : rowCount; }

std::vector<int> dimsOf(hid_t group, const char* name) {
  std::vector<int> dims;
  if (zqGetDatasetDims(group, name, &dims) < 0) throw ZQOtherError(kReadError);
  return dims;
}

int firstValue(hid_t group, const char* name) {
  int value = 0;
  if (zqReadIntArray(group, name, 1, &value) < 0) throw ZQOtherError(kReadError);
  return value;
}

// The stored length is checked before the read, so a count that is negative or larger than the
// dataset throws instead of reading past its end. With n = 0 nothing is read.
std::vector<int> readValues(hid_t group, const char* name, int n) {
  const std::vector<int> dims = dimsOf(group, name);
  if (n < 0 || dims.size() != 1 || n > dims[0]) throw ZQOtherError(kReadError);
  std::vector<int> values(static_cast<std::size_t>(n));
  if (n > 0 && zqReadIntArray(group, name, n, values.data()) < 0) throw ZQOtherError(kReadError);
  return values;
}

// The size of values decides how many columns are read, starting from column 0; the caller sizes
// it first.
void readRow(hid_t group, int row, std::vector<int>& values) {
  if (values.empty()) return;
  if (zqReadIntHyperslab2D(group, kIds, row, 1, 0, static_cast<int>(values.size()), values.data()) < 0)
    throw ZQOtherError(kReadError);
}

// The ids of one list in position order; of ids at one position only the first stays.
std::vector<int> idsByPosition(const std::vector<int>& ids, const std::vector<double>& positions) {
  // Sorts indices instead of the ids so that each id stays paired with its position. Entries
  // without a partner in the other list are left out.
  std::vector<std::size_t> order(std::min(ids.size(), positions.size()));
  std::iota(order.begin(), order.end(), 0);
  // Stability keeps ids at equal positions in input order, which makes the first one the survivor
  // below. Ids 7, 8, 9 at 0.5, 0.0, 0.5 are ordered 8, 7, 9 and give 8, 7.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
  std::vector<int> sorted;
  for (std::size_t k = 0; k < order.size(); ++k)
    if (k == 0 || positions[order[k]] != positions[order[k - 1]]) sorted.push_back(ids[order[k]]);
  return sorted;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The id table

EWsIdTable::EWsIdTable(int rowCount, hid_t group, bool write, bool ragged)
    : write_(write), ragged_(ragged), rowCount_(rowCount), group_(group) {
  // With a row count of -1 or 0 the buffer stays empty, and AppendRows and Flush then do nothing
  // and answer true.
  if (rowCount >= 1) buffer_.resize(static_cast<std::size_t>(rowCount));
  bool exists = false;
  zqDatasetExists(group, kIds, &exists);
  if (exists) {
    const std::vector<int> dims = dimsOf(group, kIds);
    // New columns go after the full stored width, so a second writer adds to the table instead of
    // overwriting it.
    if (dims.size() == 2) columnOffset_ = dims[1];
    return;
  }
  if (!write) return;
  const int rows = chunkRows(rowCount);
  int chunks[2] = {rows, kColumnChunk};
  zqCreateChunkedDataset(group, kIds, H5T_NATIVE_INT, chunks, 2);
  int chunk = rows;
  zqCreateChunkedDataset(group, kNumCols, H5T_NATIVE_INT, &chunk, 1);
  // Fixed tables need no junction numbers or row lengths: their rows are the members of a link and
  // are equally long.
  if (!ragged) return;
  zqCreateChunkedDataset(group, kJunctionIds, H5T_NATIVE_INT, &chunk, 1);
  zqCreateChunkedDataset(group, kCount, H5T_NATIVE_INT, &chunk, 1);
}

// Flush has to come first because it moves columnOffset_, the value stored for a fixed table. A
// ragged table stores its row count instead, so three junctions give 3 in "Num Cols".
EWsIdTable::~EWsIdTable() {
  if (!write_) return;
  Flush();
  if (ragged_) columnOffset_ = rowCount_;
  zqWriteIntHyperslab1D(group_, kNumCols, 0, 1, &columnOffset_);
}

bool EWsIdTable::AppendRows(const EWsIdRows& rows) {
  if (buffer_.empty()) return true;
  // Rows beyond the shorter of the two lists are ignored.
  for (std::size_t i = 0; i < rows.size() && i < buffer_.size(); ++i)
    buffer_[i].insert(buffer_[i].end(), rows[i].begin(), rows[i].end());
  // The limit is shared among the rows and tested on row 0 alone: with 4 rows the flush comes once
  // row 0 holds more than 25000 ids.
  if (buffer_[0].size() > static_cast<std::size_t>(kBufferedIds / static_cast<int>(buffer_.size()))) return Flush();
  return true;
}

bool EWsIdTable::Flush() {
  const bool any = std::any_of(buffer_.begin(), buffer_.end(), [](const std::vector<int>& row) { return !row.empty(); });
  if (!any) return true;
  // Taken from row 0 before padding, and used to move the offset for all rows. A fixed table
  // therefore needs rows of equal length, or its columns lose their alignment.
  const int n = static_cast<int>(buffer_[0].size());
  bool written = true;
  for (std::size_t i = 0; i < buffer_.size(); ++i) {
    std::vector<int>& row = buffer_[i];
    // In a ragged table this -1 is not read back as an id, because "Count" holds 0 for that row.
    if (row.empty()) row.push_back(-1);
    if (zqWriteHyperslab(group_, kIds, static_cast<int>(i), 1, columnOffset_, static_cast<int>(row.size()),
                         row.data()) < 0)
      written = false;
    // Cleared even when the write failed, so a later Flush does not repeat the block; the false
    // result reports it.
    row.clear();
  }
  columnOffset_ += n;
  return written;
}

bool EWsIdTable::WriteJunctionIds(const std::vector<int>& ids) {
  if (ids.empty()) return true;
  // The destructor stores this count in "Num Cols" for a ragged table.
  rowCount_ = static_cast<int>(ids.size());
  return zqWriteIntHyperslab1D(group_, kJunctionIds, 0, rowCount_, ids.data()) >= 0;
}

bool EWsIdTable::WriteCounts(const std::vector<int>& counts) {
  if (counts.empty()) return true;
  return zqWriteIntHyperslab1D(group_, kCount, 0, static_cast<int>(counts.size()), counts.data()) >= 0;
}

// "Num Cols" is the number of rows in a ragged table, each as long as its "Count" entry. In a
// fixed table it is the length of every row, and the number of rows comes from the constructor.
bool EWsIdTable::ReadRows(EWsIdRows& rows) {
  rows.clear();
  try {
    const int n = firstValue(group_, kNumCols);
    if (n == 0) return true;
    const std::vector<int> dims = dimsOf(group_, kIds);
    if (n < 0 || dims.size() != 2) throw ZQOtherError(kReadError);
    if (ragged_) {
      if (n > dims[0]) throw ZQOtherError(kReadError);
      const std::vector<int> counts = readValues(group_, kCount, n);
      for (int r = 0; r < n; ++r) {
        if (counts[r] > dims[1]) throw ZQOtherError(kReadError);
        // A negative count is taken as an empty row.
        rows.emplace_back(static_cast<std::size_t>(std::max(counts[r], 0)));
        readRow(group_, r, rows.back());
      }
      return true;
    }
    if (n > dims[1] || rowCount_ > dims[0]) throw ZQOtherError(kReadError);
    for (int r = 0; r < rowCount_; ++r) {
      rows.emplace_back(static_cast<std::size_t>(n), -1);
      readRow(group_, r, rows.back());
    }
    return true;
  } catch (const ZQexception&) {
    // Drops the rows read so far, so that a caller does not get part of a table.
    rows.clear();
    return false;
  }
}

bool EWsIdTable::ReadJunctionIds(std::vector<int>& ids) {
  ids.clear();
  try {
    const int n = firstValue(group_, kNumCols);
    if (n > 0) ids = readValues(group_, kJunctionIds, n);
    return true;
  } catch (const ZQexception&) {
    ids.clear();
    return false;
  }
}

// ---------------------------------------------------------------------------------------------------
// The table writers

bool fmiWashWriteRiverLinks(const std::map<int, EWsRiverLink>& links, std::set<int>& errorArcs, hid_t group) {
  EWsIdTable table(4, group, true, false);
  bool written = true;
  for (const auto& [arc, link] : links) {
    EWsIdRows rows(4);
    for (int k = 0; k < 4; ++k) rows[k] = idsByPosition(link.ids[k], link.positions[k]);
    // A list of another length than the 1D list is reported and fitted to it, -1 filling the gaps,
    // so that the columns of the arcs after it stay aligned.
    for (int k = 1; k < 4; ++k)
      if (rows[k].size() != rows[0].size()) {
        // With five 1D nodes, a list of three gets two -1 at its end and a list of six loses its
        // last id.
        errorArcs.insert(arc);
        rows[k].resize(rows[0].size(), -1);
      }
    // AppendRows stands before && so that it still runs for the remaining arcs after an earlier
    // failure.
    written = table.AppendRows(rows) && written;
  }
  return table.Flush() && written;
}

// The three lists are filled in one pass over the map, so index i is the same junction in each, in
// ascending number order. An empty map gives a table with 0 in "Num Cols", which reads back as no
// rows.
bool fmiWashWriteJunctionLinks(hid_t group, const std::map<int, std::vector<int>>& junctions) {
  std::vector<int> numbers, counts;
  EWsIdRows rows;
  for (const auto& [number, ids] : junctions) {
    numbers.push_back(number);
    counts.push_back(static_cast<int>(ids.size()));
    rows.push_back(ids);
  }
  EWsIdTable table(static_cast<int>(numbers.size()), group, true, true);
  if (!table.WriteJunctionIds(numbers)) throw ZQOtherError("Failed writing junction ids.");
  if (!table.WriteCounts(counts)) throw ZQOtherError("Failed writing id array sizes.");
  if (!table.AppendRows(rows) || !table.Flush()) throw ZQOtherError("Failed writing ids.");
  return true;
}

bool fmiWashWritePairLinks(hid_t group, const std::map<int, int>& pairs) {
  EWsIdTable table(2, group, true, false);
  // Pairs (3, 40) and (5, 41) become the rows {3, 5} and {40, 41}, one column per pair.
  EWsIdRows rows(2);
  for (const auto& [node1D, overland] : pairs) {
    rows[0].push_back(node1D);
    rows[1].push_back(overland);
  }
  table.AppendRows(rows);
  return table.Flush();
}

// ---------------------------------------------------------------------------------------------------
// The CO cards

namespace {

struct CardLayout {
  int rows;  // 0 for a ragged table
  int members;
};

// CO1 to CO9: the table's rows (0 ragged) and how many ids a card line of a fixed table takes.
constexpr CardLayout kLayouts[9] = {{4, 4}, {2, 2}, {2, 2}, {4, 4}, {0, 1}, {0, 2}, {0, 1}, {2, 2}, {2, 2}};

// Turns the table on its side, one card line per column. For card 8 the rows {3, 5} and {40, 41}
// print "CO8 3 40" and "CO8 5 41"; a row that is too short prints -1.
void writeFixedCards(std::FILE* file, int card, const EWsIdRows& rows) {
  if (rows.empty()) return;
  for (std::size_t i = 0; i < rows[0].size(); ++i) {
    std::fprintf(file, "CO%d", card);
    for (const std::vector<int>& row : rows) std::fprintf(file, " %d", i < row.size() ? row[i] : -1);
    std::fputc('\n', file);
  }
}

void writeRaggedCards(std::FILE* file, int card, const std::vector<int>& junctions, const EWsIdRows& rows) {
  for (std::size_t r = 0; r < rows.size() && r < junctions.size(); ++r) {
    const std::vector<int>& ids = rows[r];
    // CO6 ids come in pairs, so the count is halved: 5, 9, 6, 10 print a count of 2, then "5 9"
    // and "6 10". An odd last id is not printed.
    if (card == 6) {
      std::fprintf(file, "CO6 %d %d\n", junctions[r], static_cast<int>(ids.size() / 2));
      for (std::size_t k = 0; k + 1 < ids.size(); k += 2) std::fprintf(file, "%d %d\n", ids[k], ids[k + 1]);
      continue;
    }
    std::fprintf(file, "CO%d %d %d\n", card, junctions[r], static_cast<int>(ids.size()));
    for (int id : ids) std::fprintf(file, "%d\n", id);
  }
}

// The cards of one subgroup; throws ZQOtherError when its table cannot be read.
void writeCardsOf(std::FILE* file, hid_t group, int card) {
  // card has to be 1 to 9, since it indexes the layouts directly.
  const CardLayout& layout = kLayouts[card - 1];
  const std::string error = "Error reading CO" + std::to_string(card) + " card data from ZOPA.";
  EWsIdRows rows;
  try {
    // A ragged table is opened with -1 because its row count is read from the file. With write
    // false the destructor changes nothing.
    EWsIdTable table(layout.rows > 0 ? layout.rows : -1, group, false, layout.rows == 0);
    if (!table.ReadRows(rows)) throw ZQOtherError(error);
    if (layout.rows > 0) {
      writeFixedCards(file, card, rows);
      return;
    }
    std::vector<int> junctions;
    if (!table.ReadJunctionIds(junctions)) throw ZQOtherError(error);
    writeRaggedCards(file, card, junctions, rows);
  } catch (const ZQOtherError&) {
    throw;
  } catch (const ZQexception&) {
    throw ZQOtherError(error);
  }
}

}  // namespace

bool fmWashWriteLinkCards(std::FILE* file, const std::string& linkPath) {
  if (!file || linkPath.empty()) return true;
  hid_t linkFile = -1;
  if (zqOpenFile(linkPath, &linkFile, true) < 0) return true;
  H5Handle linking = zqOpenGroupIfPresent(linkFile, "Linking Data");
  try {
    // Without the "Linking Data" group the loop does not start, and a missing CO group is skipped
    // without a message.
    for (int card = 1; linking.valid() && card <= 9; ++card) {
      H5Handle group = zqOpenGroupIfPresent(linking.get(), ("CO" + std::to_string(card)).c_str());
      if (group.valid()) writeCardsOf(file, group.get(), card);
    }
  } catch (const ZQexception& e) {
    utMessage(MSG_WARNING, e.what());
  }
  // Closed before the file, because HDF5 by default keeps a file open as long as a group in it is
  // open.
  linking.close();
  try {
    zqCloseFile(linkFile);
  } catch (const ZQexception&) {
  }
  return true;
}
