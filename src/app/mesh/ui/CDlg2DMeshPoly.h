#pragma once
// The polygon meshing dialog of this program: its hooks reach the global material list, the
// selected feature objects of the dialog's coverage, the 2D mesh display attributes and the rubber band.
#include "app/mesh/ui/CDlg2DMeshPolyBase.h"

class CDlg2DMeshPoly : public CDlg2DMeshPolyBase {
 public:
  // A polygon, or null for the selected polygons of the active coverage. Polygons of different
  // meshing types or materials open with that choice undecided (-1).
  explicit CDlg2DMeshPoly(fpolyrec* selection, QWidget* parent = nullptr);
  ~CDlg2DMeshPoly() override = default;

  void GetMaterialNames(std::vector<std::string>& names) override;
  int GetMaterialId(int index) override;
  int GetMaterialIndex() override;
  int GetSelectedArcs(std::vector<farcrec*>& arcs) override;
  int GetSelectedPoints(std::vector<fpointrec*>& points, int kinds) override;
  void SetElementDisplay(QPainter& painter) override;
  int EditMaterials() override;
  void DragRectangle(const IntPoint2d& start, const IntPoint2d& end, ScreenRect& rect) override;
};

// Runs the dialog for a polygon, or null for the selected polygons; 1 after OK on some polygon (with a
// redraw), else 0.
int meEditMeshPolygons(fpolyrec* selection);
