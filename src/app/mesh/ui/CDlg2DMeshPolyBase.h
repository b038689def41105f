#pragma once
// "2D Mesh Polygon Properties": how map polygons are turned into 2D mesh elements - meshing type,
// bias and material, the node distribution of the arcs and the patch option of the nodes. With one
// polygon a canvas shows it with its own tools (pick, drag, insert and delete vertices and nodes,
// zoom, pan) and Preview builds a trial mesh there. The base reaches the material list, the
// selection, the mesh display attributes and the rubber band only through the hooks below.
#include <QColor>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/ArcPointSets.h"
#include "map/meshgen/PreviewPicking.h"
#include "uikit/ui/DialogZELT.h"

class CCanvasWindowZELT;
class CDialogToolBar;
class QPainter;
class coveragerec;
struct IntPoint2d;
struct farcrec;
struct fnodeinforec;
struct fpointrec;
struct fpolyrec;

class CDlg2DMeshPolyBase : public CDialogZELT {
 public:
  enum Tool { kSelectVertex = 37810, kCreateVertex = 37812, kSelectNode = 37813, kSelectArc = 37814,
              kZoom = 37815, kPan = 37816 };
  enum Control { kCanvas = 3, kPreview = 4, kDeleteVertex = 17, kToolBar = 62, kMeshType = 69, kBiasSlider = 222,
                 kBiasLabel = 223, kEditMaterial = 404, kKeepVertices = 511, kDistribute = 512, kNodeCount = 522,
                 kNodesLabel = 523, kArcBiasLabel = 530, kArcBias = 531, kNodeOption = 610, kMaterial = 2701,
                 kBias = 2702, kFrame = 2705, kSeveralPolygons = 2707 };

  // With a polygon, that one alone; else every selected polygon of the active coverage but the
  // universal one. Without any "You must select a polygon" is shown and OK changes nothing.
  explicit CDlg2DMeshPolyBase(fpolyrec* polygon, QWidget* parent = nullptr);

  virtual void GetMaterialNames(std::vector<std::string>& names) = 0;
  virtual int GetMaterialId(int index) = 0;
  virtual int GetMaterialIndex() = 0;
  virtual int GetSelectedArcs(std::vector<farcrec*>& arcs) = 0;
  // kinds: 1 free points, 2 nodes, 4 vertices.
  virtual int GetSelectedPoints(std::vector<fpointrec*>& points, int kinds) = 0;
  virtual void SetElementDisplay(QPainter& painter) = 0;
  virtual int EditMaterials() = 0;
  // The rubber band from where the button went down to where it was let go, normalised.
  virtual void DragRectangle(const IntPoint2d& start, const IntPoint2d& end, ScreenRect& rect) = 0;

  const meshrec& PreviewMesh() const { return m_scratch; }
  // The preview's view, sized to the canvas as it is now.
  const PreviewView& View();
  int CurrentTool() const { return m_tool; }

  std::vector<fpolyrec*> m_polygons;
  coveragerec* m_coverage = nullptr;
  int m_meshType = -1;  // -1 when the polygons differ
  double m_bias = 1.0;
  int m_materialId = -1;
  int m_materialIndex = -1;  // in the material list; -1 when the polygons differ

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
  void OnCancel() override;
  long OnKitNotice(KitNotice notice, int controlId, QWidget* control, int value) override;
  void OnCanvasDraw(int id, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int id, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int id, int x, int y, mouseeventrec* event) override;
  void OnCanvasButtonUp(int id, int x, int y, mouseeventrec* event) override;

 private:
  fpolyrec* Polygon() const { return m_polygons.size() == 1 ? m_polygons.front() : nullptr; }
  void BuildControls();
  void FillMaterials();
  void UpdateEnabling();
  void Redraw();
  void FrameView();
  void ClearPicks();
  // What OK and Cancel leave: no point, node, vertex, arc or arc group of the coverage selected.
  void ClearSelections();
  void OnMeshType();
  void OnEditMaterial();
  void ShowArcOptions();
  void OnKeepVertices();
  void OnDistribute();
  void ShowNodeOption();
  void OnNodeOption();
  void OnDeleteVertex();
  void OnPreview();
  void SetTool(int tool);
  void ClickTool(int x, int y, const mouseeventrec& event);
  void DragTool(const ScreenRect& rect, int x, int y, const mouseeventrec& event);
  void CreateVertexAt(int x, int y);
  // The end node (nodes) or vertex of the polygon's arcs within the picking distance, else null.
  fpointrec* PointNear(int x, int y, bool nodes) const;
  void EndEdit();
  // The arcs of the polygon, those at its nodes and the polygons beside them take the label points of
  // the shapes the dialog leaves them in; the canvas edits move points without them.
  void PlaceLabels();

  CCanvasWindowZELT* m_canvas = nullptr;
  CDialogToolBar* m_toolBar = nullptr;
  SavedArcPoints m_savedArcPoints;    // as the dialog opened
  SavedArcPoints m_currentArcPoints;  // after the last geometric edit
  std::map<fnodeinforec*, int> m_savedNodeOptions;
  std::vector<std::array<int, 2>> m_savedSideOptions;  // the polygon's arc-side slots as the dialog opened
  meshrec m_scratch{3};
  PreviewView m_view;
  farcrec* m_draggedArc = nullptr;
  fpointrec* m_draggedPoint = nullptr;
  Point3d m_dragFrom;  // where the dragged point was picked up
  QColor m_background;
  int m_tool = kSelectNode;
  bool m_pressed = false;
  bool m_panCancelled = false;  // Escape came while the pan tool's button was held
  int m_pressX = 0, m_pressY = 0, m_dragX = 0, m_dragY = 0;
};
