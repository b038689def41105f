#pragma once
// What the dataset editors need of a data object beyond its dataset lists: the rows its value table
// lists and the active bit of the points its values lie on. An object subsystem implements this
// beside EDataSetOwner on the same object; the editors find it through the owner registry. Objects
// whose datasets have no registered owner (the boreholes' samples, the 1D mesh) register the table
// alone.
#include <string>
#include <vector>

// One row of a value table.
struct DataSetTableRow {
  int valueIndex = 0;               // the value (or, per cell, the activity flag) the row shows, from 0
  std::string id;                   // the object's id (a scatter point's too) or a borehole's name
  std::vector<int> indices;         // grids: i, j, or k, i, j (1-based, in the grid's numbering order)
  std::vector<double> coordinates;  // x, y and, for 3D objects, z
};

class EDataSetObjectTable {
 public:
  virtual ~EDataSetObjectTable() = default;
  // The rows in listing order: one per value, or one per cell (a grid's activity display).
  virtual std::vector<DataSetTableRow> GetTableRows(bool perCell) const = 0;
  // Which of numValues values a step's range counts, one flag per value: the active bit (0x1) of a
  // vertex, node or point; for grids with values at cells the cell's activity. A value on no point counts.
  virtual std::vector<bool> CountedValues(int numValues) const = 0;
  // Sets or clears the active bit of the vertex or point each value lies on (flags non-zero: active).
  virtual void SetValuesActive(const std::vector<unsigned char>& flags) = 0;
  // The object's activity changed: what it built from it (active-cell arrays, display data) is stale.
  virtual void ActivityChanged() = 0;
};

// Every one of numValues values counted: the answer where no point holds a value back.
inline std::vector<bool> dsAllValuesCounted(int numValues) {
  return std::vector<bool>(static_cast<std::size_t>(numValues > 0 ? numValues : 0), true);
}

// The table of an object whose points keep no active bit: every value counts, and there is nothing
// to set or rebuild.
class EDataSetRowsOnlyTable : public EDataSetObjectTable {
 public:
  std::vector<bool> CountedValues(int numValues) const final { return dsAllValuesCounted(numValues); }
  void SetValuesActive(const std::vector<unsigned char>&) final {}
  void ActivityChanged() final {}
};

// The value table of the registered object of a module kind; null when it has none.
EDataSetObjectTable* fnGetObjectTable(int moduleKind);
// Registers (or with null forgets) the table of a module kind that has no dataset owner; the
// table is not owned.
void fnSetObjectTable(int moduleKind, EDataSetObjectTable* table);
