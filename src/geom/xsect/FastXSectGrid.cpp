/*
 * Supplies the cell cutter with the 3D grid's cells. FindCandidateCells classifies all nodes
 * against the plane and records the cells it meets with their materials; the other methods then
 * look those cells up by index, so the grid must not change during a run.
 */
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/xsect/FastXSectCells.h"
#include "geom/xsect/records/XSection.h"

int EFastXSectGrid::SourceKind() const { return XSECT_GRID; }

void EFastXSectGrid::FindCandidateCells() {
  double plane[4];
  Point3d reference;
  PlaneCoefficients(plane, reference);
  const int nodeCount = geNum3DGridNodes();
  m_nodeClasses.clear();
  m_nodeClasses.reserve(static_cast<size_t>(nodeCount));
  for (int id = 1; id <= nodeCount; ++id) {
    Point3d location;
    geGet3DNodeLocationCached(&location, id);
    // Node ids start at 1 and the classes at 0, so node 1 is found at index 0.
    m_nodeClasses.push_back(ClassifyPoint(plane, reference, location));
  }
  m_materials.clear();
  m_candidates.clear();
  const GridCellArray& cells = ge3DGrid().cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    const gridcellrec* cell = cells[i];
    if (!cell || !(cell->gridFlags & GRID_CELL_VISIBLE) || !elIsGridCellActive(cell)) continue;
    int corners[8];
    // The cell query takes a number starting at 1, while the candidates keep the zero-based index.
    geGet3DCellNodes(static_cast<int>(i) + 1, corners);
    const int first = m_nodeClasses[static_cast<size_t>(corners[0] - 1)];
    bool straddles = false;
    // Any difference from the first corner counts, class 0 included: a cell with four corners on
    // the plane and four on one side is also a candidate.
    for (int c = 1; c < 8 && !straddles; ++c) straddles = m_nodeClasses[static_cast<size_t>(corners[c] - 1)] != first;
    if (!straddles) continue;
    m_candidates.push_back(static_cast<int>(i));
    m_materials.insert(cell->material);
  }
}

int EFastXSectGrid::CandidateMaterial(int candidate) const {
  return ge3DGrid().cells[static_cast<size_t>(candidate)]->material;
}

int EFastXSectGrid::BuildCandidateSurface(int candidate) {
  const gridcellrec* cell = ge3DGrid().cells[static_cast<size_t>(candidate)];
  // A hexahedron of 8 corners and 6 face centres in 24 triangles; nothing when the grid has no corners.
  m_cellSurface.points.clear();
  m_cellSurface.triangles.clear();
  elBuildGridCellTrilist(cell, &m_cellSurface);
  // The counts follow the arrays because ComputeXSect passes them on to SetInput. If nothing was
  // built, both are 0 and the cut finds no triangles.
  m_cellSurface.numPoints = static_cast<int>(m_cellSurface.points.size());
  m_cellSurface.numTriangles = static_cast<int>(m_cellSurface.triangles.size());
  return static_cast<int>(cell->id());
}
