#include "app/mesh/ui/CDlg2DMeshPoly.h"

#include <QApplication>

#include "core/drawing/DrawCallbacks.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "edit/selection/MouseGestures.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/redraw/RedrawRequests.h"

CDlg2DMeshPoly::CDlg2DMeshPoly(CoveragePolygon* selection, QWidget* parent)
    : CDlg2DMeshPolyBase(selection, nullptr, parent) {
  if (m_polygons.empty()) return;
  m_materialIndex = GetMaterialIndex();
  for (std::size_t i = 1; i < m_polygons.size(); ++i) {
    if (m_polygons[i]->meshType != m_meshType) m_meshType = -1;
    if (m_polygons[i]->materialId != m_materialId) m_materialIndex = -1;
  }
}

void CDlg2DMeshPoly::GetMaterialNames(std::vector<std::string>& names) { mlGetMaterialNames(names); }
int CDlg2DMeshPoly::GetMaterialId(int index) { return mlGetMaterialId(index); }
int CDlg2DMeshPoly::GetMaterialIndex() { return mlGetMaterialIndex(m_materialId); }

int CDlg2DMeshPoly::GetSelectedPolygons(std::vector<CoveragePolygon*>& polygons) {
  return seGetSelectedPolygons(polygons);
}

int CDlg2DMeshPoly::GetSelectedPoints(std::vector<CoveragePoint*>& points, int kinds) {
  return seGetSelectedPoints(points, kinds);
}

void CDlg2DMeshPoly::SetElementLineAtt() { dpSetDispAtt(mdGet2DMeshDispOpts().meshElement); }
int CDlg2DMeshPoly::EditMaterials() { return mlEditMaterials(-1) ? 1 : 0; }
void CDlg2DMeshPoly::DragRectangle(const IntPoint2d& start, ScreenRect& rect) {
  inDragRectangle(start.x, start.y, rect);
}

int meEditMeshPolygons(CoveragePolygon* selection) {
  CDlg2DMeshPoly dialog(selection, QApplication::activeWindow());
  if (dialog.m_polygons.empty() || dialog.DoModal() != 1) return 0;
  drRequestRedraw(0);
  return 1;
}
