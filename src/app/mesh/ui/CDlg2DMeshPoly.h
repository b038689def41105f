#pragma once
// The polygon meshing dialog of this program: its hooks reach the global material list, the
// selection of the current coverage, the 2D mesh display attributes and the rubber-band drag.
#include "app/mesh/ui/CDlg2DMeshPolyBase.h"

class CDlg2DMeshPoly : public CDlg2DMeshPolyBase {
 public:
  // A polygon, or null for the selected polygons of the current coverage. Polygons of different
  // meshing types or materials open with that choice undecided (-1).
  explicit CDlg2DMeshPoly(CoveragePolygon* selection, QWidget* parent = nullptr);
  ~CDlg2DMeshPoly() override = default;

  void GetMaterialNames(std::vector<std::string>& names) override;
  int GetMaterialId(int index) override;
  int GetMaterialIndex() override;
  int GetSelectedPolygons(std::vector<CoveragePolygon*>& polygons) override;
  int GetSelectedPoints(std::vector<CoveragePoint*>& points, int kinds) override;
  void SetElementLineAtt() override;
  int EditMaterials() override;
  void DragRectangle(const IntPoint2d& start, ScreenRect& rect) override;
};

// Runs the dialog for a polygon, or null for the selected polygons; 1 after OK (with a redraw), else 0.
int meEditMeshPolygons(CoveragePolygon* selection);
