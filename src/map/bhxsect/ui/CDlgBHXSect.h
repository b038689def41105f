#pragma once
// The Cross Section Editor: one borehole cross section edited in its own plane, x the distance
// from the left borehole (0 to L, the plan length) and y the elevation times the z magnification.
// The dialog works on a deep copy of the section whose panel is the program's active coverage while
// it is open; OK brings the copy back to the stored form and swaps it in, Cancel drops it.
#include <QPointF>
#include <vector>

#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectEditing.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CCanvasWindowZELT;
class CToggleBoxZELT;
class QLabel;
class QRadioButton;
class QToolButton;
class coveragerec;
struct farcrec;
struct fpointrec;
struct fpolyrec;

// The colour-fill switch of the editor, kept while the program runs.
bool& bxEditorColorFill();

class CDlgBHXSect : public CDialogZELT {
 public:
  // Tools and tool-bar commands by their command ids.
  enum Tool {
    kSelect = 38475,
    kSelectNodes = 38214,
    kSelectVertices = 38215,
    kSelectArcs = 38217,
    kSelectPolygons = 38219,
    kCreateVertex = 38216,
    kCreateArc = 38218,
    kDeleteSelection = 38230,
    kPan = 37816,
    kZoom = 37815,
    kFrame = 38447,
    kAutoMatch = 38448,
    kBuildPolygons = 38449,
    kDeleteAll = 38451,
  };
  enum Control {
    kAutoFillButton = 16,
    kBuildPolygonsButton = 9,
    kZMagButton = 11,
    kVertNodeButton = 13,
    kTinsToArcsButton = 14,
    kRedistributeButton = 20,
    kColorFillBox = 19,
    kMirrorButton = 21,
    kCanvas = 17,
    kNameLabel = 2005,
    kMatchHorizon = 3079,
    kMatchMaterial = 1793,
  };

  explicit CDlgBHXSect(const bhxsectrec& record, QWidget* parent = nullptr);
  ~CDlgBHXSect() override;

  bhxsectrec& WorkingCopy() { return m_copy; }
  int CurrentTool() const { return m_tool; }
  const bxViewBox& ViewBox() const { return m_view; }
  // The tool-bar protocol: the pressed command id.
  void PressTool(int id);
  void Frame();
  void ZMagnification();
  void Mirror();
  void AutoFill();
  bool BuildPolygons(bool ask);
  void DeleteSelection();
  void DeleteAll();
  void ToggleNodeVertex();
  void TinsToArcs();
  void Redistribute();
  void UpdateEnabling();
  // Canvas pixels and panel coordinates of the view box.
  QPointF ToCanvas(double x, double y) const;
  QPointF ToPanel(int px, int py) const;

  void OnCanvasDraw(int id, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int id, int x, int y, mouseeventrec* event) override;
  void OnCanvasButtonUp(int id, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int id, int x, int y, mouseeventrec* event) override;
  void OnCanvasKeyDown(int id, unsigned key, unsigned repeat, unsigned flags) override;

 protected:
  bool OnInitDialog() override;

 private:
  void Build();
  void Repaint();
  void ClearSelection();
  void ExtentsToView();
  fpointrec* PointNear(int x, int y, bool vertices) const;
  farcrec* ArcNear(int x, int y, int* segment) const;
  fpolyrec* PolygonAt(int x, int y) const;
  void ClickSelect(int x, int y, const mouseeventrec& event);
  void BoxSelect(int x0, int y0, int x1, int y1, const mouseeventrec& event);
  void CreateVertexAt(int x, int y);
  void ArcClick(int x, int y, bool doubleClick);
  void ZoomAt(int x, int y, bool out);
  void DeselectBoreholePoints();
  void DrawColumnLabels(QPainter& painter, const boreholerec& hole, double column, double w) const;

  bhxsectrec m_copy;
  coveragerec* m_previousActive = nullptr;
  int m_tool = -1;
  bxViewBox m_view;
  CCanvasWindowZELT* m_canvas = nullptr;
  CToggleBoxZELT* m_colorFill = nullptr;
  QRadioButton* m_byHorizon = nullptr;
  QRadioButton* m_byMaterial = nullptr;
  QLabel* m_name = nullptr;
  std::vector<QToolButton*> m_tools;
  QWidget* m_vertNode = nullptr;
  QWidget* m_tinsToArcs = nullptr;
  QWidget* m_redistribute = nullptr;
  int m_pressX = 0, m_pressY = 0;
  bool m_pressed = false;
  // The node or vertex pressed with Select Nodes or Select Vertices; it follows the pointer once the
  // press becomes a drag.
  fpointrec* m_dragged = nullptr;
  bool m_dragging = false;
  std::vector<QPointF> m_arcPoints;  // the arc being drawn with Create Arc, panel coordinates
  fpointrec* m_arcStart = nullptr;   // the contact node it starts at
};

// Opens the editor on the record and swaps the copy in on OK; 1 for OK.
int bxRunXSectEditor(bhxsectrec* record);
