#pragma once
// "Register Image": the image on a canvas with two or three control points placed on it by the
// mouse or by their pixel positions, their world coordinates typed, converted from another system or
// taken from a world file. OK applies them to the image; Cancel gives back the registration it had.
#include <QPoint>

#include "gis/images/Image.h"
#include "gis/images/RegistrationEditing.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CCanvasWindowZELT;
class CDialogToolBar;
class CSpreadSheetZELT;

class CDlgRegisterImg : public CDialogZELT, public GridNotifyHandler {
 public:
  enum Tool { kPick = 0, kZoom = 1, kPan = 2 };
  enum Control {
    kCanvas = 3, kToolBar = 1032, kNameEdit = 1034, kTwoPoints = 1035, kThreePoints = 1036, kPoint3Label = 38,
    kGrid1 = 3170, kGrid2 = 2546, kGrid3 = 2547, kConvert1 = 100, kConvert2 = 101, kConvert3 = 102,
    kEditPixels = 2846, kImportWorldFile = 99
  };
  enum Button { kPickButton = 0x8007, kZoomButton = 0x8021, kPanButton = 0x8020, kFitButton = 0x8006 };

  explicit CDlgRegisterImg(EImage* image, QWidget* parent = nullptr);

  void OnOK() override;
  void OnCancel() override;
  void OnResize(int dx, int dy) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasButtonUp(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int controlId, int x, int y, mouseeventrec* event) override;
  long OnKitNotice(KitNotice notice, int controlId, QWidget* control, int value) override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  // The fit rectangle of the displayed image on the canvas as it is now.
  virtual void FitView(double displayedWidth, double displayedHeight);
  // The dragged box from the start point to where the button goes up, in canvas pixels.
  virtual void TrackZoomBox(const QPoint& start, QRect& box);

  // What the tests and the handlers read.
  const imRegistrationEdit& Points() const { return m_points; }
  const imCanvasView& View() const { return m_view; }
  int CurrentPoint() const { return m_currentPoint; }
  void SetTool(int tool);
  void SetThreePoints(bool three);
  void ConvertPoint(int point);
  void ImportWorldFile(const std::string& path);

 protected:
  bool OnInitDialog() override;

 private:
  CSpreadSheetZELT* Grid(int point) const;
  void SetUpGrid(int point);
  void ShowWorldCells(int point);
  void RefreshPixelCells();
  void UpdatePixelEditing();
  void ReadWorldCells();
  void Redraw();
  void FitNow();
  void RaiseBusyAgain();

  EImage* m_image;
  EImageRegistration savedRegistration;
  imRegistrationEdit m_points;
  imCanvasView m_view;
  std::string m_name;
  int m_busyLevels = 0;
  int m_tool = kPick;
  int m_lastX = 0, m_lastY = 0;
  int m_pressX = 0, m_pressY = 0;
  bool m_rightButton = false, m_shift = false;
  int m_currentPoint = -1;
  bool m_dragging = false, m_moved = false;
  bool m_fitPending = true;
  CCanvasWindowZELT* m_canvas;
  CDialogToolBar* m_toolBar;
  CSpreadSheetZELT* m_grids[3];
};

// Image > Register Image... and the opening of an image nothing places: the dialog on the image, run
// modally; 1 for OK.
int imRunRegisterDialog(EImage& image);
