#pragma once
// Joining another dBase table to a shapefile layer by a key field: the table's columns are read,
// every shape is matched to the first table row whose key equals its own, and the columns and the
// matching rows are stored in the layer and its shapes. A second join replaces the first.
#include <cstdint>
#include <string>
#include <vector>

class EShapefile;

struct EDbaseJoin {
  std::string tablePath;
  int recordCount = 0;
  int layerKeyField = 0;
  int tableKeyField = 0;
  int dataField = -1;  // -1: every field
  // The kind of the last key read: -1 none, 1 number (N, F), 2 logical (L), 3 text (C).
  int dataKind = -1;
  std::vector<std::vector<double>> numberColumns;
  std::vector<std::vector<std::int32_t>> integerColumns;
  std::vector<std::vector<std::string>> textColumns;
  std::vector<double> numberKeys;
  std::vector<std::int32_t> integerKeys;
  std::vector<std::string> textKeys;
};

// Keys of numbers match within this distance.
constexpr double kJoinNumberTolerance = 1e-6;

// Runs the join; false when it was abandoned (a data field of another type than C, N, F and L, or
// key fields of different kinds, which is told), leaving the layer's earlier join in place.
bool giJoinTable(EShapefile& layer, EDbaseJoin& join);
