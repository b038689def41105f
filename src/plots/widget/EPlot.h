#pragma once
// The object behind every plot window: it owns a chart (through its chart window), gives it its
// first look, keeps the legend state and the right-click menu, and offers the typed property
// accessors through which the plot classes set titles, data and styles. Plot classes derive from
// it and specialise it through its virtual operations.
#include <bitset>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "plots/widget/ChartWindow.h"

class EPlot;
class ERightMenuItem;

struct plPoint2 {
  double x = 0.0, y = 0.0;
};

struct EPlotLegendEntry {
  uint32_t colour = 0;  // RGB in the low 24 bits
  std::string text;
  int symbol = 0;
};

class EPlotLegend {
 public:
  // Hides the legend, or shows it at the location (-1 keeps the stored one).
  void SetLocation(bool show, int location);
  // The legend lists these entries instead of the subsets.
  void SetEntries(const std::vector<EPlotLegendEntry>& entries);
  // Marks a subset listed or not; returns the size of the visibility list.
  int SetSubsetVisible(int index, bool visible);
  // The next mark starts from a cleared list sized to the subset count at that time.
  void ResetVisibility() {
    visible.clear();
    visibilityStale = true;
  }

  bool shown = false;  // stored as "LegendDis"
  bool custom = false;
  bool visibilityStale = true;  // resize the visibility list to the subset count before changing it
  EPlot* owner = nullptr;
  int location = 1;  // 0 top, 1 bottom, 2 left, 3 right
  std::vector<unsigned char> visible;
  std::vector<EPlotLegendEntry> entries;
};

// The flags of a change notification.
using plChangeFlags = std::bitset<36>;

// The hot spot under the mouse (property 2610).
struct plHotSpot {
  int left = 0, top = 0, right = 0, bottom = 0;
  int kind = 0;
  int a = 0, b = 0;  // kind 5: subset, point; 6: point; 15, 16: axis titles
};

// Chart kinds.
inline constexpr int PLOT_KIND_BAR = 300;
inline constexpr int PLOT_KIND_XY = 304;

// Bits of BuildMenu.
enum plMenuBits : unsigned {
  PLOT_MENU_DATA = 0x1,
  PLOT_MENU_OPTIONS = 0x2,
  PLOT_MENU_AXIS_TITLES = 0x4,
  PLOT_MENU_LEGEND = 0x8,
  PLOT_MENU_DEFAULTS = 0x10,
  PLOT_MENU_FRAME = 0x20,
  PLOT_MENU_MAXIMIZE = 0x40,
  PLOT_MENU_VALUES = 0x100,
  PLOT_MENU_EXPORT = 0x200,
  PLOT_MENU_ALL = 0x37F,
};

class EPlot {
 public:
  // In a plot window: the id is the plot counter after incrementing it; an empty title becomes
  // "Plot <id>". Without a rectangle the window layer places the window.
  EPlot(int kind, const std::string& title, const plChartRequest* place = nullptr, bool topLevel = false);
  // In the control controlId of a dialog window: the given id, the counter untouched.
  EPlot(int kind, const std::string& title, int plotId, void* parentWindow, int controlId);
  EPlot(const EPlot&) = delete;
  EPlot& operator=(const EPlot&) = delete;

  virtual ~EPlot();
  virtual void SelectPoint(int index);
  virtual void OnLineDrawn(int count, const plPoint2* points);
  virtual bool CanMovePoint(int subset, int point, double x0, double y0, const plPoint2& current, bool* moveX,
                            bool* moveY);
  virtual bool TrackLine(int mode, const plPoint2& start, const plPoint2& current, bool buttonDown);
  virtual void OnPointMoved(int subset, int point, double x0, double y0, const plPoint2& current);
  virtual bool WriteBinary(std::ostream& file);
  // The plot class's own cards (codes) and their values, appended to the lists.
  virtual bool WriteCards(std::vector<int>& cards, std::vector<std::string>& values);
  virtual void GetSubsetLabels(std::vector<std::string>& labels);
  virtual void GetData(std::vector<std::vector<double>>& x, std::vector<std::vector<double>>& y);
  virtual std::string GetTypeName() const;
  virtual bool ReadBinary(std::istream& file);
  virtual bool ReadCards(const std::vector<int>& cards, const std::vector<std::string>& values);
  virtual void LoadDisplayDefaults();
  virtual void OnDoubleClick(const plHotSpot& spot);
  virtual int OnNotify3974();
  virtual void OnNotify3966();
  virtual void OnClick(int subset, int point, double x, double y, bool* drag, bool* line);
  virtual void DeleteDisplayDefaults();
  virtual void EditPlotData();
  virtual void SaveDisplayDefaults();
  virtual bool QueryFlag();
  virtual bool InitChart();
  virtual void SetDefaultTitles();
  virtual void ApplyBuiltInDefaults();
  virtual void SetFonts();
  virtual void AfterMenuCommand();
  virtual void OnDataChanged(const plChangeFlags& flags, void* argument);

  // ---- typed property access (guarded: nothing without a chart)
  void SetTitle(const std::string& text);
  void SetSubTitle(const std::string& text);
  void SetXAxisTitle(const std::string& text);
  void SetYAxisTitle(const std::string& text);
  // "None" without a chart.
  std::string GetXAxisTitle() const;
  std::string GetYAxisTitle() const;
  void SetStringProperty(int property, const std::string& text);
  void SetIntProperty(int property, int value);
  int GetIntProperty(int property, int* value = nullptr) const;
  double GetDoubleProperty(int property) const;
  // The size in bytes; with a buffer the ints or reals are copied into it.
  std::size_t GetArrayBytes(int property) const;
  void SetDoubleProperty(int property, double value);
  void SetDoubleCell(int property, int index, double value);
  void SetColorCell(int property, int index, uint32_t colour);
  void SetStringCell(int property, int index, const std::string& text);
  void SetSubsetLabel(int subset, const std::string& text);
  void SetSubsetCode3270(int subset, int code);
  void SetSubsetCode3271(int subset, int code);
  void SetSubsetCodes3270(const std::vector<int>& codes);
  void SetSubsetCodes3271(const std::vector<int>& codes);
  // Only these subsets are drawn (an empty list: none) until the next list.
  void SetShownSubsets(const std::vector<int>& subsets);
  void SetUnitFactors();
  bool PixelToGraph(int x, int y, double* gx, double* gy) const;
  std::vector<double> GetDoubleArray(int property) const;
  std::vector<int> GetIntArray(int property) const;
  void Redraw();

  // ---- data
  // Shows the titles, subsets and axis ranges of a chart built elsewhere, in this plot's look.
  void ShowContents(const EPlotChart& contents);
  void ResetData();
  void SetNumPoints(int n);

  // ---- legend
  void ApplyLegendEntries();
  EPlotLegend& Legend() { return m_legend; }

  // ---- menu and events
  void BuildMenu(unsigned mask);
  void BuildDefaultMenu() { BuildMenu(PLOT_MENU_ALL); }
  // The same with the signed masks the plot types pass (-13: all but the axis titles and legend).
  void SetMenuItems(int mask) { BuildMenu(static_cast<unsigned>(mask)); }
  const std::vector<std::unique_ptr<ERightMenuItem>>& MenuItems() const { return m_menu; }
  // The menu as lines with item numbers, as ShowMenu hands it to the window.
  std::vector<plMenuLine> MenuLines();
  void ShowMenu(int x, int y);
  // Runs the item with that number of MenuLines, then refreshes the chart; false for no such item.
  bool RunMenuItem(int number);
  void EditAxisTitles();
  void Frame();
  void ViewValues();
  int HandleChartEvent(int code);

  EPlotChartWindow* ChartWindow() const { return m_window; }
  EPlotChart* Chart() const { return m_window ? &m_window->Chart() : nullptr; }
  int PlotId() const { return m_plotId; }
  int Kind() const { return m_kind; }

 private:
  void Attach();
  plHotSpot ReadHotSpot() const;
  // The per-subset codes, as many as the chart has subsets.
  void SetSubsetCodes(int property, const std::vector<int>& codes);

  EPlotLegend m_legend;
  std::vector<std::unique_ptr<ERightMenuItem>> m_menu;
  EPlotChartWindow* m_window = nullptr;
  int m_plotId = 0;
  int m_kind = PLOT_KIND_XY;
};

// "PlotDefaults.ini" in the user's configuration folder.
std::string plGetDefaultsPath();
inline std::string GetPlotDefaultsFileName() { return plGetDefaultsPath(); }
