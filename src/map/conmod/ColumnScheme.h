#pragma once
// What every table builder shares: column descriptions by editor kind, the value column with
// its " TS" (and " TIN") companions, the ordered position map of the fixed-layout builders, the
// first-name-wins dedupe and the end-node column pairs of arc tables.
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/attributes/AttColumn.h"

using AttColumns = std::vector<EAttColumn>;
using AttColumnIndex = std::map<std::string, int>;

inline constexpr const char* ATT_SERIES_SUFFIX = " TS";
inline constexpr const char* ATT_TIN_SUFFIX = " TIN";

EAttColumn attColumn(const std::string& name, int valueType, int editor, int xySeriesFlag = 0);
// The series column of a value column: int, no editor, XY-series flag set.
EAttColumn attSeriesColumn(const std::string& valueName, int editor = ATT_EDIT_NONE);
// The TIN column of a value column: the TIN's GUID text or empty.
EAttColumn attTinColumn(const std::string& valueName);
// A DOUBLEXY value column and its series column (and its TIN column when asked).
void attAppendSeriesValue(AttColumns& columns, const std::string& name, bool withTin = false);
inline bool attHas(const std::set<std::string>& set, const char* name) { return set.count(name) != 0; }
inline bool attHasAny(const std::set<std::string>& set, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (attHas(set, name)) return true;
  return false;
}
// "<first> <second>".
std::string attJoin(const std::string& first, const std::string& second);

// Keeps the first column given for each position and hands them out in ascending position.
class EPositionedColumns {
 public:
  void Insert(int position, const EAttColumn& column) { m_columns.emplace(position, column); }
  // Inserts at the running position, which then grows by one.
  void InsertNext(const EAttColumn& column) { Insert(m_next++, column); }
  void SetRunningPosition(int position) { m_next = position; }
  void AppendTo(AttColumns& columns) const;

 private:
  std::map<int, EAttColumn> m_columns;
  int m_next = 0;
};

// Removes every later column whose name an earlier one has and indexes the names that remain.
void IndexUniqueColumns(AttColumnIndex& index, AttColumns& columns);
// "Node1 <name>" then "Node2 <name>" for each node column, with its description.
void AddNodeEndColumns(AttColumns& columns, const AttColumns& nodeColumns);
