#pragma once
// Windows that hold one chart: the top-level plot window owned by the main window, its MDI form,
// and the chart inside a dialog's canvas control. Both window kinds are made through the plot
// window registry's factory, refuse to close while the program is busy, route their chart's
// notices to the plot that owns the chart, and tell their owner when they close.
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <functional>
#include <string>

#include "plots/widget/PlotChart.h"
#include "wingui/output/PlotWindowRegistry.h"

class CPlotWidget;
class QMdiArea;

// The plot code's notice handling: (notice code, chart, plot id) -> nonzero when handled.
using plChartNoticeHandler = std::function<int(int code, CPlotWidget* chart, int plotId)>;
void plSetChartNoticeHandler(plChartNoticeHandler handler);

// Sent to the owner (or the parent) of a plot window that closes.
constexpr QEvent::Type kPlotClosedEvent = static_cast<QEvent::Type>(QEvent::User + 1774);
class PlotClosedEvent : public QEvent {
 public:
  PlotClosedEvent(int plotId, CPlotWidget* chart) : QEvent(kPlotClosedEvent), plotId(plotId), chart(chart) {}
  int plotId;
  CPlotWidget* chart;
};

// What both window kinds share: the chart filling the client area and the closing rules.
class CPlotHost : public wnPlotWindow {
 public:
  CPlotWidget* Chart() const { return m_chart; }
  int PlotId() const { return m_nPlotId; }
  // The window's second number: the id the plot-window registry knows it by (its chart's id, with
  // which wnClosePlotWindow closes it); -1 without a chart.
  int RegistryId() const;
  // The window is in the registry and leaves it when it closes or is destroyed.
  void SetRegistered() { m_registered = true; }
  // Closes the window whatever the busy state: the owner is told, the registry forgets it at once and
  // the window is hidden and destroyed when control returns to the event loop.
  void Discard();

  std::string title() const override;
  void setTitle(const std::string& text) override;
  bool isShown() const override;
  void setShown(bool show) override;
  wnRect frameRect() const override;
  void moveTo(const wnRect& rect) override;
  int requestClose() override;

 protected:
  explicit CPlotHost(QWidget* self) : m_self(self) {}
  // The chart as a child over the client area; false when none could be made.
  bool MakeChart(QWidget* client, int kind, int plotId, const EPlotChart* data);
  void OnCommand(int code);
  // False while busy (the close is refused); otherwise tells the owner and leaves the registry.
  bool AllowClose(QWidget* owner);
  // Sends the closed notice to the owner, when there is one.
  void TellClosed(QWidget* owner);
  void Unregister();

  QWidget* m_self;
  CPlotWidget* m_chart = nullptr;
  int m_nPlotId = -1;
  bool m_registered = false;
  bool m_discarded = false;
};

class CPlotWindowTop : public QWidget, public CPlotHost {
 public:
  CPlotWindowTop();
  ~CPlotWindowTop() override;

  // Without a rectangle the window takes the main window's rectangle.
  bool Create(int kind, const std::string& title, int plotId, const wnRect* rect);
  // Without a rectangle the window covers the top-left quarter of the main window.
  bool CreateFromData(const EPlotChart& data, const std::string& title, const wnRect* rect, int plotId);

  static int Count() { return s_nCount; }
  static int Maximized() { return s_bMaximized; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool PlaceWindow(const std::string& title, const wnRect& rect);

  static int s_nCount;
  static int s_bMaximized;
};

class CPlotWindow : public QMdiSubWindow, public CPlotHost {
 public:
  explicit CPlotWindow(QMdiArea* area);
  ~CPlotWindow() override;
  bool Create(int kind, const std::string& title, int plotId, const wnRect* rect);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMdiArea* m_area;
};

// Closes every plot window, top-level and MDI, as deleting all data does ("Plots All").
void plCloseAllPlotWindows();

// The main window that owns top-level plot windows and the MDI area of the MDI ones; installs the
// registry's factory that makes them (chart kind 0). Null main window: uninstalls.
void plInstallPlotWindows(QWidget* mainWindow, QMdiArea* mdiArea);
QWidget* plMainWindow();

// The chart of the key's plot window, made when there is none (item -1, top-level or MDI), or a
// new chart in the control `window` (item other than -1) replacing the chart it held. Null when
// none can be made.
CPlotWidget* wnCreatePlotWindow(int kind, const std::string& title, int key, int item, QWidget* window,
                                const wnRect* rect, bool top);
CPlotWidget* wnCreatePlotWindowFlag(int kind, const std::string& title, int key, int item, QWidget* window,
                                    const wnRect* rect, unsigned char top);
CPlotWidget* wnCreatePlotWindowBool(int kind, const std::string& title, int key, int item, QWidget* window,
                                    const wnRect* rect, int top);
// The chart held by a control, null when none.
CPlotWidget* plCanvasChart(QWidget* window);
