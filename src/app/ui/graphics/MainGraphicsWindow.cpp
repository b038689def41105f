/*
 * Stacks the drawing surface over a status bar and keeps the bar's panes in step with the cursor.
 * An event filter sees the surface's mouse moves before the surface does and passes the position
 * through a replaceable point source, whose answer becomes the pane texts. The constructor
 * registers the window as status target and its indicator as the pathline animation, and the
 * destructor withdraws both. Closing is refused here and handed to the surface.
 */
#include "app/ui/graphics/MainGraphicsWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/ui/graphics/PathlineAnimation.h"
#include "base/progress/PathlineProgress.h"
#include "base/text/FormatReal.h"
#include "core/view/ViewTransform.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"

namespace {

// Minimum widths in pane order: X, Y, Z, F, ID, indices. The constructor indexes this array and
// the panes together, so both need the same length.
constexpr std::array<int, 6> kPaneWidths{80, 80, 80, 80, 60, 110};
constexpr int kAnimationPaneWidth = 16;
constexpr int kHeldBlackStatus = 2;
// However the frame arranges its windows, the scene keeps at least this much room.
constexpr QSize kMinimumDrawingArea(100, 100);
constexpr QSize kPreferredDrawingArea(640, 480);

// Automatic decimals, at most 15 significant digits: the form every value readout of the program takes.
QString number(double value) { return QString::fromStdString(ouFormatReal(value, -1, 15, 0)); }

// The default point source. A nonzero result of the conversion leaves x, y and z unset; function,
// id and the indices are never set here, so F and ID show "?" and the index pane stays empty until
// another source is installed.
GraphicsPointInfo viewPointInfo(int x, int y) {
  GraphicsPointInfo info;
  Point3d world;
  if (maScreenToWorld({x, y}, &world) == 0) info.x = world.x, info.y = world.y, info.z = world.z;
  return info;
}

}  // namespace

CMainGraphicsWindow::CMainGraphicsWindow(QWidget* parent)
    : QWidget(parent), surface_(new CMainGraphicsSurface(this)), statusBar_(new QStatusBar(this)),
      pointInfo_(viewPointInfo) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Only the surface has a stretch factor, so it takes the extra height when the window grows.
  layout->addWidget(surface_, 1);
  layout->addWidget(statusBar_);
  for (size_t i = 0; i < panes_.size(); ++i) {
    panes_[i] = new QLabel(statusBar_);
    panes_[i]->setMinimumWidth(kPaneWidths[i]);
    statusBar_->addPermanentWidget(panes_[i]);
  }
  animationPane_ = new QLabel(statusBar_);
  animationPane_->setFixedWidth(kAnimationPaneWidth);
  statusBar_->addPermanentWidget(animationPane_);
  pathlines_ = new CPathlineAnimation(animationPane_);
  auto* paneLayout = new QVBoxLayout(animationPane_);
  paneLayout->setContentsMargins(0, 0, 0, 0);
  paneLayout->addWidget(pathlines_);
  gnSetPathlineAnimation(pathlines_);
  surface_->setMinimumSize(kMinimumDrawingArea);
  surface_->installEventFilter(this);
  // Negative coordinates stand for no point: the panes get their labels without the view being
  // asked.
  UpdateCoordinatePanes(-1, -1);
  shSetGraphicsStatusTarget(this);
}

// Qt deletes the child widgets after this body, in the base destructor, so the indicator still
// exists while it is being withdrawn.
CMainGraphicsWindow::~CMainGraphicsWindow() {
  gnSetPathlineAnimation(nullptr);
  shSetGraphicsStatusTarget(nullptr);
}

QSize CMainGraphicsWindow::sizeHint() const {
  // The bar's height is added so that the scene itself gets the preferred size: a bar 22 pixels
  // high gives 640 by 502.
  return kPreferredDrawingArea + QSize(0, statusBar_->sizeHint().height());
}

void CMainGraphicsWindow::closeEvent(QCloseEvent* event) {
  // The surface posts the close of window 0; the application thread asks whether to quit.
  event->ignore();
  surface_->close();
}

// A tool's prompt is held in black, so that menu prompts do not cover it; the empty text lets go.
void CMainGraphicsWindow::ShowStatusText(const std::string& text) {
  if (text.empty())
    userInterface().clearStatusBarMessage();
  else
    userInterface().setStatusBarMessage(text, kHeldBlackStatus);
}

void CMainGraphicsWindow::KeepInfoText(const std::string& text) { infoText_ = QString::fromStdString(text); }

void CMainGraphicsWindow::SetTipText(const std::string& text) { animationPane_->setToolTip(QString::fromStdString(text)); }

QString CMainGraphicsWindow::tipText() const { return animationPane_->toolTip(); }

// The base call returns false, so the surface still receives the move. While the program is busy
// the panes keep their last text, because the point source is not called then.
bool CMainGraphicsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == surface_ && event->type() == QEvent::MouseMove && !ouIsBusy()) {
    const auto* move = static_cast<QMouseEvent*>(event);
    UpdateCoordinatePanes(static_cast<int>(move->position().x()), static_cast<int>(move->position().y()));
  }
  return QWidget::eventFilter(watched, event);
}

// A negative x or y skips the point source and shows every value as unknown. Indices are appended
// only when set, so i = 3 and j = 4 without k give "I: 3  J: 4 ", and none at all clears the pane.
void CMainGraphicsWindow::UpdateCoordinatePanes(int x, int y) {
  const GraphicsPointInfo info = x < 0 || y < 0 ? GraphicsPointInfo{} : pointInfo_(x, y);
  // A pane keeps its label when its value is unknown.
  panes_[0]->setText("X: " + (info.x ? number(*info.x) : "?  "));
  panes_[1]->setText("Y: " + (info.y ? number(*info.y) : "?  "));
  panes_[2]->setText("Z: " + (info.z ? number(*info.z) : "?  "));
  panes_[3]->setText("F: " + (info.function ? number(*info.function) : "?"));
  panes_[4]->setText("ID: " + (info.id ? QString::number(*info.id) : "?"));
  QString indices;
  if (info.i) indices += QString("I: %1 ").arg(*info.i);
  if (info.j) indices += QString(" J: %1 ").arg(*info.j);
  if (info.k) indices += QString(" K: %1 ").arg(*info.k);
  panes_[5]->setText(indices);
}

// The caller must pass 0 to 5, the order in which the constructor fills the panes.
QString CMainGraphicsWindow::paneText(int pane) const { return panes_[static_cast<size_t>(pane)]->text(); }
