// Attribute tables in the project file: a table group holds "Number" and one group "Column<i>" per
// column with the column's description and its values.
#include <string>

#include "data/attributes/AttTable.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/XYSeries.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZQOptionalItems.h"

namespace {

// Groups count from 1 while columns count from 0, so column 0 is stored in "Column1".
std::string columnGroupName(int n) { return "Column" + std::to_string(n); }

}  // namespace

// Name, type, editor and series flag are written first, then one dataset chosen by the value type.
// An empty column gets no dataset: ReadHdf5 of the column answers false for it, but the table read
// adds it all the same.
bool EAttColumn::WriteHdf5(hid_t group, int compression) const {
  try {
    zqWriteString(group, "Name", m_name);
    zqWriteOneInt(group, "Data Type", m_valueType, compression);
    zqWriteOneInt(group, "SS Type", m_editor, compression);
    zqWriteOneInt(group, "XYSeries Ids Flag", m_xySeriesFlag, compression);
    if (m_valueType == ATT_INT && !m_ints.empty()) {
      zqWriteIntArray(group, "Integer Column Data", static_cast<int>(m_ints.size()), m_ints.data(), compression);
      // As in the card files, only ids are stored here, so each series is flagged to be written
      // with the file.
      if (m_xySeriesFlag)
        for (const int id : m_ints) xySetSeriesFlags(id, XY_WRITE_WITH_FILE, 1);
    } else if (m_valueType == ATT_DOUBLE && !m_doubles.empty()) {
      zqWriteDoubleArray(group, "Double Column Data", static_cast<int>(m_doubles.size()), m_doubles.data(),
                         compression);
    } else if (m_valueType == ATT_STRING && !m_strings.empty()) {
      zqWriteStringListChecked(group, "String Column Data", m_strings);
    }
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool EAttColumn::ReadHdf5(hid_t group, std::set<int>& series) {
  try {
    // An item missing from the group keeps the value the column was constructed with, for example
    // ATT_EDIT_NONE without "SS Type".
    zqReadStringIfPresent(group, "Name", m_name);
    zqReadOneIntIfPresent(group, "Data Type", m_valueType);
    zqReadOneIntIfPresent(group, "SS Type", m_editor);
    zqReadOneIntIfPresent(group, "XYSeries Ids Flag", m_xySeriesFlag);
    m_ints.clear();
    m_doubles.clear();
    m_strings.clear();
    if (m_valueType == ATT_INT) {
      if (!zqHasDataset(group, "Integer Column Data")) return false;
      // The vector gets its full length first, as zqReadIntArray fills memory the caller provides.
      m_ints.resize(static_cast<std::size_t>(zqArraySizeIfPresent(group, "Integer Column Data")));
      if (!m_ints.empty()) zqReadIntArray(group, "Integer Column Data", static_cast<int>(m_ints.size()), m_ints.data());
      // Comes after both the flag and the values have been read, since it depends on both.
      TranslateSeriesIds(series);
    } else if (m_valueType == ATT_DOUBLE) {
      if (!zqHasDataset(group, "Double Column Data")) return false;
      m_doubles.resize(static_cast<std::size_t>(zqArraySizeIfPresent(group, "Double Column Data")));
      if (!m_doubles.empty())
        zqReadDoubleArray(group, "Double Column Data", static_cast<int>(m_doubles.size()), m_doubles.data());
    } else if (m_valueType == ATT_STRING) {
      if (!zqHasDataset(group, "String Column Data")) return false;
      zqReadStringList(group, "String Column Data", &m_strings);
    }
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool EAttTable::WriteHdf5(hid_t group, int compression) const {
  try {
    zqWriteOneInt(group, "Number", GetNumColumns(), compression);
    for (int i = 0; i < GetNumColumns(); ++i) {
      const H5Handle columnGroup = zqCreateOwnedGroup(group, columnGroupName(i + 1).c_str());
      // The first column that fails ends the writing; the groups before it stay in the file.
      if (!m_columns[static_cast<std::size_t>(i)].WriteHdf5(columnGroup.get(), compression)) return false;
    }
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool EAttTable::ReadHdf5(hid_t group) {
  try {
    if (!zqHasDataset(group, "Number")) return false;
    int n = 0;
    zqReadIntArray(group, "Number", 1, &n);
    // Clearing waits until the count has been read, so a missing "Number" or a failed read of it
    // leaves the old columns in place.
    Clear();
    std::set<int> series;
    for (const auto& [i, name] : zqListNumberedMembers(group, "Column", n)) {
      const H5Handle columnGroup = zqOpenGroupIfPresent(group, name.c_str());
      // A column group that cannot be opened is skipped and later ones move up: without "Column2",
      // the column from "Column3" lands at index 1.
      if (!columnGroup.valid()) continue;
      EAttColumn column(AttColumnDescription{"column", ATT_INT, ATT_EDIT_NONE, 0});
      // The answer is not used: a column without its dataset still joins the table with its
      // description, and AddColumn fits its length to the first column.
      column.ReadHdf5(columnGroup.get(), series);
      AddColumn(column);
    }
    // Waits for the last column, since a series id may occur in several of them; the set resets
    // each series once.
    for (const int id : series) xySetFileId(id, 0);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}
