#pragma once
// The chart window as the plot code sees it: the chart it shows and what the window does for the
// plot (redraw, track a pop-up menu, map pixels to graph values, open the chart's own dialogs).
// The window layer makes chart windows through the factory it installs here, and tells the close
// hook when one goes; without a factory no chart can be made.
#include <functional>
#include <string>
#include <vector>

#include "plots/widget/ChartModel.h"

// One line of a pop-up menu: an item (number > 0), a separator, or the start or end of a submenu.
struct plMenuLine {
  enum Kind { Item, Separator, SubmenuBegin, SubmenuEnd };
  Kind kind = Item;
  int number = 0;
  std::string text;
  int flags = 0;  // 0 enabled, 8 checked, 1 grayed
};
inline constexpr int PLOT_MENU_CHECKED = 8;
inline constexpr int PLOT_MENU_GRAYED = 1;

// The chart's own dialogs.
enum plChartDialog { PLOT_DIALOG_OPTIONS = 25, PLOT_DIALOG_EXPORT = 26, PLOT_DIALOG_MAXIMIZE = 27 };
// The command that ends a zoom.
inline constexpr int PLOT_COMMAND_UNZOOM = 53053;

class EPlotChartWindow {
 public:
  virtual ~EPlotChartWindow() = default;
  virtual EPlotChart& Chart() = 0;
  // Re-initialise, reset the image and invalidate; with now, paint before returning.
  virtual void RedrawChart(bool now) { (void)now; }
  // Shows the menu at client pixel (x, y); the number of the chosen item, 0 for none.
  virtual int TrackMenu(const std::vector<plMenuLine>& menu, int x, int y) {
    (void)menu, (void)x, (void)y;
    return 0;
  }
  // Graph coordinates of a client pixel; false outside the graph.
  virtual bool PixelToGraph(int x, int y, double* gx, double* gy) {
    (void)x, (void)y, (void)gx, (void)gy;
    return false;
  }
  virtual void RunChartDialog(int dialog) { (void)dialog; }
  virtual void SendCommand(int command) { (void)command; }
  virtual bool LeftButtonDown() { return false; }
};

// What a plot asks for: a chart of a kind (300 labelled points, 304 x-y) in a new or found plot
// window of its id (controlId -1), or in the control controlId of the parent window.
struct plChartRequest {
  int kind = 304;
  std::string title;
  int plotId = 0;
  int controlId = -1;
  void* parent = nullptr;
  bool hasRect = false;
  int x = 0, y = 0, width = 0, height = 0;
  bool topLevel = false;
};

using plChartFactory = std::function<EPlotChartWindow*(const plChartRequest&)>;
// Installs the factory (empty for none) and returns the previous one.
plChartFactory plSetChartFactory(plChartFactory factory);
// Null without a factory or when none could be made.
EPlotChartWindow* plCreateChart(const plChartRequest& request);

// The chart of the active plot window, for finding a plot without a chart window.
void plSetActiveChartSource(std::function<EPlotChartWindow*()> source);
EPlotChartWindow* wnGetActivePlotChart();
// The window layer's way of closing a chart's plot window.
void plSetChartWindowCloser(std::function<void(EPlotChartWindow*)> closer);
void plCloseChartWindow(EPlotChartWindow* chart);
// Called by the window layer when a chart's window closes; runs the registered close hook.
void wnSetPlotCloseCallback(std::function<void(EPlotChartWindow*)> hook);
void plChartWindowClosed(EPlotChartWindow* chart);
