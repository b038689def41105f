// The drawing of the background mesh: its lines, its head values and its colour-filled heads.
#include <cmath>
#include <cstdio>

#include "base/geom/Planes.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/ColorFill.h"
#include "display/DisplayListBuild.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Text.h"

namespace {

constexpr const char* kMeshList = "Modaem grid";
constexpr int kBlack = 1;

void setBlack() {
  drColor black;
  drGetStandardColor(kBlack, &black);
  dpSetColor(black);
}

}  // namespace

// Goes over the same triangles twice: the first pass adds up the triangle normals at each mesh
// point, the second hands out the triangles with those sums scaled to unit length. An active cell
// gives two triangles that share the diagonal from (r, c) to (r + 1, c + 1).
void EAemBackgroundMesh::DrawColorFill() {
  if (m_heads.empty()) return;
  // Rows and columns count from 1, points from 0 along the rows: with 5 columns, row 2, column 3
  // is point 7.
  const auto index = [this](int r, int c) { return (r - 1) * m_numCols + c - 1; };
  // A point past the end of the heads counts as 0 instead of being read out of range.
  const auto head = [this](int k) { return static_cast<std::size_t>(k) < m_heads.size() ? m_heads[k] : 0.0; };
  std::vector<Point3d> normals(static_cast<std::size_t>(GetNumPoints()));
  const auto eachTriangle = [&](auto&& triangle) {
    for (int r = 1; r < m_numRows; ++r)
      for (int c = 1; c < m_numCols; ++c) {
        if (!cellActive(r, c)) continue;
        triangle(index(r, c), index(r + 1, c), index(r + 1, c + 1));
        triangle(index(r, c), index(r, c + 1), index(r + 1, c + 1));
      }
  };
  eachTriangle([&](int a, int b, int c) {
    Point3d n;
    gmTriangleNormal(n, GetPoint(a), GetPoint(b), GetPoint(c));
    for (int k : {a, b, c}) normals[k] = {normals[k].x + n.x, normals[k].y + n.y, normals[k].z + n.z};
  });
  for (Point3d& n : normals) {
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A point that belongs to no active cell keeps a zero sum, which must not be divided by its
    // length.
    if (length > 0.0) n = {n.x / length, n.y / length, n.z / length};
  }
  eachTriangle([&](int a, int b, int c) {
    double corners[3][4];
    Point3d cornerNormals[3];
    int i = 0;
    for (int k : {a, b, c}) {
      const Point3d p = GetPoint(k);
      corners[i][0] = p.x, corners[i][1] = p.y, corners[i][2] = p.z, corners[i][3] = head(k);
      cornerNormals[i++] = normals[k];
    }
    cnAddFillPolygon(3, &corners[0][0], cornerNormals, 0);
  });
}

void EAemBackgroundMesh::DrawMesh() {
  if (!aemDisplayFlag(kAemBackgroundMesh)) {
    drHideDisplayList(kMeshList);
    return;
  }
  // The full grid below uses m_dx and m_dy directly, so they have to be current before any line is
  // drawn.
  if (spacingDirty) ComputeSpacing();
  setBlack();
  dpSetLineStyle(0, 1);
  dpBeginDisplayList(kMeshList, "", 1);
  // No activity flags at all means that every point is active. A single inactive point is enough
  // to switch from full-length grid lines to separate runs.
  bool allActive = m_active.empty();
  if (!allActive) {
    allActive = true;
    for (int k = 0; k < GetNumPoints() && allActive; ++k) allActive = IsActive(k);
  }
  if (allActive) {
    for (int r = 1; r <= m_numRows; ++r) {
      const double y = m_max.y - (r - 1) * m_dy;
      dpDrawLine({m_min.x, y, 0.0}, {m_max.x, y, 0.0});
    }
    for (int c = 1; c <= m_numCols; ++c) {
      const double x = m_min.x + (c - 1) * m_dx;
      dpDrawLine({x, m_min.y, 0.0}, {x, m_max.y, 0.0});
    }
  } else {
    // Every run of two or more consecutive active points becomes one line.
    const auto runs = [this](int count, int lines, auto&& at) {
      for (int line = 1; line <= lines; ++line) {
        int first = 0;
        // The loop goes one step past the last point so that a run reaching the edge is closed
        // too. With points 2 to 4 of 4 active, step 5 counts as inactive and draws the line from 2
        // to 4. A lone active point fails the length test and draws nothing.
        for (int k = 1; k <= count + 1; ++k) {
          const bool active = k <= count && IsActive(at(line, k));
          if (active && !first) first = k;
          if (active || !first) continue;
          if (k - 1 > first) {
            const int a = at(line, first), b = at(line, k - 1);
            dpDrawLine(GetPoint(a), GetPoint(b));
          }
          first = 0;
        }
      }
    };
    runs(m_numCols, m_numRows, [this](int r, int c) { return (r - 1) * m_numCols + c - 1; });
    // For the vertical lines the roles swap: the line number is the column and the position along
    // it the row, while the point index is formed as before.
    runs(m_numRows, m_numCols, [this](int c, int r) { return (r - 1) * m_numCols + c - 1; });
  }
  dpEndDisplayList();
  drShowDisplayList(kMeshList, 0);
}

void EAemBackgroundMesh::DrawHeads() {
  if (m_heads.empty()) return;
  setBlack();
  char text[32];
  // Stops at the shorter of the mesh and the heads, so a point without a head gets no text.
  for (int k = 0; k < GetNumPoints() && static_cast<std::size_t>(k) < m_heads.size(); ++k) {
    std::snprintf(text, sizeof text, "%g", m_heads[k]);
    drText3D(text, GetPoint(k), 0, 0);
  }
}
