/*
 * Runs the layer's drawing routines inside a Qt OpenGL widget. Qt calls initializeGL before the
 * first paint, which sets up the drawing record; paintGL then makes that record current, lets the
 * host draw, and puts the former current window back. Left-button input takes the same route to
 * the host, with the control id telling it which canvas is meant.
 */
#include "uikit/ui/GLCanvasZELT.h"

#include <QMouseEvent>

#include "uikit/ui/CanvasHost.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"

CGLCanvasZELT::CGLCanvasZELT(int id, QWidget* parent, bool ownView) : QOpenGLWidget(parent), m_ownView(ownView) {
  setKitControlId(this, id);
  setMouseTracking(true);
}

CGLCanvasZELT::~CGLCanvasZELT() {
  // The drawing state must not go on pointing at the record, which ends with this object.
  if (drState().current == &m_record) drSetCurrentGraphicsWindow(-1, -1);
  if (m_record.isOpenGL()) drReleaseDrawingRecord(&m_record);
}

// The canvas may sit in a frame of its dialog.
CanvasHost* CGLCanvasZELT::host() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* h = dynamic_cast<CanvasHost*>(w)) return h;
  return nullptr;
}

void CGLCanvasZELT::makeCurrent() { QOpenGLWidget::makeCurrent(); }
void CGLCanvasZELT::doneCurrent() { QOpenGLWidget::doneCurrent(); }

void CGLCanvasZELT::initializeGL() {
  const qreal ratio = devicePixelRatioF();
  drInitDrawingRecord(&m_record, this, kRecordOpenGL, static_cast<int>(width() * ratio),
                      static_cast<int>(height() * ratio), m_ownView);
}

void CGLCanvasZELT::resizeGL(int width, int height) {
  m_record.width = width;
  m_record.height = height;
}

void CGLCanvasZELT::paintGL() {
  CanvasHost* h = host();
  // Without a host nothing is drawn and the current record stays as it was.
  if (!h) return;
  int number = -1, item = -1;
  // Number, item and record pointer are all kept: the numbers are used for going back only if they
  // still lead to the same record.
  drGetCurrentGraphicsWindow(&number, &item);
  drDrawingRecord* previous = drState().current;
  drSetCurrentDrawingRecord(&m_record);
  h->OnCanvasDraw(kitControlId(this), m_record.width, m_record.height, nullptr, nullptr);
  // The window that was current before painting is current again.
  if (previous && drGetDrawingRecord(number, item) == previous)
    drSetCurrentGraphicsWindow(number, item);
  else if (previous)
    drSetCurrentDrawingRecord(previous);
  else
    drSetCurrentGraphicsWindow(-1, -1);
}

void CGLCanvasZELT::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  mouseeventrec rec;
  rec.button = 1;
  const QPoint p = event->position().toPoint();
  if (CanvasHost* h = host()) h->OnCanvasButtonDown(kitControlId(this), p.x(), p.y(), &rec);
}

void CGLCanvasZELT::mouseMoveEvent(QMouseEvent* event) {
  // Hovering is reported for every move, dragging only while the left button is held.
  kitNotifyHover(this);
  if (!(event->buttons() & Qt::LeftButton)) return;
  mouseeventrec rec;
  rec.button = 1;
  const QPoint p = event->position().toPoint();
  if (CanvasHost* h = host()) h->OnCanvasDrag(kitControlId(this), p.x(), p.y(), &rec);
}
