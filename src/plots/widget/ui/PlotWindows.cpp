/*
 * Opens, finds and closes the windows that hold a chart, and places charts inside dialog controls.
 * plInstallPlotWindows stores the main window and MDI area in state() and gives the registry a
 * factory. For item -1, wnCreatePlotWindow goes through the registry and then looks the chart up
 * again by key. A chart's notices pass through OnCommand to the handler kept in state(). A window
 * ends either by closeEvent, which AllowClose refuses while the program is busy, or by Discard,
 * which ignores the busy state.
 */
#include "plots/widget/ui/PlotWindows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QVBoxLayout>
#include <vector>

#include "platform/BusyState.h"
#include "plots/widget/ChartWindow.h"
#include "plots/widget/ui/PlotServices.h"
#include "plots/widget/ui/PlotWidget.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The QPointers become null when Qt destroys the widget, so a null test here also covers a main
// window or MDI area that has gone.
struct PlotWindowsState {
  QPointer<QWidget> mainWindow;
  QPointer<QMdiArea> mdiArea;
  plChartNoticeHandler noticeHandler;
};

PlotWindowsState& state() {
  static PlotWindowsState s;
  return s;
}

// Object name that marks a control's current chart; plCanvasChart searches for it.
constexpr char kCanvasPlot[] = "canvasplot";

QRect toQRect(const wnRect& r) { return QRect(r.x, r.y, r.width, r.height); }

wnRect mainRect() {
  QWidget* main = state().mainWindow;
  if (!main) return {100, 100, 640, 480};
  const QRect g = main->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

}  // namespace

// An empty handler makes OnCommand drop notices.
void plSetChartNoticeHandler(plChartNoticeHandler handler) { state().noticeHandler = std::move(handler); }

// ---- shared host behaviour

std::string CPlotHost::title() const { return m_self->windowTitle().toStdString(); }
void CPlotHost::setTitle(const std::string& text) { m_self->setWindowTitle(QString::fromStdString(text)); }
bool CPlotHost::isShown() const { return m_self->isVisible(); }
void CPlotHost::setShown(bool show) { m_self->setVisible(show); }

// For a top-level window these are screen coordinates without the frame, for an MDI window
// coordinates inside the area's viewport. moveTo takes the same kind, so a rectangle read here can
// be handed back.
wnRect CPlotHost::frameRect() const {
  const QRect g = m_self->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void CPlotHost::moveTo(const wnRect& rect) { m_self->setGeometry(toQRect(rect)); }
// close() runs closeEvent, so the result is 0 when AllowClose refuses. After a 1 the window is
// deleted once control returns to the event loop.
int CPlotHost::requestClose() { return m_self->close() ? 1 : 0; }

int CPlotHost::RegistryId() const { return m_chart ? m_chart->ChartId() : -1; }

// Both window kinds pass themselves as client, so Qt deletes the chart together with its window.
// With null data the chart stays as constructed.
bool CPlotHost::MakeChart(QWidget* client, int kind, int plotId, const EPlotChart* data) {
  m_chart = new CPlotWidget(kind, plotId, client);
  if (data) m_chart->SetData(*data);
  m_chart->SetNoticeHandler([this](int code) { OnCommand(code); });
  m_nPlotId = plotId;
  return true;
}

void CPlotHost::OnCommand(int code) {
  // While busy every notice counts as handled and does nothing.
  if (ouIsBusy() || !m_chart) return;
  if (state().noticeHandler) state().noticeHandler(code, m_chart, m_nPlotId);
}

bool CPlotHost::AllowClose(QWidget* owner) {
  if (ouIsBusy()) return false;
  // The chart still exists during these steps, because the window is deleted only after the close
  // is accepted.
  plChartWindowClosed(m_chart);
  TellClosed(owner);
  Unregister();
  return true;
}

void CPlotHost::TellClosed(QWidget* owner) {
  if (!owner) return;
  // sendEvent delivers before it returns, so the event can live on the stack. A receiver must not
  // keep a pointer to it.
  PlotClosedEvent closed(m_nPlotId, m_chart);
  QCoreApplication::sendEvent(owner, &closed);
}

void CPlotHost::Discard() {
  // A discarded window stays among its parent's children until the event loop deletes it, so a
  // second call can reach it and must not tell the owner twice.
  if (m_discarded) return;
  m_discarded = true;
  plChartWindowClosed(m_chart);
  TellClosed(state().mainWindow ? state().mainWindow.data() : m_self->parentWidget());
  Unregister();
  // hide() is used because close() would run closeEvent, which can refuse and would tell the owner
  // again.
  m_self->hide();
  m_self->deleteLater();
}

void CPlotHost::Unregister() {
  if (!m_registered || !m_chart) return;
  // Cleared first so that the destructor, which also calls Unregister, does not make the registry
  // forget the same window twice.
  m_registered = false;
  wnForgetPlotWindow(m_nPlotId, RegistryId());
}

// ---- top-level window

int CPlotWindowTop::s_nCount = 0;
// Shared by all top-level plot windows: the last one to become maximised or normal decides the
// value.
int CPlotWindowTop::s_bMaximized = 0;

CPlotWindowTop::CPlotWindowTop() : QWidget(state().mainWindow, Qt::Window), CPlotHost(this) {
  ++s_nCount;
  setAttribute(Qt::WA_DeleteOnClose);
  setCursor(Qt::ArrowCursor);
}

// Unregister needs the chart's id. This body runs before QWidget's destructor deletes the
// children, so the chart can still be asked.
CPlotWindowTop::~CPlotWindowTop() {
  Unregister();
  --s_nCount;
}

bool CPlotWindowTop::PlaceWindow(const std::string& title, const wnRect& rect) {
  setWindowTitle(QString::fromStdString(title));
  setGeometry(toQRect(rect));
  return true;
}

bool CPlotWindowTop::Create(int kind, const std::string& title, int plotId, const wnRect* rect) {
  if (!PlaceWindow(title, rect ? *rect : mainRect()) || !MakeChart(this, kind, plotId, nullptr)) return false;
  // QWidget::rect() is spelled out because the parameter rect hides it.
  m_chart->setGeometry(QWidget::rect());
  show();
  return true;
}

bool CPlotWindowTop::CreateFromData(const EPlotChart& data, const std::string& title, const wnRect* rect, int plotId) {
  wnRect place;
  if (rect) {
    place = *rect;
  } else {
    // With the main window at 100, 50 and 1200 x 800, the plot opens at 100, 50 and 600 x 400.
    const wnRect main = mainRect();
    place = {main.x, main.y, main.width / 2, main.height / 2};
  }
  if (!PlaceWindow(title, place) || !MakeChart(this, 0, plotId, &data)) return false;
  m_chart->setGeometry(QWidget::rect());
  show();
  return true;
}

void CPlotWindowTop::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize can arrive before MakeChart has set the chart.
  if (m_chart) m_chart->setGeometry(0, 0, width(), height());
}

void CPlotWindowTop::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimising leaves the flag as it was.
  if (windowState() & Qt::WindowMaximized)
    s_bMaximized = 1;
  else if (!(windowState() & Qt::WindowMinimized))
    s_bMaximized = 0;
}

void CPlotWindowTop::closeEvent(QCloseEvent* event) {
  // An ignored close leaves the window open and keeps WA_DeleteOnClose from deleting it.
  if (!AllowClose(parentWidget())) return event->ignore();
  QWidget::closeEvent(event);
}

// ---- MDI window

CPlotWindow::CPlotWindow(QMdiArea* area) : QMdiSubWindow(nullptr), CPlotHost(this), m_area(area) {
  setAttribute(Qt::WA_DeleteOnClose);
}

CPlotWindow::~CPlotWindow() { Unregister(); }

bool CPlotWindow::Create(int kind, const std::string& title, int plotId, const wnRect* rect) {
  if (!m_area) return false;
  if (!MakeChart(this, kind, plotId, nullptr)) return false;
  setWidget(m_chart);  // the sub-window keeps its widget sized to the client area
  // The window has no parent until this call. Its geometry is set afterwards because it is
  // relative to the viewport; a viewport of 800 x 600 gives a default of 600 x 450.
  m_area->addSubWindow(this);
  setWindowTitle(QString::fromStdString(title));
  // Without a rectangle the window takes an MDI child's default size, three quarters of the area.
  if (rect)
    setGeometry(toQRect(*rect));
  else
    resize(m_area->viewport()->size() * 3 / 4);
  show();
  return true;
}

void CPlotWindow::closeEvent(QCloseEvent* event) {
  // An MDI child's parent is the area's viewport, so the main window is preferred as the one to
  // tell.
  QWidget* owner = state().mainWindow ? state().mainWindow.data() : parentWidget();
  if (!AllowClose(owner)) return event->ignore();
  QMdiSubWindow::closeEvent(event);
}

// ---- creation

void plInstallPlotWindows(QWidget* mainWindow, QMdiArea* mdiArea) {
  state().mainWindow = mainWindow;
  state().mdiArea = mdiArea;
  plInstallPlotServices(mainWindow != nullptr);
  if (!mainWindow) {
    // Only the factory is removed; plot windows already open stay.
    wnSetPlotWindowFactory({});
    return;
  }
  // The key becomes the plot id. The id is written only on success, and the kind is 0 here because
  // createPlotWindow sets the real one afterwards.
  wnSetPlotWindowFactory([](const wnPlotWindowData& data, int key, bool top, int* id) -> wnPlotWindow* {
    const wnRect* rect = data.hasRect ? &data.rect : nullptr;
    if (top) {
      auto* window = new CPlotWindowTop;  // parented to the main window
      if (!window->Create(0, data.title, key, rect)) {
        window->deleteLater();
        return nullptr;
      }
      // Set only after Create succeeds, so the destructor of a failed window asks nothing of the
      // registry.
      window->SetRegistered();
      *id = window->RegistryId();
      return window;
    }
    if (!state().mdiArea) return nullptr;
    // A window added over a maximised child opens maximised and hides it: the graphics window is
    // restored first, so the plot opens over it as a window of its own.
    QMdiSubWindow* active = state().mdiArea->activeSubWindow();
    // A maximised plot window is left as it is.
    if (active && active->isMaximized() && !dynamic_cast<CPlotWindow*>(active)) active->showNormal();
    auto* window = new CPlotWindow(state().mdiArea);  // parented by the MDI area
    if (!window->Create(0, data.title, key, rect)) {
      window->deleteLater();
      return nullptr;
    }
    window->SetRegistered();
    *id = window->RegistryId();
    return window;
  });
}

QWidget* plMainWindow() { return state().mainWindow; }

void plCloseAllPlotWindows() {
  std::vector<CPlotHost*> hosts;
  if (QWidget* main = state().mainWindow)
    for (QWidget* child : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))  // the windows have no meta-object
      if (auto* top = dynamic_cast<CPlotWindowTop*>(child)) hosts.push_back(top);
  if (QMdiArea* area = state().mdiArea)
    for (QMdiSubWindow* sub : area->subWindowList())
      if (auto* plot = dynamic_cast<CPlotWindow*>(sub)) hosts.push_back(plot);
  // The hosts are collected first because Discard runs the owner's event handling, which should
  // not happen while the window lists are being walked.
  for (CPlotHost* host : hosts) host->Discard();
}

CPlotWidget* plCanvasChart(QWidget* window) {
  return window ? window->findChild<CPlotWidget*>(kCanvasPlot, Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

CPlotWidget* chartOfKey(int key) {
  // The cast gives null both for an unknown key and for a window that is not a CPlotHost.
  auto* host = dynamic_cast<CPlotHost*>(wnFindPlotWindowByKey(key));
  return host ? host->Chart() : nullptr;
}

CPlotWidget* createPlotWindow(int kind, const std::string& title, int key, int item, QWidget* window,
                              const wnRect* rect, bool top) {
  if (item == -1) {
    // An existing chart is returned unchanged: title, rectangle, kind and top are ignored.
    if (CPlotWidget* chart = chartOfKey(key)) return chart;
    wnPlotWindowData data{title, rect != nullptr, rect ? *rect : wnRect{}};
    if (!wnOpenPlotWindow(data, key, top)) return nullptr;
    CPlotWidget* chart = chartOfKey(key);
    if (chart) chart->SetKind(kind);
    return chart;
  }
  if (!window) return nullptr;
  if (CPlotWidget* old = plCanvasChart(window)) {
    // The old chart remains a child until the event loop deletes it. Without clearing its name,
    // plCanvasChart could return it in place of the new one.
    old->setObjectName(QString());
    old->hide();
    old->deleteLater();
  }
  auto* chart = new CPlotWidget(kind, item, window);  // parented to the control
  chart->setObjectName(kCanvasPlot);
  // The chart keeps filling the control as the dialog is resized.
  if (!window->layout()) (new QVBoxLayout(window))->setContentsMargins(0, 0, 0, 0);
  window->layout()->addWidget(chart);
  // The layout places the chart only when it is next activated, so the size is set here for
  // immediate use.
  chart->setGeometry(window->rect());
  chart->show();
  return chart;
}

}  // namespace

CPlotWidget* wnCreatePlotWindow(int kind, const std::string& title, int key, int item, QWidget* window,
                                const wnRect* rect, bool top) {
  CPlotWidget* chart = nullptr;
  // Qt widgets may be created only in the GUI thread. The lambda captures by reference and chart
  // is read right after, so this relies on the call returning only once the lambda has run.
  ouRunInGuiThread([&] { chart = createPlotWindow(kind, title, key, item, window, rect, top); });
  return chart;
}

CPlotWidget* wnCreatePlotWindowFlag(int kind, const std::string& title, int key, int item, QWidget* window,
                                    const wnRect* rect, unsigned char top) {
  // Any nonzero value counts as true, so 2 asks for a top-level window just as 1 does.
  return wnCreatePlotWindow(kind, title, key, item, window, rect, top != 0);
}

CPlotWidget* wnCreatePlotWindowBool(int kind, const std::string& title, int key, int item, QWidget* window,
                                    const wnRect* rect, int top) {
  return wnCreatePlotWindow(kind, title, key, item, window, rect, top != 0);
}
