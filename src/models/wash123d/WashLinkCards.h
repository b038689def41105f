#pragma once
// The link file of the WASH123D mesh linkage: a ZOPA file holding, under "Linking Data", one id table
// per kind of link ("CO1" to "CO9"), and the CO cards the map file carries, read back from it.
//
// A fixed table keeps one link per column of "IDs", row r its r-th member, and the number of columns
// in use in "Num Cols". A ragged table keeps one row per junction (a lake or lake point), its ids in
// the first columns, with the junction numbers in "JunctionIDs", each row's length in "Count" and the
// number of rows in "Num Cols". Every dataset is chunked and grows as it is written.
#include <hdf5.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using EWsIdRows = std::vector<std::vector<int>>;

// One id table in an open group, written in blocks from a buffer or read whole. Write and read
// failures throw the library's exceptions from the constructor; the other routines answer false.
class EWsIdTable {
 public:
  // rowCount -1 when it is not known yet. In write mode a missing "IDs" is created with its
  // companions; an existing one is extended after its last column.
  EWsIdTable(int rowCount, hid_t group, bool write, bool ragged);
  // In write mode flushes and stores the number of columns (of rows, for a ragged table).
  ~EWsIdTable();
  EWsIdTable(const EWsIdTable&) = delete;
  EWsIdTable& operator=(const EWsIdTable&) = delete;

  // Appends row i of the argument to buffer row i; flushes once the buffer holds 100000 ids.
  bool AppendRows(const EWsIdRows& rows);
  // Writes the buffered rows after the columns already written; an empty row is written as one -1.
  bool Flush();
  // "JunctionIDs" (whose length becomes the row count) and "Count" from their start; an empty list
  // writes nothing.
  bool WriteJunctionIds(const std::vector<int>& ids);
  bool WriteCounts(const std::vector<int>& counts);
  // The table's rows; false after "Error reading from WASH map temp file" was raised and caught. A
  // count larger than the datasets hold is such an error.
  bool ReadRows(EWsIdRows& rows);
  bool ReadJunctionIds(std::vector<int>& ids);

 private:
  bool write_;
  bool ragged_;
  int rowCount_;
  int columnOffset_ = 0;
  EWsIdRows buffer_;
  hid_t group_;
};

// One river arc's links: [0] 1D nodes along the river, [1] 2D or 3D nodes along the river, [2] and
// [3] along its two bank arcs; each id with its position (fraction along the arc).
struct EWsRiverLink {
  std::array<std::vector<int>, 4> ids;
  std::array<std::vector<double>, 4> positions;
};

// CO1 or CO4: a fixed table of four rows, one column per node of each arc's lists in position
// order; arcs whose bank or overland lists differ in length from the 1D list go to errorArcs, those
// lists padded with -1 or cut to the 1D list's length. False when a write failed.
bool fmiWashWriteRiverLinks(const std::map<int, EWsRiverLink>& links, std::set<int>& errorArcs, hid_t group);
// CO5, CO6, CO7: a ragged table, one row per junction number. Throws ZQOtherError when a write fails.
bool fmiWashWriteJunctionLinks(hid_t group, const std::map<int, std::vector<int>>& junctions);
// CO8, CO9: 1D node number, overland node id. False when a write failed.
bool fmiWashWritePairLinks(hid_t group, const std::map<int, int>& pairs);

// The CO1 to CO9 cards of the link file at the path. A path without a link file gives no card; a
// table that cannot be read shows "Error reading CO<n> card data from ZOPA." once and ends the
// cards. Always true: the map file is written either way.
bool fmWashWriteLinkCards(std::FILE* file, const std::string& linkPath);
