/*
 * Keeps the program's one background mesh, its heads and the contours drawn from them. Setters
 * only store values and mark what they outdate: spacing is recomputed when a point is next asked
 * for, while contours wait for a call to ComputeContours. Active flags and heads share one
 * row-by-row index, and a cell counts only when its four corners are active.
 */
#include "models/modaem/AemBackgroundMesh.h"

#include "core/view/DataExtents.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourOptionSlots.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemGlobal.h"

namespace {

constexpr double kBig = 3.4028234663852886e38;
constexpr double kNoHeads = -999.0;
constexpr int kMapContourSlot = 5;

EAemBackgroundMesh mesh;

}  // namespace

EAemBackgroundMesh& aemGetBackgroundMesh() { return mesh; }

void aemGetHeadRange(double& maximum, double& minimum) { mesh.GetHeadRange(maximum, minimum); }

void aemAddMeshToExtents(maExtentsScan& scan) {
  // With map elevations on, the points carry heads as z, so the extents then cover the head
  // surface too.
  for (int k = 0; k < mesh.GetNumPoints(); ++k) scan.add(mesh.GetPoint(k));
  if (aemRefPointAtt().IsOn())
    scan.add(aemGetGlobal().GetReferencePoint());
}

EAemBackgroundMesh::~EAemBackgroundMesh() { cnFreeLinkedList(m_labels); }

void EAemBackgroundMesh::Clear() {
  m_contours.reset();
  cnFreeLinkedList(m_labels);
  m_min = m_max = Point3d{};
  m_dx = m_dy = 0.0;
  m_numRows = m_numCols = 0;
  spacingDirty = true;
  contoursValid = false;
  m_active.clear();
  m_heads.clear();
}

void EAemBackgroundMesh::SetNumRows(int rows) {
  // The spacing depends on the count only if it really changes, but contours are dropped as valid
  // either way.
  if (rows != m_numRows) spacingDirty = true;
  m_numRows = rows;
  contoursValid = false;
}

void EAemBackgroundMesh::SetNumCols(int cols) {
  if (cols != m_numCols) spacingDirty = true;
  m_numCols = cols;
  contoursValid = false;
}

void EAemBackgroundMesh::ComputeSpacing() {
  // Five columns from x 0 to 100 have four gaps of 25. A single column has no gap, and the test
  // avoids dividing by zero.
  m_dx = m_numCols > 1 ? (m_max.x - m_min.x) / (m_numCols - 1) : 0.0;
  m_dy = m_numRows > 1 ? (m_max.y - m_min.y) / (m_numRows - 1) : 0.0;
  spacingDirty = false;
}

Point3d EAemBackgroundMesh::GetPoint(int row, int col) {
  if (row < 1 || row > m_numRows || col < 1 || col > m_numCols) return {};
  if (spacingDirty) ComputeSpacing();
  // Rows run downwards from the largest y, columns to the right from the smallest x.
  Point3d p{m_min.x + (col - 1) * m_dx, m_max.y - (row - 1) * m_dy, 0.0};
  // With five columns, row 2 and column 3 give index 7.
  const auto index = static_cast<std::size_t>((row - 1) * m_numCols + col - 1);
  if (aemDisplayFlag(kAemMapElevations) && index < m_heads.size()) p.z = m_heads[index];
  return p;
}

Point3d EAemBackgroundMesh::GetPoint(int index) {
  if (index < 0 || index >= GetNumPoints()) return {};
  // Reverses the index: 7 with five columns is row 2, column 3. The range check above also rules
  // out a column count of zero.
  return GetPoint(index / m_numCols + 1, index % m_numCols + 1);
}

void EAemBackgroundMesh::SetMinCorner(const Point3d& p) {
  m_min = Point3d{p.x, p.y, 0.0};
  spacingDirty = true;
  contoursValid = false;
}

void EAemBackgroundMesh::SetMaxCorner(const Point3d& p) {
  m_max = Point3d{p.x, p.y, 0.0};
  spacingDirty = true;
  contoursValid = false;
}

void EAemBackgroundMesh::SetActive(const std::vector<bool>& active) {
  m_active = active;
  contoursValid = false;
}

bool EAemBackgroundMesh::IsActive(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_active.size() && m_active[index];
}

bool EAemBackgroundMesh::cellActive(int row, int col) const {
  // A cell is named by its top left corner, so the last row and the last column start none.
  if (row < 1 || col < 1 || row >= m_numRows || col >= m_numCols) return false;
  const int k = (row - 1) * m_numCols + col - 1;
  return IsActive(k) && IsActive(k + 1) && IsActive(k + m_numCols) && IsActive(k + m_numCols + 1);
}

void EAemBackgroundMesh::RemoveIsolatedPoints() {
  for (int k = 0; k < static_cast<int>(m_active.size()) && k < GetNumPoints(); ++k) {
    if (!m_active[k]) continue;
    const int r = k / m_numCols + 1, c = k % m_numCols + 1;
    // The four cells that have this point as a corner; those beyond the edge count as inactive.
    if (!cellActive(r - 1, c - 1) && !cellActive(r - 1, c) && !cellActive(r, c - 1) && !cellActive(r, c))
      m_active[k] = false;
  }
  contoursValid = false;
}

void EAemBackgroundMesh::SetHeads(std::vector<double> heads) {
  m_heads = std::move(heads);
  contoursValid = false;
}

void EAemBackgroundMesh::GetHeadRange(double& maximum, double& minimum) const {
  if (m_heads.empty()) {
    maximum = minimum = kNoHeads;
    return;
  }
  maximum = -kBig;
  minimum = kBig;
  for (std::size_t k = 0; k < m_heads.size(); ++k) {
    // Heads at inactive points must not widen the range.
    if (!IsActive(static_cast<int>(k))) continue;
    if (m_heads[k] > maximum) maximum = m_heads[k];
    if (m_heads[k] < minimum) minimum = m_heads[k];
  }
}

void EAemBackgroundMesh::ComputeContours() {
  m_contours.reset();
  cnFreeLinkedList(m_labels);
  if (m_heads.empty()) return;
  cnSelectContourOptions(kMapContourSlot);
  if (!cnNewContourListRecord(m_contours)) return;
  const auto head = [this](int r, int c) {
    const auto k = static_cast<std::size_t>((r - 1) * m_numCols + c - 1);
    // A head list shorter than the mesh reads as 0 beyond its end.
    return k < m_heads.size() ? m_heads[k] : 0.0;
  };
  for (int r = 1; r < m_numRows; ++r)
    for (int c = 1; c < m_numCols; ++c) {
      if (!cellActive(r, c)) continue;
      // Corners of the cell: a top left, b below it, d diagonally opposite, e to the right of a.
      const Point3d a = GetPoint(r, c), b = GetPoint(r + 1, c), d = GetPoint(r + 1, c + 1), e = GetPoint(r, c + 1);
      // The cell is split along the diagonal from a to d, and both triangles use the same heads
      // there, so contours meet across it.
      cnContourTriangle(m_contours.get(), a, b, d, head(r, c), head(r + 1, c), head(r + 1, c + 1));
      cnContourTriangle(m_contours.get(), a, e, d, head(r, c), head(r, c + 1), head(r + 1, c + 1));
    }
  cnSortContours(m_contours.get(), 0.0, 0.0);
  contoursValid = true;
}
