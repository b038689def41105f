#pragma once
// The MODAEM background mesh: a regular grid of plan points laid over the model, numbered row by
// row from the top left (row 1 at yMax, column 1 at xMin). Points inside the model are active;
// MODAEM's heads are kept per point, and the head contours are made from the cells whose four
// corners are active. One mesh for the whole program, empty until a Solve lays it out.
#include <vector>

#include "base/geom/Point3d.h"
#include "display/contour/ContourList.h"

struct contourlabelrec;

class EAemBackgroundMesh {
 public:
  EAemBackgroundMesh() = default;
  ~EAemBackgroundMesh();
  EAemBackgroundMesh(const EAemBackgroundMesh&) = delete;
  EAemBackgroundMesh& operator=(const EAemBackgroundMesh&) = delete;

  // Back to the constructed state: no points, heads or contours.
  void Clear();
  void SetNumRows(int rows);
  void SetNumCols(int cols);
  int GetNumRows() const { return m_numRows; }
  int GetNumCols() const { return m_numCols; }
  int GetNumPoints() const { return m_numRows * m_numCols; }
  // dx and dy from the corners and counts; an axis of one point (or none) has spacing 0.
  void ComputeSpacing();
  // Row and column from 1; (0, 0, 0) outside the mesh. z is the head with "Map elevations" on.
  Point3d GetPoint(int row, int col);
  Point3d GetPoint(int index);
  void SetMinCorner(const Point3d& p);
  void SetMaxCorner(const Point3d& p);
  Point3d GetMinCorner() const { return m_min; }
  Point3d GetMaxCorner() const { return m_max; }
  void SetActive(const std::vector<bool>& active);
  const std::vector<bool>& GetActive() const { return m_active; }
  bool IsActive(int index) const;
  // An active point stays active only when one of the cells it is a corner of has four active
  // corners; points are examined in index order, each clearing at once.
  void RemoveIsolatedPoints();
  void SetHeads(std::vector<double> heads);
  const std::vector<double>& GetHeads() const { return m_heads; }
  bool HasHeads() const { return !m_heads.empty(); }
  // -999 twice without heads; else over the active points (the start values when none is).
  void GetHeadRange(double& maximum, double& minimum) const;
  // The head contours of the map's contour options over the cells with four active corners.
  void ComputeContours();
  const contourlistrec* GetContours() const { return m_contours.get(); }
  contourlistrec* GetContours() { return m_contours.get(); }
  contourlabelrec*& ContourLabels() { return m_labels; }
  bool ContoursValid() const { return contoursValid; }
  // Drawing (in the current list or window): the colour-filled head surface of the cells with four
  // active corners; the list "Modaem grid" of rows and columns (runs of active points when some
  // are inactive), hidden while "Display background mesh" is off; each head as "%g" text.
  void DrawColorFill();
  void DrawMesh();
  void DrawHeads();
  void SetContoursValid(bool valid) { contoursValid = valid; }

 private:
  bool cellActive(int row, int col) const;

  Point3d m_min, m_max;
  double m_dx = 0.0, m_dy = 0.0;
  int m_numRows = 0, m_numCols = 0;
  bool spacingDirty = true;
  bool contoursValid = false;
  std::vector<bool> m_active;
  std::vector<double> m_heads;
  ContourListPtr m_contours;
  contourlabelrec* m_labels = nullptr;
};

EAemBackgroundMesh& aemGetBackgroundMesh();
// GetHeadRange of the program's mesh.
void aemGetHeadRange(double& maximum, double& minimum);
class maExtentsScan;
// The data extents grow by every point of the program's mesh, active or not, and by the reference
// point while its display attribute is on.
void aemAddMeshToExtents(maExtentsScan& scan);
