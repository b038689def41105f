/*
 * Lets the user place an image by two or three points, each tying a pixel to a world position.
 * Markers are dragged on a canvas, pixel cells can be typed, world positions can be converted, and
 * a world file can fill all three points. m_points holds the points that canvas and grids share,
 * and m_view converts between canvas and display positions. While the dialog is open the image
 * carries a fallback registration; OnOK replaces it with the new one and OnCancel puts the saved
 * one back. Changes ask for a repaint, and OnCanvasDraw then draws the image and the markers from
 * this state.
 */
#include "gis/images/ui/CDlgRegisterImg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "gis/coords/ui/DlgSingleCoordConvOpts.h"
#include "platform/BusyState.h"
#include "uikit/ToolBarResources.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DialogToolBar.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"

namespace {

enum { IDD_REGISTER_IMAGE = 498, IDR_REGISTER_TOOLS = 468 };
// A press becomes a drag only when the pointer is more than this far from it in x or y: 4 pixels
// are still a click, 5 are a drag.
constexpr int kDragPixels = 4;
// A zoom box with both sides below this counts as a click.
constexpr int kSmallBoxPixels = 3;
constexpr int kMarkerHalf = 8;
constexpr int kLabelOffset = 10;

// Pick, zoom, pan and fit pictures drawn once.
QImage toolPictures() {
  // Four cells of 16 x 16 side by side; the 16, 32 and 48 in the drawing calls are the left edges
  // of cells 2 to 4.
  QImage strip(4 * 16, 16, QImage::Format_RGB32);
  strip.fill(QColor(192, 192, 192));
  QPainter p(&strip);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(3, 2, 3, 13);
  p.drawLine(3, 2, 11, 10);
  p.drawEllipse(16 + 2, 2, 8, 8);
  p.drawLine(16 + 9, 9, 16 + 14, 14);
  p.drawLine(32 + 8, 1, 32 + 8, 14);
  p.drawLine(32 + 1, 7, 32 + 14, 7);
  p.drawRect(48 + 2, 2, 11, 11);
  p.drawRect(48 + 5, 5, 5, 5);
  return strip;
}

void addResources() {
  // The resource outlives the dialog, so a second dialog finds it and adds nothing.
  if (kitFindToolBarResource(IDR_REGISTER_TOOLS)) return;
  using D = CDlgRegisterImg;
  // The buttons must stand in the order of the cells that toolPictures draws.
  kitAddToolBarResource(IDR_REGISTER_TOOLS, {16, 16,
                                             {{D::kPickButton, "Select"},
                                              {D::kZoomButton, "Zoom"},
                                              {D::kPanButton, "Pan"},
                                              {D::kFitButton, "Frame"}}});
  kitAddBitmap(IDR_REGISTER_TOOLS, toolPictures());
}

Qt::CursorShape cursorOf(int tool) {
  switch (tool) {
    case CDlgRegisterImg::kZoom: return Qt::CrossCursor;
    case CDlgRegisterImg::kPan: return Qt::OpenHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

CDlgRegisterImg::CDlgRegisterImg(EImage* image, QWidget* parent)
    : CDialogZELT(IDD_REGISTER_IMAGE, parent), m_image(image) {
  setWindowTitle("Register Image");
  m_nFlags |= 0x1;
  if (m_image) {
    m_image->GetPixelDimensions(m_points.width, m_points.height);
    const EImageRegistration fallback = imDefaultDialogRegistration(m_points.width, m_points.height);
    // The registration has to be saved before the fallback overwrites it. A pointMode of 0 means
    // not registered, and such an image starts from the fallback.
    savedRegistration = m_image->registration.pointMode != 0 ? m_image->registration : fallback;
    m_image->SetRegistration(fallback);
    // Read after the fallback is set, so the bounds describe the image as the canvas will show it.
    m_image->GetBounds(m_points.minX, m_points.minY, m_points.maxX, m_points.maxY);
    m_name = m_image->name;
  }

  m_toolBar = new CDialogToolBar(kToolBar, this);
  m_canvas = new CCanvasWindowZELT(kCanvas, this);
  m_canvas->setMinimumSize(360, 320);
  auto* left = new QVBoxLayout;
  left->addWidget(m_toolBar);
  left->addWidget(m_canvas, 1);

  auto* right = new QVBoxLayout;
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Image name:", this));
  nameRow->addWidget(new CEditZELT(kNameEdit, this), 1);
  right->addLayout(nameRow);
  right->addWidget(new CRadioButtonZELT("2 point registration", kTwoPoints, this));
  right->addWidget(new CRadioButtonZELT("3 point registration", kThreePoints, this));
  const int gridIds[3] = {kGrid1, kGrid2, kGrid3}, convertIds[3] = {kConvert1, kConvert2, kConvert3};
  const int labelIds[3] = {18, 28, kPoint3Label};
  for (int i = 0; i < 3; ++i) {
    right->addWidget(kitLabel(QString("Point #%1").arg(i + 1), labelIds[i], this));
    auto* row = new QHBoxLayout;
    m_grids[i] = new CSpreadSheetZELT(this);
    setKitControlId(m_grids[i], gridIds[i]);
    m_grids[i]->setMinimumHeight(80);
    row->addWidget(m_grids[i], 1);
    auto* convert = new CButtonZELT("Convert Point...", convertIds[i], this);
    row->addWidget(convert);
    // i is captured by value, as the loop variable is gone by the time the button is clicked.
    connect(convert, &QAbstractButton::clicked, this, [this, i] { ConvertPoint(i); });
    right->addLayout(row);
  }
  right->addWidget(new CToggleBoxZELT("Edit pixel coordinates", kEditPixels, this));
  auto* import = new CButtonZELT("Import World File...", kImportWorldFile, this);
  right->addWidget(import);
  right->addStretch();

  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));

  // clicked comes from the user's action and not from setChecked, so code that checks a radio
  // button itself must also call SetThreePoints.
  connect(static_cast<QAbstractButton*>(kitDialogItem(this, kTwoPoints)), &QAbstractButton::clicked, this,
          [this] { SetThreePoints(false); });
  connect(static_cast<QAbstractButton*>(kitDialogItem(this, kThreePoints)), &QAbstractButton::clicked, this,
          [this] { SetThreePoints(true); });
  connect(static_cast<QAbstractButton*>(kitDialogItem(this, kEditPixels)), &QAbstractButton::clicked, this,
          [this] { UpdatePixelEditing(); });
  connect(import, &QAbstractButton::clicked, this, [this] {
    FileNameRequest request;
    request.title = "Import World File";
    request.filter = "World Files (*.wld, *.tfw, *.jpw, *.jpgw, *.jgw)|*.wld; *.tfw; *.jpw; *jpgw; *.jgw|"
                     "All Files |*.*||";
    std::string folder;
    std::vector<std::string> names;
    if (ouAskFileNames(request, folder, names) && !names.empty()) ImportWorldFile(folder + names.front());
  });
}

bool CDlgRegisterImg::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The bounds are compared in negated form so that NaN is turned away as well as an empty
  // rectangle.
  if (!m_image || m_points.width <= 0 || m_points.height <= 0 || !(m_points.maxX > m_points.minX) ||
      !(m_points.maxY > m_points.minY)) {
    // Without an image, or one whose layer says nothing of its size, there is nothing to place; the
    // image gets back the registration it came with.
    OnCancel();
    return false;
  }
  // Lowers the wait cursor until the program no longer counts as busy, and counts the steps. With
  // two levels raised, m_busyLevels ends at 2 and RaiseBusyAgain later raises two.
  while (ouIsBusy()) {
    utWaitCursor(0);
    ++m_busyLevels;
  }
  m_canvas->SetBackgroundColor(QApplication::palette().color(QPalette::Base));
  // Has to come before SetUpGrid, which fills the cells from m_points, and before threePoints is
  // used to choose the radio button.
  m_points.Start(savedRegistration);
  for (int i = 0; i < 3; ++i) SetUpGrid(i);
  static_cast<QAbstractButton*>(kitDialogItem(this, kEditPixels))->setChecked(false);
  static_cast<QAbstractButton*>(kitDialogItem(this, m_points.threePoints ? kThreePoints : kTwoPoints))
      ->setChecked(true);
  // Also sets the read-only state of the pixel cells, now that the check box has its starting
  // value.
  SetThreePoints(m_points.threePoints);
  static_cast<QLineEdit*>(kitDialogItem(this, kNameEdit))->setText(QString::fromStdString(m_name));
  addResources();
  m_toolBar->LoadToolBar(IDR_REGISTER_TOOLS, true, kPick);
  SetTool(kPick);
  // -1 means that no marker is held.
  m_currentPoint = -1;
  // The fit waits for the first draw, when the canvas has its real size.
  m_fitPending = true;
  return true;
}

CSpreadSheetZELT* CDlgRegisterImg::Grid(int point) const { return m_grids[point]; }

// Row 0 and column 0 are headings. World values stand in column 1 and pixels in column 2, with X
// in row 1 and Y in row 2; ReadWorldCells and OnGridNotify rely on this layout.
void CDlgRegisterImg::SetUpGrid(int point) {
  CSpreadSheetZELT* grid = Grid(point);
  grid->SetRowCount(3);
  grid->SetColumnCount(3);
  grid->SetFixedRowCount(1);
  grid->SetFixedColumnCount(1);
  grid->SetItemText(0, 1, "World Coordinates");
  grid->SetItemText(0, 2, "Pixels");
  grid->SetItemText(1, 0, "X:");
  grid->SetItemText(2, 0, "Y:");
  ShowWorldCells(point);
  UpdatePixelEditing();
  RefreshPixelCells();
  grid->resizeColumnsToContents();
}

// The text is what ReadWorldCells later reads back, so digits dropped here would be lost from the
// registration too.
void CDlgRegisterImg::ShowWorldCells(int point) {
  Grid(point)->SetItemText(1, 1, ouFormatReal(m_points.worldX[point], -1, 15, 0));
  Grid(point)->SetItemText(2, 1, ouFormatReal(m_points.worldY[point], -1, 15, 0));
}

// Writes the pixel column only. World values typed but not yet read into m_points therefore
// survive the moving of a marker.
void CDlgRegisterImg::RefreshPixelCells() {
  for (int i = 0; i < 3; ++i) {
    Grid(i)->SetItemText(1, 2, std::to_string(m_points.PixelX(i)));
    Grid(i)->SetItemText(2, 2, std::to_string(m_points.PixelY(i)));
    Grid(i)->Refresh();
  }
}

// Points 1 and 2 open for typing with the check box alone; point 3 also needs three-point mode.
void CDlgRegisterImg::UpdatePixelEditing() {
  const bool editable = dlgIsChecked(this, kEditPixels);
  for (int i = 0; i < 3; ++i)
    for (int row = 1; row <= 2; ++row) {
      const unsigned state = Grid(i)->GetItemState(row, 2);
      const bool open = editable && (i < 2 || m_points.threePoints);
      // Changes the read-only bit alone and keeps the cell's other state bits.
      Grid(i)->SetItemState(row, 2, open ? state & ~CELL_READONLY : state | CELL_READONLY);
    }
}

void CDlgRegisterImg::SetThreePoints(bool three) {
  // Must be set before UpdatePixelEditing, which reads it for the third grid. The radio buttons
  // are not touched here.
  m_points.threePoints = three;
  for (int id : {static_cast<int>(kGrid3), static_cast<int>(kConvert3), static_cast<int>(kPoint3Label)})
    dlgEnableItem(this, id, three);
  UpdatePixelEditing();
  Redraw();
}

void CDlgRegisterImg::SetTool(int tool) {
  m_tool = tool;
  m_canvas->setCursor(cursorOf(tool));
  // The buttons are in tool order; the pressed one is the tool in use.
  m_toolBar->SetCheckedButton(tool);
}

void CDlgRegisterImg::Redraw() {
  if (m_canvas) m_canvas->update();
}

void CDlgRegisterImg::FitView(double displayedWidth, double displayedHeight) {
  // A canvas not yet laid out can have no size; at least 1 keeps the view from having a zero width
  // or height.
  m_view.width = std::max(m_canvas->width(), 1), m_view.height = std::max(m_canvas->height(), 1);
  m_view.Fit(m_points.minX, m_points.minY, displayedWidth, displayedHeight);
}

void CDlgRegisterImg::FitNow() {
  FitView(m_points.maxX - m_points.minX, m_points.maxY - m_points.minY);
  m_fitPending = false;
}

void CDlgRegisterImg::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  if (!painter || !m_image) return;
  // The view takes the canvas size first, as both a pending fit and the world rectangle drawn
  // below depend on it.
  m_view.width = std::max(width, 1), m_view.height = std::max(height, 1);
  if (m_fitPending) FitNow();
  GMBitmap pixels;
  GM_DrawLayer(pixels, m_image->layer, {m_view.minX, m_view.minY, m_view.maxX, m_view.maxY}, 0, 0, width, height);
  // QImage uses the buffer of pixels without copying it, so pixels must live until drawImage is
  // done. Each row is width * 4 bytes, one byte for each of red, green, blue and alpha.
  if (pixels.width > 0 && pixels.height > 0)
    painter->drawImage(0, 0, QImage(pixels.rgba.data(), pixels.width, pixels.height, pixels.width * 4,
                                    QImage::Format_RGBA8888));
  QFont font("Arial");
  font.setPixelSize(16);
  font.setBold(true);
  painter->setFont(font);
  painter->setPen(QPen(QColor(255, 0, 0), 2));
  for (int i = 0; i < m_points.PointsInUse(); ++i) {
    double sx, sy;
    m_view.ToScreen(m_points.shownX[i], m_points.shownY[i], sx, sy);
    painter->drawLine(QPointF(sx - kMarkerHalf, sy), QPointF(sx + kMarkerHalf, sy));
    painter->drawLine(QPointF(sx, sy - kMarkerHalf), QPointF(sx, sy + kMarkerHalf));
    painter->drawText(QPointF(sx + kLabelOffset, sy + kLabelOffset), QString::number(i + 1));
  }
  // m_moved keeps a plain click from drawing a box.
  if (m_tool == kZoom && m_dragging && m_moved) {
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // normalized() puts the corners in order when the drag goes up or to the left.
    painter->drawRect(QRect(QPoint(m_pressX, m_pressY), QPoint(m_lastX, m_lastY)).normalized());
  }
}

// Starts a gesture for the tool in use; dragging and release refer back to the press position and
// keys kept here. A missing event counts as a press without Shift or the right button.
void CDlgRegisterImg::OnCanvasButtonDown(int, int x, int y, mouseeventrec* event) {
  m_dragging = true;
  m_moved = false;
  m_pressX = m_lastX = x, m_pressY = m_lastY = y;
  m_rightButton = event && event->button == 3;
  m_shift = event && event->shift;
  if (m_tool == kPick) m_currentPoint = m_points.PointNear(m_view, x, y);
  if (m_tool == kPan) m_canvas->setCursor(Qt::ClosedHandCursor);
}

void CDlgRegisterImg::OnCanvasDrag(int, int x, int y, mouseeventrec*) {
  if (!m_dragging) return;
  // Once set, m_moved stays set for the gesture, so coming back to the start does not turn a drag
  // into a click.
  if (std::abs(x - m_pressX) > kDragPixels || std::abs(y - m_pressY) > kDragPixels) m_moved = true;
  // A held marker follows the pointer at once, without waiting for the drag threshold.
  if (m_tool == kPick && m_currentPoint >= 0) {
    m_points.MoveToScreen(m_currentPoint, m_view, x, y);
    RefreshPixelCells();
  } else if (m_tool == kPan) {
    m_view.Pan(x - m_lastX, y - m_lastY);
  }
  // Panning moves by the step since the last event, so the position is updated only after it was
  // used.
  m_lastX = x, m_lastY = y;
  Redraw();
}

void CDlgRegisterImg::OnCanvasButtonUp(int, int x, int y, mouseeventrec*) {
  if (!m_dragging) return;
  m_dragging = false;
  if (m_tool == kPick && m_currentPoint >= 0) {
    m_points.MoveToScreen(m_currentPoint, m_view, x, y);
    RefreshPixelCells();
  } else if (m_tool == kZoom) {
    QRect box;
    // TrackZoomBox takes its second corner from m_lastX and m_lastY, so the release position has
    // to be stored first.
    m_lastX = x, m_lastY = y;
    TrackZoomBox(QPoint(m_pressX, m_pressY), box);
    // The right button zooms out at a point; a box zooms out only with Shift.
    if (!m_moved || (box.width() < kSmallBoxPixels && box.height() < kSmallBoxPixels))
      m_view.ZoomAt(x, y, !(m_shift || m_rightButton));
    else
      m_view.ZoomBox(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), !m_shift);
  } else if (m_tool == kPan) {
    // A click with the pan tool brings the clicked place to the middle: in a view 400 wide, a
    // click at x = 300 pans by -100.
    if (!m_moved)
      m_view.Pan(m_view.width / 2 - x, m_view.height / 2 - y);
    else if (x != m_lastX && y != m_lastY)
      m_view.Pan(x - m_lastX, y - m_lastY);
    m_canvas->setCursor(Qt::OpenHandCursor);
  }
  Redraw();
}

void CDlgRegisterImg::TrackZoomBox(const QPoint& start, QRect& box) {
  // The size is the plain difference of the corners, so it is 0 for a click. A press at (200, 150)
  // released at (120, 190) gives left 120, top 150, width 80 and height 40.
  box = QRect(std::min(start.x(), m_lastX), std::min(start.y(), m_lastY), std::abs(m_lastX - start.x()),
               std::abs(m_lastY - start.y()));
}

// Handles toolbar commands and passes other notices to the base class. A toolbar command counts as
// handled even when its button is unknown.
long CDlgRegisterImg::OnKitNotice(KitNotice notice, int controlId, QWidget* control, int value) {
  if (notice != KIT_TOOLBAR_COMMAND) return CDialogZELT::OnKitNotice(notice, controlId, control, value);
  switch (value) {
    case kPickButton: SetTool(kPick); break;
    case kZoomButton: SetTool(kZoom); break;
    case kPanButton: SetTool(kPan); break;
    case kFitButton:
      m_fitPending = true;
      Redraw();
      // Fit is an action and not a tool, so the pressed look goes back to the tool in use.
      SetTool(m_tool);
      break;
    default: break;
  }
  return 1;
}

int CDlgRegisterImg::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Only a finished edit of a pixel cell matters here; world cells are read later by
  // ReadWorldCells.
  if (code != GRID_END_EDIT || column != 2 || (row != 1 && row != 2)) return 0;
  for (int i = 0; i < 3; ++i) {
    if (Grid(i) != grid) continue;
    // Both cells are read because the point moves as a pair, even if only one was edited. atof
    // gives 0 for text that is not a number.
    const double x = std::atof(Grid(i)->GetItemText(1, 2).c_str());
    const double y = std::atof(Grid(i)->GetItemText(2, 2).c_str());
    m_currentPoint = i;
    m_points.MoveToPixel(i, x, y);
    // Shows the position the point really took, which replaces the typed text.
    RefreshPixelCells();
    Redraw();
  }
  return 0;
}

void CDlgRegisterImg::ConvertPoint(int point) {
  // The cells may hold typed values that m_points does not have yet, and the conversion must start
  // from those.
  ReadWorldCells();
  const Point3d typed{m_points.worldX[point], m_points.worldY[point], 0.0};
  Point3d converted;
  bool create = false;
  // When the dialog returns false, the point keeps its typed values.
  if (!csSinglePointDialog(&typed, converted, create, 9)) return;
  m_points.worldX[point] = converted.x, m_points.worldY[point] = converted.y;
  ShowWorldCells(point);
}

void CDlgRegisterImg::ImportWorldFile(const std::string& path) {
  // A failed import returns before the mode, the cells and the canvas are touched.
  if (!m_points.ImportWorldFile(path)) return;
  static_cast<QAbstractButton*>(kitDialogItem(this, kThreePoints))->setChecked(true);
  SetThreePoints(true);
  for (int i = 0; i < 3; ++i) ShowWorldCells(i);
  RefreshPixelCells();
  Redraw();
}

// Takes typed world values over into m_points, so it must run before anything uses them. It reads
// all three points, also in two-point mode; an empty cell gives 0.
void CDlgRegisterImg::ReadWorldCells() {
  for (int i = 0; i < 3; ++i) {
    m_points.worldX[i] = std::atof(Grid(i)->GetItemText(1, 1).c_str());
    m_points.worldY[i] = std::atof(Grid(i)->GetItemText(2, 1).c_str());
  }
}

// The count ends at 0, so a second call raises nothing.
void CDlgRegisterImg::RaiseBusyAgain() {
  for (; m_busyLevels > 0; --m_busyLevels) utWaitCursor(1);
}

void CDlgRegisterImg::OnOK() {
  // Has to come before Registration(), or world values typed since the last read would be missing
  // from the result.
  ReadWorldCells();
  m_points.threePoints = dlgIsChecked(this, kThreePoints);
  // The saved copy is replaced too, so it no longer holds the old placement once the new one is
  // accepted.
  savedRegistration = m_points.Registration();
  m_image->SetRegistration(savedRegistration);
  m_image->SetName(static_cast<QLineEdit*>(kitDialogItem(this, kNameEdit))->text().toStdString());
  RaiseBusyAgain();
  CDialogZELT::OnOK();
}

void CDlgRegisterImg::OnCancel() {
  // The constructor put the image on the fallback, so closing without OK has to undo that. The
  // check is needed because OnInitDialog comes here without an image as well.
  if (m_image) m_image->SetRegistration(savedRegistration);
  RaiseBusyAgain();
  CDialogZELT::OnCancel();
}

// The next draw fits the whole image again, which drops the user's zoom and pan.
void CDlgRegisterImg::OnResize(int, int) { m_fitPending = true; }

// The dialog works on the caller's image directly and lives only for this call; the result is that
// of DoModal.
int imRunRegisterDialog(EImage& image) {
  CDlgRegisterImg dialog(&image);
  return dialog.DoModal();
}
