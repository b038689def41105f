#pragma once
// "2D Mesh Polygon Properties": how map polygons are turned into 2D mesh elements. The base holds
// the polygons and their common values and reaches the rest of the system only through the hooks
// below, which the mesh module's dialog implements. This form edits the common meshing type and
// material of the polygons; the canvas, arc and node options come with the mesh generator.
#include <string>
#include <vector>

#include "edit/selection/CoverageSelections.h"
#include "uikit/ui/DialogZELT.h"

struct IntPoint2d;
struct ScreenRect;
struct meshrec;

class CDlg2DMeshPolyBase : public CDialogZELT {
 public:
  // With a polygon, that one alone; else every selected polygon of the current coverage. The first
  // polygon gives the common meshing type, bias and material id. Without any polygon the error "You
  // must select a polygon" is shown and the fields stay empty. The target mesh is not owned.
  CDlg2DMeshPolyBase(CoveragePolygon* polygon, meshrec* targetMesh, QWidget* parent = nullptr);

  virtual void GetMaterialNames(std::vector<std::string>& names) = 0;
  virtual int GetMaterialId(int index) = 0;
  virtual int GetMaterialIndex() = 0;
  virtual int GetSelectedPolygons(std::vector<CoveragePolygon*>& polygons) = 0;
  virtual int GetSelectedPoints(std::vector<CoveragePoint*>& points, int kinds) = 0;
  virtual void SetElementLineAtt() = 0;
  virtual int EditMaterials() = 0;
  virtual void DragRectangle(const IntPoint2d& start, ScreenRect& rect) = 0;

  std::vector<CoveragePolygon*> m_polygons;
  meshrec* m_targetMesh;
  int m_meshType = -1;  // -1 when the polygons differ
  double m_bias = 1.0;
  int m_materialId = -1;
  int m_materialIndex = -1;  // in the material list; -1 when the polygons differ

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Writes the chosen type and material into every polygon; an undecided one (-1) leaves them.
  void OnOK() override;

 private:
  void FillMaterials();
  // The materials editor; the chosen material stays chosen when it still exists.
  void OnEditMaterial();
};
