#pragma once
// The program's plot windows by key: each window holding a chart is registered under the key its
// creator chose and the id the plot code uses, in one list for MDI plot windows and one for
// top-level ones (newest first). The windows are Qt widgets; the registry reaches them through
// wnPlotWindow and creates them through a factory the GUI installs.
#include <functional>
#include <string>

#include "wingui/output/WindowLayout.h"

class wnPlotWindow {
 public:
  virtual ~wnPlotWindow() = default;
  virtual std::string title() const = 0;
  virtual void setTitle(const std::string& text) = 0;
  virtual bool isShown() const = 0;
  virtual void setShown(bool show) = 0;
  // In the parent's client coordinates (screen coordinates without a parent).
  virtual wnRect frameRect() const = 0;
  virtual void moveTo(const wnRect& rect) = 0;
  // Asks the window to close; returns its answer (1 closed, 0 refused).
  virtual int requestClose() = 0;
};

struct wnPlotWindowData {
  std::string title;
  bool hasRect = false;
  wnRect rect{};
};

// Makes a plot window of either kind for a key and returns it with its id; nullptr when it cannot
// be made. The window registers nothing itself: the registry adds what the factory returns.
using wnPlotWindowFactory = std::function<wnPlotWindow*(const wnPlotWindowData& data, int key, bool top, int* id)>;
void wnSetPlotWindowFactory(wnPlotWindowFactory factory);
// The hook called with (key, id) whenever a plot window leaves the registry, before it is unlinked.
using ouGuiCallback = std::function<void(int key, int id)>;
// Stores the hook (empty for none) and returns the previous one.
ouGuiCallback ouSetGuiCallback(ouGuiCallback hook);

// The id of the key's window, made when there is none; 0 when it cannot be made.
int wnOpenPlotWindow(const wnPlotWindowData& data, int key, bool top);
// The key's window and its id (MDI list first), nullptr when none.
wnPlotWindow* wnFindPlotWindowByKey(int key, int* id = nullptr);
// The id of the key's window, 0 when none.
int wnFindPlotWindow(int key);
// Adds a window made elsewhere (charts made through wnCreatePlotWindow).
void wnRegisterPlotWindow(wnPlotWindow* window, int id, int key, bool top);
// The associated frame of every window with that id (0 for none).
void wnSetPlotWindowPartner(int id, long long frame);
long long wnGetPlotWindowPartner(int id);
// The title's length, -1 when none (text receives at most 255 characters).
int wnGetPlotWindowTitle(int key, std::string* text);
int wnSetPlotWindowTitle(int key, const std::string& text);
// 1 when it was visible, 0 when not, -1 when none.
int wnShowPlotWindow(int key, bool show);
int wnIsPlotWindowVisible(int key);
int wnGetPlotWindowRect(int key, wnRect* rect);
int wnMovePlotWindow(int key, const wnRect& rect);
// The window's answer to the close request, -1 when none.
int wnClosePlotWindow(int id);
// Called by a plot window while it is destroyed: calls the hook, then unlinks the MDI entry with
// that id, else the top-level entry with that key.
void wnForgetPlotWindow(int key, int id);
void wnResetPlotWindows();
