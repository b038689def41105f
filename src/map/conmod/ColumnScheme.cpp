/*
 * Builds column descriptions and puts lists of them in order. Builders append value columns with
 * their companions, whose names are the value's name plus a fixed suffix, and IndexUniqueColumns
 * then drops repeated names and maps the rest to their positions.
 */
#include "map/conmod/ColumnScheme.h"

EAttColumn attColumn(const std::string& name, int valueType, int editor, int xySeriesFlag) {
  return EAttColumn({name, valueType, editor, xySeriesFlag});
}

EAttColumn attSeriesColumn(const std::string& valueName, int editor) {
  return attColumn(valueName + ATT_SERIES_SUFFIX, ATT_INT, editor, 1);
}

EAttColumn attTinColumn(const std::string& valueName) {
  return attColumn(valueName + ATT_TIN_SUFFIX, ATT_STRING, ATT_EDIT_NONE);
}

// For "Head" with a TIN this appends "Head", "Head TS" and "Head TIN", in that order.
void attAppendSeriesValue(AttColumns& columns, const std::string& name, bool withTin) {
  columns.push_back(attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLEXY));
  columns.push_back(attSeriesColumn(name));
  if (withTin) columns.push_back(attTinColumn(name));
}

std::string attJoin(const std::string& first, const std::string& second) { return first + " " + second; }

void EPositionedColumns::AppendTo(AttColumns& columns) const {
  for (const auto& [position, column] : m_columns) columns.push_back(column);
}

void IndexUniqueColumns(AttColumnIndex& index, AttColumns& columns) {
  index.clear();
  AttColumns unique;
  unique.reserve(columns.size());
  // The position is taken before the push, so it is the index the column is about to get. Names A,
  // B, A leave A at 0 and B at 1, and the second A is dropped.
  for (EAttColumn& column : columns)
    if (index.emplace(column.GetName(), static_cast<int>(unique.size())).second) unique.push_back(std::move(column));
  columns = std::move(unique);
}

void AddNodeEndColumns(AttColumns& columns, const AttColumns& nodeColumns) {
  // The node loop is the outer one, so both ends of a value sit side by side. The arc edits in
  // ArcNodeAttributes.cpp count on this.
  for (const EAttColumn& node : nodeColumns)
    for (const char* prefix : {"Node1", "Node2"})
      columns.push_back(
          attColumn(attJoin(prefix, node.GetName()), node.GetValueType(), node.GetEditor(), node.GetXYSeriesFlag()));
}
