/*
 * Holds a dataset's current step as a text grid for display and typing. Load copies the values and
 * flags and then calls Show, which fetches the rows from the object's table and has BuildColumns
 * lay out the columns; Text and ValueAt look cells up through both. Grid row 0 is the header, so
 * data row n is m_rows[n - 1], whose valueIndex leads to the value. Edit changes the copies kept
 * here, not the dataset that Load was given.
 */
#include "data/tools/DataSetValueTable.h"

#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "data/DataSet.h"
#include "data/tree/TreeKinds.h"

namespace {

std::string idHeader(int moduleKind) {
  if (moduleKind == MK_MESH3D) return "ID";
  if (moduleKind == MK_SCAT2D || moduleKind == MK_SCAT3D) return "label";
  return "id";
}

// Vector components shown: two on the 2D mesh, 2D grid and 1D mesh, else three.
int componentCount(int moduleKind) {
  return moduleKind == MK_MESH2D || moduleKind == MK_GRID2D || moduleKind == MK_MESH1D ? 2 : 3;
}

float& component(EVector3f& v, int part) { return part == 0 ? v.x : part == 1 ? v.y : v.z; }
float component(const EVector3f& v, int part) { return part == 0 ? v.x : part == 1 ? v.y : v.z; }

std::string valueText(float value) { return ouFormatReal(value, -1, 15, FORMAT_SINGLE); }

// Rows of a plain numbering, for objects that do not describe their own.
std::vector<DataSetTableRow> numberedRows(int count) {
  std::vector<DataSetTableRow> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows[i].valueIndex = i;
    rows[i].id = std::to_string(i + 1);
  }
  return rows;
}

// The object's rows when they list each entry within the count once, all with the same columns.
bool rowsFit(const std::vector<DataSetTableRow>& rows, int count) {
  // BuildColumns takes the columns from the first row and Text applies them to every row, so a row
  // with fewer entries or a valueIndex out of range would read past the end of a vector.
  if (rows.size() != static_cast<std::size_t>(count)) return false;
  return std::all_of(rows.begin(), rows.end(), [&](const DataSetTableRow& r) {
    return r.valueIndex >= 0 && r.valueIndex < count && r.indices.size() == rows.front().indices.size() &&
           r.coordinates.size() == rows.front().coordinates.size();
  });
}

}  // namespace

std::string EDataSetValueTable::ObjectName(int moduleKind) {
  switch (moduleKind) {
    case MK_TIN: return "TIN";
    case MK_BOREHOLE: return "Boreholes";
    case MK_MESH2D: return "2D Mesh";
    case MK_GRID2D: return "2D Grid";
    case MK_SCAT2D: return "2D Scatter Points";
    case MK_MESH3D: return "3D Mesh";
    case MK_GRID3D: return "3D Grid";
    case MK_SCAT3D: return "3D Scatter Points";
    case MK_MESH1D: return "1D Mesh";
    default: return "Object";
  }
}

bool EDataSetValueTable::OffersActivityDisplay(int moduleKind, bool cellCentred, bool hasFlags) {
  return (moduleKind == MK_GRID2D || moduleKind == MK_GRID3D) && !cellCentred && hasFlags;
}

bool EDataSetValueTable::Load(functionrec& dataset, const ValueTableSource& source) {
  m_source = source;
  m_rows.clear();
  m_columns.clear();
  m_scalars.clear();
  m_vectors.clear();
  // A negative current step is read as step 0.
  const int step = std::max(dataset.GetCurrentTimestep(), 0);
  const bool read = source.vector ? dataset.GetVectorValues(step, m_vectors, m_flags)
                                  : dataset.GetScalarValues(step, m_scalars, m_flags);
  const std::size_t count = source.vector ? m_vectors.size() : m_scalars.size();
  // numValues later sets the number of rows, so a step holding fewer values would let a row point
  // past the loaded arrays; on a mismatch the table is left empty instead.
  if (!read || count != static_cast<std::size_t>(source.numValues)) {
    m_scalars.clear();
    m_vectors.clear();
    m_flags.clear();
    return false;
  }
  Show(false);
  return true;
}

void EDataSetValueTable::Show(bool perCell) {
  m_rows.clear();
  m_columns.clear();
  if (m_scalars.empty() && m_vectors.empty()) return;
  const ValueTableSource& source = m_source;
  const int rowCount = perCell ? source.numCells : source.numValues;
  const EDataSetObjectTable* object = fnGetObjectTable(source.moduleKind);
  m_rows = object ? object->GetTableRows(perCell) : std::vector<DataSetTableRow>{};
  // An object with no table, or with rows that do not suit the count, is listed by plain numbers
  // from 1.
  if (!rowsFit(m_rows, rowCount)) m_rows = numberedRows(rowCount);
  BuildColumns(perCell);
}

void EDataSetValueTable::BuildColumns(bool perCell) {
  m_columns.push_back({Column::Number, ""});
  m_columns.push_back({Column::Id, idHeader(m_source.moduleKind)});
  if (!m_rows.empty()) {
    static const char* const ijk[] = {"i", "j"};
    static const char* const kij[] = {"k", "i", "j"};
    const auto& indices = m_rows.front().indices;
    // Three indices are headed k, i, j and two are headed i, j, in the order the rows store them;
    // p is kept as the part that Text reads later.
    for (std::size_t p = 0; p < indices.size() && p < 3; ++p)
      m_columns.push_back({Column::Index, indices.size() == 3 ? kij[p] : ijk[p % 2], static_cast<int>(p)});
    static const char* const xyz[] = {"x", "y", "z"};
    const auto& coordinates = m_rows.front().coordinates;
    for (std::size_t p = 0; p < coordinates.size() && p < 3; ++p)
      m_columns.push_back({Column::Coordinate, xyz[p], static_cast<int>(p)});
  }
  // Values are left out of the per-cell display, where valueIndex counts cells and could run past
  // the value arrays.
  if (!perCell && !m_source.vector) m_columns.push_back({Column::Value, "f"});
  if (!perCell && m_source.vector) {
    static const char* const components[] = {"vx", "vy", "vz"};
    for (int p = 0; p < componentCount(m_source.moduleKind); ++p)
      m_columns.push_back({Column::Component, components[p], p});
  }
  // Flags stand beside the rows only where there is one per row: per cell, or one per value.
  const std::size_t perRow = static_cast<std::size_t>(perCell ? m_source.numCells : m_source.numValues);
  // A grid with 20 values and 12 cells that has 12 flags gets this column in the per-cell display
  // only; with 20 flags it would appear beside the values instead.
  if (!m_flags.empty() && m_flags.size() == perRow) m_columns.push_back({Column::Active, "Active"});
}

std::string EDataSetValueTable::Text(int row, int column) const {
  if (column < 0 || column >= ColumnCount() || row < 0 || row >= RowCount()) return {};
  const ColumnSpec& spec = m_columns[column];
  if (row == 0) return spec.header;
  const DataSetTableRow& r = m_rows[row - 1];
  switch (spec.kind) {
    case Column::Number: return std::to_string(row);
    case Column::Id: return r.id;
    case Column::Index: return std::to_string(r.indices[spec.part]);
    case Column::Coordinate: return ouFormatReal(r.coordinates[spec.part], -1, 15, 0);
    case Column::Value: return valueText(m_scalars[r.valueIndex]);
    case Column::Component: return valueText(component(m_vectors[r.valueIndex], spec.part));
    // The unsigned char is widened to int, so flag 1 reads as "1" and not as a control character.
    case Column::Active: return std::to_string(m_flags[r.valueIndex]);
  }
  return {};
}

bool EDataSetValueTable::IsEditable(int column) const {
  if (!m_source.valuesEditable || column < 0 || column >= ColumnCount()) return false;
  const Column kind = m_columns[column].kind;
  // Vectors are typed in on the 3D grid only, whose components all show.
  return kind == Column::Value || (kind == Column::Component && m_source.moduleKind == MK_GRID3D);
}

// The pointer leads into m_scalars or m_vectors and must not be kept across a Load, which refills
// them. It is null for the header row, a row past the end or a column that cannot be edited.
float* EDataSetValueTable::ValueAt(int row, int column) {
  if (row < 1 || row >= RowCount() || !IsEditable(column)) return nullptr;
  const int index = m_rows[row - 1].valueIndex;
  const ColumnSpec& spec = m_columns[column];
  return spec.kind == Column::Value ? &m_scalars[index] : &component(m_vectors[index], spec.part);
}

// A cell that takes no input answers with its present text, text that is no usable number gives an
// empty string and leaves the value as it was, and a good number is stored and comes back
// formatted.
std::string EDataSetValueTable::Edit(int row, int column, std::string_view text) {
  float* value = ValueAt(row, column);
  if (!value) return Text(row, column);
  // Finiteness is tested after narrowing to float, because 1e300 is finite as a double but not in
  // single precision.
  double typed = 0.0;
  // Infinities and NaN would spoil the step's range: they count as no number.
  if (scanDouble(text, typed) != ScanResult::Converted || !std::isfinite(static_cast<float>(typed))) return {};
  *value = static_cast<float>(typed);
  // Read back from the stored float, so the cell shows what was kept after rounding.
  return Text(row, column);
}
