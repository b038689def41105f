/*
 * Fills in what the polygon dialog's base class needs from this program: material names and ids,
 * the selected arcs and points of the coverage, and the pen for element edges. The constructor
 * reduces several selected polygons to one set of values, with -1 where they differ, and
 * meEditMeshPolygons runs the dialog.
 */
#include "app/mesh/ui/CDlg2DMeshPoly.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "base/geom/Point3d.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

CDlg2DMeshPoly::CDlg2DMeshPoly(fpolyrec* selection, QWidget* parent) : CDlg2DMeshPolyBase(selection, parent) {
  if (m_polygons.empty()) return;
  m_materialIndex = GetMaterialIndex();
  for (std::size_t i = 1; i < m_polygons.size(); ++i) {
    // Once -1, the type stays so: types 2, 3, 2 give -1 at the second polygon, and the third
    // differs from -1 again. For the material only the index turns -1; m_materialId keeps the
    // value the others are compared with.
    if (m_polygons[i]->props.meshType != m_meshType) m_meshType = -1;
    if (m_polygons[i]->props.materialId != m_materialId) m_materialIndex = -1;
  }
}

void CDlg2DMeshPoly::GetMaterialNames(std::vector<std::string>& names) { mlGetMaterialNames(names); }
int CDlg2DMeshPoly::GetMaterialId(int index) { return mlGetMaterialId(index); }
int CDlg2DMeshPoly::GetMaterialIndex() { return mlGetMaterialIndex(m_materialId); }

int CDlg2DMeshPoly::GetSelectedArcs(std::vector<farcrec*>& arcs) {
  arcs.clear();
  // Without a coverage the loop does not run and the result is 0.
  for (farcrec* a = m_coverage ? m_coverage->arcs.head : nullptr; a; a = a->next)
    if (a->selected) arcs.push_back(a);
  return static_cast<int>(arcs.size());
}

int CDlg2DMeshPoly::GetSelectedPoints(std::vector<fpointrec*>& points, int kinds) {
  points.clear();
  if (!m_coverage) return 0;
  if (kinds & 1)
    for (fpointrec* p = m_coverage->points.head; p; p = p->next)
      if (p->selected) points.push_back(p);
  // kinds is a set of bits: 1 takes points, 2 nodes whose info is set, 4 nodes without it. So 6
  // gives every selected node and no points.
  for (fpointrec* p = m_coverage->nodes.head; p; p = p->next)
    if (p->selected && (kinds & (p->info ? 2 : 4))) points.push_back(p);
  return static_cast<int>(points.size());
}

void CDlg2DMeshPoly::SetElementDisplay(QPainter& painter) {
  const EDispAttLine& element = mdGet2DMeshDispOpts().meshElement;
  const drColor c = element.GetColor();
  // A width of 0 or less is drawn as 1.
  painter.setPen(QPen(QColor(c.red, c.green, c.blue), std::max(1, element.width)));
}

int CDlg2DMeshPoly::EditMaterials() { return mlEditMaterials(-1) ? 1 : 0; }

void CDlg2DMeshPoly::DragRectangle(const IntPoint2d& start, const IntPoint2d& end, ScreenRect& rect) {
  // The drag may run in any direction: from (10, 8) to (4, 12) gives 4, 8, 10, 12.
  rect = {std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x), std::max(start.y, end.y)};
}

int meEditMeshPolygons(fpolyrec* selection) {
  // Without a polygon it still opens, after its message, and its OK changes nothing.
  CDlg2DMeshPoly dialog(selection, QApplication::activeWindow());
  // OK on a dialog without polygons counts as not accepted.
  const bool accepted = dialog.DoModal() == 1 && !dialog.m_polygons.empty();
  // Cancel too: the arcs edited in the canvas have been put back.
  drRequestRedraw(0);
  return accepted ? 1 : 0;
}
