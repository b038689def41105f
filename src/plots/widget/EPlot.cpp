/*
 * Ties a plot object to its chart: creation, first look, legend, saved defaults, data readout,
 * menu and mouse gestures. Construction creates the chart window, registers the plot in the shared
 * list and applies the base look. Chart events enter through HandleChartEvent, which turns them
 * into calls of virtual hooks that plot classes override. A gesture spans several events, so its
 * start, target and mode live in one interaction state shared by the plots. Menu commands are
 * found by number, so displaying and running them must count items alike.
 */
#include "plots/widget/EPlot.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Profile.h"
#include "plots/widget/PlotData.h"
#include "plots/widget/PlotDialogHooks.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/PlotMenu.h"
#include "plots/widget/PlotValuesTable.h"

namespace {

constexpr int kSelectedPoint = 2618;
constexpr int kNegate = 3033;
constexpr int kPointMoved = 3040;
constexpr int kZoomMode = 3282;
constexpr int kBuiltInLook = 3100;
constexpr int kAnnotationX = 3291, kAnnotationY = 3292, kAnnotationKinds = 3246, kAnnotationColours = 3236;
constexpr int kAnnotationsOn = 3290, kAnnotationsShown = 3208;
constexpr uint32_t kYellow = 0x00FFFF;  // RGB(255, 255, 0) as 0x00BBGGRR
constexpr char kDefaultsFile[] = "PlotDefaults.ini";
// Any size field beyond this cannot be a settings block.
constexpr uint32_t kLargestDefaults = 1u << 24;

// The integer properties of a new chart's base look, in the order they are set.
constexpr int kBaseLook[][2] = {{2932, 0}, {2170, 1}, {2155, 1}, {2921, 1}, {2180, 0}, {2431, 7}, {3057, 0},
                                {3210, 1}, {2622, 1}, {3282, 3}, {3016, 1}, {3017, 1}, {2928, 1}, {3066, 1},
                                {2632, 0}, {2240, 0}, {3652, 1}, {3069, 1}, {3269, 0}, {3090, 17}, {2185, 1},
                                {2617, 3}, {3083, 1}, {3083, 1}, {3200, 0}, {2621, 0}, {2620, 0}, {3615, 0},
                                {3050, 0}};

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

std::string trimLeft(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  return s.substr(i);
}

// Flattens the menu tree depth first. The counter is passed by reference so that numbering runs on
// through submenus; headings, separators and submenu ends carry 0 and use up no number. An item, a
// separator, a submenu of two items and a last item give 1, 0, 0, 2, 3, 0, 4.
void appendMenuLines(const std::vector<std::unique_ptr<ERightMenuItem>>& items, EPlot& plot, int& number,
                     std::vector<plMenuLine>& lines) {
  for (const auto& item : items) {
    if (item->submenu) {
      lines.push_back({plMenuLine::SubmenuBegin, 0, item->GetText(), item->GetFlags(plot)});
      appendMenuLines(item->children, plot, number, lines);
      lines.push_back({plMenuLine::SubmenuEnd, 0, {}, 0});
    } else if (item->separator) {
      lines.push_back({plMenuLine::Separator, 0, {}, 0});
    } else {
      lines.push_back({plMenuLine::Item, ++number, item->GetText(), item->GetFlags(plot)});
    }
  }
}

// The item with that number, counted as appendMenuLines counts.
ERightMenuItem* findMenuItem(const std::vector<std::unique_ptr<ERightMenuItem>>& items, int target, int& number) {
  for (const auto& item : items) {
    if (item->submenu) {
      // The recursion advances the same counter even when it finds nothing, so items after a
      // submenu keep the numbers they were shown with. As the count is raised before the
      // comparison, a target of 0 matches nothing.
      if (ERightMenuItem* found = findMenuItem(item->children, target, number)) return found;
    } else if (!item->separator && ++number == target) {
      return item.get();
    }
  }
  return nullptr;
}

// v clamped into [lo - 5 w, hi + 5 w], w the width of [lo, hi].
double clampWidened(double v, double lo, double hi) {
  // For the range 0 to 10 the width is 10, so 75 becomes 60, -80 becomes -50 and 30 stays as it
  // is. A range of zero width pins v to that single value.
  const double w = hi - lo;
  if (v > hi + 5.0 * w) v = hi + 5.0 * w;
  if (v < lo - 5.0 * w) v = lo - 5.0 * w;
  return v;
}

}  // namespace

std::string plGetDefaultsPath() {
  const std::filesystem::path folder = ouGetProfileFolder();
  return (folder / kDefaultsFile).string();
}

// ---- legend

void EPlotLegend::SetLocation(bool show, int newLocation) {
  if (newLocation != -1) location = newLocation;
  EPlotChart* chart = owner ? owner->Chart() : nullptr;
  if (!show) {
    shown = false;
    if (!chart) return;
    chart->SetStringArray(PLOT_LEGEND_TEXTS, {});
    chart->SetIntArray(PLOT_LEGEND_COLOURS, {});
    chart->SetIntArray(PLOT_LEGEND_SYMBOLS, {});
    chart->SetIntArray(PLOT_LEGEND_SUBSETS, {-1});
    chart->showLegend = false;
    return;
  }
  shown = true;
  if (!chart) return;
  if (custom) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      chart->SetIntCell(PLOT_LEGEND_COLOURS, int(i), int(entries[i].colour & 0xFFFFFF));
      chart->SetIntCell(PLOT_LEGEND_SYMBOLS, int(i), entries[i].symbol);
      chart->SetStringCell(PLOT_LEGEND_TEXTS, int(i), entries[i].text);
    }
    chart->SetIntArray(PLOT_LEGEND_SUBSETS, {-1});
  } else {
    // An empty visibility list means that all subsets are listed; once it has entries, a subset
    // beyond its end counts as hidden. With 4 subsets and marks 1, 0, 1 the result is 0, 2.
    std::vector<int> listed;
    const int subsets = chart->GetIntProperty(PLOT_NUM_SUBSETS);
    for (int i = 0; i < subsets; ++i)
      if (visible.empty() || (std::size_t(i) < visible.size() && visible[std::size_t(i)])) listed.push_back(i);
    chart->SetIntArray(PLOT_LEGEND_SUBSETS, listed);
  }
  chart->showLegend = true;
  chart->SetIntProperty(PLOT_LEGEND_LOCATION, location);
}

// Only stores the entries; the chart gets them when SetLocation shows the legend or
// ApplyLegendEntries runs. The earlier subset marks are dropped.
void EPlotLegend::SetEntries(const std::vector<EPlotLegendEntry>& newEntries) {
  visible.clear();
  entries = newEntries;
  custom = true;
}

int EPlotLegend::SetSubsetVisible(int index, bool isVisible) {
  // The first mark after a reset builds a list of zeros, one per subset, so the other subsets stay
  // unlisted until marked too. With 3 subsets, listing index 1 gives 0, 1, 0.
  if (visibilityStale) {
    const EPlotChart* chart = owner ? owner->Chart() : nullptr;
    visible.assign(chart ? std::size_t(chart->GetIntProperty(PLOT_NUM_SUBSETS)) : 0, 0);
    visibilityStale = false;
  }
  if (index >= 0 && std::size_t(index) < visible.size()) visible[std::size_t(index)] = isVisible ? 1 : 0;
  return static_cast<int>(visible.size());
}

// Pushes the legend content to the chart without touching the shown flag or the location. The
// three arrays are emptied first because entries are written cell by cell, and a shorter list
// would otherwise leave old cells behind.
void EPlot::ApplyLegendEntries() {
  EPlotChart* chart = Chart();
  if (!chart) return;
  chart->SetStringArray(PLOT_LEGEND_TEXTS, {});
  chart->SetIntArray(PLOT_LEGEND_COLOURS, {});
  chart->SetIntArray(PLOT_LEGEND_SYMBOLS, {});
  if (m_legend.custom) {
    for (std::size_t i = 0; i < m_legend.entries.size(); ++i) {
      const EPlotLegendEntry& e = m_legend.entries[i];
      chart->SetIntCell(PLOT_LEGEND_COLOURS, int(i), int(e.colour & 0xFFFFFF));
      if (!e.text.empty()) chart->SetStringCell(PLOT_LEGEND_TEXTS, int(i), e.text);
      chart->SetIntCell(PLOT_LEGEND_SYMBOLS, int(i), e.symbol);
    }
    chart->SetIntCell(PLOT_LEGEND_SUBSETS, 0, -1);
    return;
  }
  if (m_legend.visible.empty()) {
    chart->SetIntCell(PLOT_LEGEND_SUBSETS, 0, -1);
    return;
  }
  std::vector<int> listed;
  const int subsets = chart->GetIntProperty(PLOT_NUM_SUBSETS);
  for (int i = 0; i < subsets && std::size_t(i) < m_legend.visible.size(); ++i)
    if (m_legend.visible[std::size_t(i)]) listed.push_back(i);
  chart->SetIntArray(PLOT_LEGEND_SUBSETS, listed);
}

// ---- construction

EPlot::EPlot(int kind, const std::string& title, const plChartRequest* place, bool topLevel) : m_kind(kind) {
  m_plotId = ++plPlotList().counter;
  plChartRequest request = place ? *place : plChartRequest{};
  request.kind = kind;
  request.title = title.empty() ? "Plot " + std::to_string(m_plotId) : title;
  request.plotId = m_plotId;
  request.controlId = -1;
  request.topLevel = topLevel;
  m_window = plCreateChart(request);
  Attach();
}

EPlot::EPlot(int kind, const std::string& title, int plotId, void* parentWindow, int controlId)
    : m_plotId(plotId), m_kind(kind) {
  plChartRequest request;
  request.kind = kind;
  request.title = title;
  request.plotId = plotId;
  request.controlId = controlId;
  request.parent = parentWindow;
  m_window = plCreateChart(request);
  Attach();
}

// Shared end of both constructors. m_window must be set by then, since InitChart does nothing
// without it, and the legend finds the chart only through its owner.
void EPlot::Attach() {
  m_legend.owner = this;
  plPlotList().Add(this);
  // While this constructor runs, virtual calls resolve to EPlot's versions, so a derived class has
  // to run its own InitChart from its own constructor.
  EPlot::InitChart();
}

EPlot::~EPlot() {
  // A gesture of this plot must not outlive it: the next chart would carry it on.
  if (plInteractionState().owner == this) plResetInteraction();
  if (m_window) plPlotList().Remove(m_window);
  plPlotList().Remove(this);
}

// ---- virtual operations: base behaviour

void EPlot::SelectPoint(int index) {
  SetIntProperty(kSelectedPoint, index);
  Redraw();
}

void EPlot::OnLineDrawn(int, const plPoint2*) {}

// The base class refuses to move points, yet clears both flags so that the caller reads defined
// values. An override must return true and set at least one flag for a drag to change data.
bool EPlot::CanMovePoint(int, int, double, double, const plPoint2&, bool* moveX, bool* moveY) {
  *moveX = *moveY = false;
  return false;
}

// Drives a line stretched between two clicks: mode 0 on mouse moves, mode 1 on the closing click.
// The caller stores the result as the new line state, so true keeps the gesture alive and false
// ends it. A pressed button cancels the line without calling OnLineDrawn.
bool EPlot::TrackLine(int mode, const plPoint2& start, const plPoint2& current, bool buttonDown) {
  EPlotChart* chart = Chart();
  if (!chart) return false;
  const auto removeLine = [chart] {
    chart->SetRealCell(kAnnotationX, 0, 0.0);
    chart->SetRealCell(kAnnotationY, 0, 0.0);
  };
  bool follow = false;
  if (buttonDown) {
    removeLine();
  } else if (mode == 0) {
    chart->SetIntProperty(kAnnotationsOn, 1);
    chart->SetIntProperty(kAnnotationsShown, 1);
    chart->SetRealArray(kAnnotationX, {start.x, current.x});
    chart->SetRealArray(kAnnotationY, {start.y, current.y});
    chart->SetIntArray(kAnnotationKinds, {38, 45});
    chart->SetIntArray(kAnnotationColours, {int(kYellow), int(kYellow)});
    follow = true;
  } else {
    removeLine();
    const plPoint2 points[2] = {start, current};
    OnLineDrawn(2, points);
  }
  m_window->RedrawChart(true);
  return follow;
}

void EPlot::OnPointMoved(int, int, double, double, const plPoint2&) {}
bool EPlot::WriteBinary(std::ostream&) { return true; }
bool EPlot::WriteCards(std::vector<int>&, std::vector<std::string>&) { return true; }

void EPlot::GetSubsetLabels(std::vector<std::string>& labels) {
  labels.clear();
  const EPlotChart* chart = Chart();
  if (!chart) return;
  // The labels come as one string with a tab after each. For labels A and B the trimming removes
  // the last tab, the loop takes A at the remaining one, and B is left over for the check after
  // the loop.
  std::string rest = trimRight(chart->GetStringProperty(PLOT_SUBSET_LABELS));
  for (std::size_t tab = rest.find('\t'); tab != std::string::npos; tab = rest.find('\t')) {
    labels.push_back(rest.substr(0, tab));
    rest = trimLeft(rest.substr(tab + 1));
  }
  // The chart ends every label with a tab, which the trimming took from the last one.
  if (!rest.empty() && labels.size() < std::size_t(chart->GetIntProperty(PLOT_NUM_SUBSETS))) labels.push_back(rest);
}

void EPlot::GetData(std::vector<std::vector<double>>& x, std::vector<std::vector<double>>& y) {
  const EPlotChart* chart = Chart();
  if (!chart) return;
  const int subsets = chart->GetIntProperty(PLOT_NUM_SUBSETS);
  const int points = chart->GetIntProperty(PLOT_NUM_POINTS);
  const std::vector<double> xs = chart->GetRealArray(PLOT_X_VALUES);
  const std::vector<double> ys = chart->GetRealArray(PLOT_Y_VALUES);
  if (xs.empty() || ys.empty()) return;
  x.assign(std::size_t(subsets), std::vector<double>(std::size_t(points)));
  y = x;
  for (int i = 0; i < subsets; ++i)
    for (int j = 0; j < points; ++j) {
      // Values lie subset after subset in one flat array: with 3 points per subset, point 2 of
      // subset 1 is at 1 * 3 + 2 = 5. Cells the arrays do not reach keep their 0.0.
      const std::size_t k = std::size_t(i) * std::size_t(points) + std::size_t(j);
      if (k < xs.size()) x[std::size_t(i)][std::size_t(j)] = xs[k];
      if (k < ys.size()) y[std::size_t(i)][std::size_t(j)] = ys[k];
    }
}

std::string EPlot::GetTypeName() const { return "Generic"; }
bool EPlot::ReadBinary(std::istream&) { return true; }
bool EPlot::ReadCards(const std::vector<int>&, const std::vector<std::string>&) { return true; }

// Reads what SaveDisplayDefaults wrote: a 4-byte length, low byte first, then that many bytes of
// chart settings. An unusable file ends in ApplyBuiltInDefaults. The legend flag comes from the
// profile and is set whether or not the file can be used.
void EPlot::LoadDisplayDefaults() {
  m_legend.shown = ouGetProfileString("Plot", "LegendDis", "0") == "1";
  std::ifstream file(plGetDefaultsPath(), std::ios::binary);
  if (!file) return ApplyBuiltInDefaults();
  // A short or damaged file gives the built-in look: the size is bounded by what the file holds.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EPlotChart* chart = Chart();
  if (bytes.size() < 4 || !chart) return ApplyBuiltInDefaults();
  // Bytes 10 02 00 00 (hex) give 0x210, or 528. Each byte is widened to uint32_t before its shift,
  // so that the top byte cannot overflow a signed int.
  const uint32_t size = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                        uint32_t(bytes[3]) << 24;
  // The subtraction cannot wrap, because a file of fewer than 4 bytes has already been turned
  // away. LoadSettings comes last, so it sees only a length that the buffer covers.
  if (size > kLargestDefaults || size > bytes.size() - 4 || !chart->LoadSettings(bytes.data() + 4, size))
    return ApplyBuiltInDefaults();
  m_window->RedrawChart(false);
}

void EPlot::OnDoubleClick(const plHotSpot& spot) {
  if (spot.kind == 15 || spot.kind == 16) EditAxisTitles();
}

int EPlot::OnNotify3974() { return -9999999; }
void EPlot::OnNotify3966() {}

void EPlot::OnClick(int, int, double, double, bool* drag, bool* line) { *drag = *line = false; }

// The result is ignored, so a missing file is no error. The next LoadDisplayDefaults then falls
// back to the built-in look, while the stored legend flag stays.
void EPlot::DeleteDisplayDefaults() { std::remove(plGetDefaultsPath().c_str()); }

void EPlot::EditPlotData() {}

// Writes the layout that LoadDisplayDefaults reads. The chart and block checks come before the
// file is opened, because opening it truncates the old defaults.
void EPlot::SaveDisplayDefaults() {
  const EPlotChart* chart = Chart();
  if (!chart) return;
  const std::vector<unsigned char> block = chart->StoreSettings();
  if (block.empty()) return;
  std::ofstream file(plGetDefaultsPath(), std::ios::binary | std::ios::trunc);
  if (!file) return;
  const uint32_t size = static_cast<uint32_t>(block.size());
  const unsigned char head[4] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                                 static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24)};
  file.write(reinterpret_cast<const char*>(head), 4);
  file.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size()));
  if (!file) return;
  ouWriteProfileString("Plot", "LegendDis", m_legend.shown ? "1" : "0");
}

bool EPlot::QueryFlag() { return false; }

// Order matters: the saved or built-in settings come first and the base look after them, so a
// property present in both ends with the base value. The titles are blanked last, so none carried
// in by the settings remain.
bool EPlot::InitChart() {
  if (!m_window) return false;
  LoadDisplayDefaults();
  for (const auto& [property, value] : kBaseLook) SetIntProperty(property, value);
  for (int property : {PLOT_TITLE, PLOT_SUBTITLE, PLOT_X_TITLE, PLOT_Y_TITLE}) SetStringProperty(property, "");
  return true;
}

void EPlot::SetDefaultTitles() {}
void EPlot::ApplyBuiltInDefaults() { SetIntProperty(kBuiltInLook, 3); }

// Applied after InitChart, this overrides part of the base look: 2617 goes from 3 to 0, and 3210,
// 2622 and 2185 go from 1 to 0.
void EPlot::SetFonts() {
  for (const auto& [property, value] : {std::pair{2617, 0}, {3210, 0}, {2622, 0}, {3100, 3}, {2185, 0}})
    SetIntProperty(property, value);
  SetStringProperty(2445, "Arial");
  SetIntProperty(2435, 0);
  SetIntProperty(2621, 0);
}

void EPlot::AfterMenuCommand() {}
void EPlot::OnDataChanged(const plChangeFlags&, void*) {}

// ---- property access

void EPlot::SetTitle(const std::string& text) { SetStringProperty(PLOT_TITLE, text); }
void EPlot::SetShownSubsets(const std::vector<int>& subsets) {
  // The array starts with its own count: subsets 2 and 5 are sent as 2, 2, 5, and an empty list as
  // a single 0.
  std::vector<int> counted{int(subsets.size())};
  counted.insert(counted.end(), subsets.begin(), subsets.end());
  if (EPlotChart* chart = Chart()) chart->SetIntArray(PLOT_SHOWN_SUBSETS, counted);
}

void EPlot::SetSubTitle(const std::string& text) { SetStringProperty(PLOT_SUBTITLE, text); }
void EPlot::SetXAxisTitle(const std::string& text) { SetStringProperty(PLOT_X_TITLE, text); }
void EPlot::SetYAxisTitle(const std::string& text) { SetStringProperty(PLOT_Y_TITLE, text); }

std::string EPlot::GetXAxisTitle() const { return Chart() ? Chart()->GetStringProperty(PLOT_X_TITLE) : "None"; }
std::string EPlot::GetYAxisTitle() const { return Chart() ? Chart()->GetStringProperty(PLOT_Y_TITLE) : "None"; }

void EPlot::SetStringProperty(int property, const std::string& text) {
  if (EPlotChart* chart = Chart()) chart->SetStringProperty(property, text);
}

void EPlot::SetIntProperty(int property, int value) {
  if (EPlotChart* chart = Chart()) chart->SetIntProperty(property, value);
}

int EPlot::GetIntProperty(int property, int* value) const {
  const int v = Chart() ? Chart()->GetIntProperty(property) : 0;
  if (value) *value = v;
  return v;
}

double EPlot::GetDoubleProperty(int property) const { return Chart() ? Chart()->GetRealProperty(property) : 0.0; }

std::size_t EPlot::GetArrayBytes(int property) const { return Chart() ? Chart()->GetArrayBytes(property) : 0; }

void EPlot::SetDoubleProperty(int property, double value) {
  if (EPlotChart* chart = Chart()) chart->SetRealProperty(property, value);
}

void EPlot::SetDoubleCell(int property, int index, double value) {
  if (EPlotChart* chart = Chart()) chart->SetRealCell(property, index, value);
}

void EPlot::SetColorCell(int property, int index, uint32_t colour) {
  if (EPlotChart* chart = Chart()) chart->SetIntCell(property, index, int(colour & 0xFFFFFF));
}

void EPlot::SetStringCell(int property, int index, const std::string& text) {
  if (EPlotChart* chart = Chart()) chart->SetStringCell(property, index, text);
}

void EPlot::SetSubsetLabel(int subset, const std::string& text) { SetStringCell(PLOT_SUBSET_LABELS, subset, text); }

void EPlot::SetSubsetCode3270(int subset, int code) {
  if (EPlotChart* chart = Chart()) chart->SetIntCell(3270, subset, code);
}

void EPlot::SetSubsetCode3271(int subset, int code) {
  if (EPlotChart* chart = Chart()) chart->SetIntCell(PLOT_SERIES_POINT_TYPE, subset, code);
}

// Codes beyond the subset count are cut off, while a shorter list is sent as it is, not padded.
// With 3 subsets, five codes become the first three.
void EPlot::SetSubsetCodes(int property, const std::vector<int>& codes) {
  EPlotChart* chart = Chart();
  if (!chart) return;
  const std::size_t subsets = std::size_t(chart->GetIntProperty(PLOT_NUM_SUBSETS));
  chart->SetIntArray(property, std::vector<int>(codes.begin(), codes.begin() + std::min(codes.size(), subsets)));
}

void EPlot::SetSubsetCodes3270(const std::vector<int>& codes) { SetSubsetCodes(3270, codes); }
void EPlot::SetSubsetCodes3271(const std::vector<int>& codes) { SetSubsetCodes(PLOT_SERIES_POINT_TYPE, codes); }

void EPlot::SetUnitFactors() {
  SetIntProperty(3644, 1);
  SetDoubleProperty(3645, 1.0);
  SetDoubleProperty(3646, 1.0);
}

bool EPlot::PixelToGraph(int x, int y, double* gx, double* gy) const {
  return m_window && m_window->PixelToGraph(x, y, gx, gy);
}

std::vector<double> EPlot::GetDoubleArray(int property) const {
  return Chart() ? Chart()->GetRealArray(property) : std::vector<double>();
}

std::vector<int> EPlot::GetIntArray(int property) const {
  return Chart() ? Chart()->GetIntArray(property) : std::vector<int>();
}

void EPlot::Redraw() {
  if (m_window) m_window->RedrawChart(false);
}

// ---- data

void EPlot::ShowContents(const EPlotChart& contents) {
  if (EPlotChart* chart = Chart()) chart->SetContents(contents);
  Redraw();
}

void EPlot::ResetData() {
  EPlotData data;
  data.SetSize(1, GetIntProperty(PLOT_NUM_POINTS), 0);
  data.Apply(m_window);
}

void EPlot::SetNumPoints(int n) {
  // The count is set first because ResetData reads it back from the chart.
  SetIntProperty(PLOT_NUM_POINTS, n);
  ResetData();
}

// ---- menu

void EPlot::BuildMenu(unsigned mask) {
  m_menu.clear();
  // Records whether the group added anything, so that an absent group leaves no separator of its
  // own. The sequence in the menu follows this code, not the bit values: 0x10 comes before 0x8.
  bool first = false;
  if (mask & PLOT_MENU_DATA) m_menu.push_back(std::make_unique<EMenuPlotData>()), first = true;
  if (mask & PLOT_MENU_OPTIONS) m_menu.push_back(std::make_unique<EMenuDisplayOptions>()), first = true;
  if (mask & PLOT_MENU_AXIS_TITLES) m_menu.push_back(std::make_unique<EMenuAxisTitles>()), first = true;
  if (mask & PLOT_MENU_DEFAULTS) m_menu.push_back(std::make_unique<EMenuSaveDefaults>()), first = true;
  if (first) m_menu.push_back(plMenuSeparator());
  if (mask & PLOT_MENU_LEGEND) {
    m_menu.push_back(std::make_unique<EMenuLegendLocSubMenu>());
    m_menu.push_back(plMenuSeparator());
  }
  bool view = false;
  if (mask & PLOT_MENU_FRAME) m_menu.push_back(std::make_unique<EMenuFrame>()), view = true;
  if (mask & PLOT_MENU_MAXIMIZE) m_menu.push_back(std::make_unique<EMenuMax>()), view = true;
  if (view) m_menu.push_back(plMenuSeparator());
  if (mask & PLOT_MENU_VALUES) m_menu.push_back(std::make_unique<EMenuShowValues>());
  if (mask & PLOT_MENU_EXPORT) m_menu.push_back(std::make_unique<EMenuExport>());
}

std::vector<plMenuLine> EPlot::MenuLines() {
  std::vector<plMenuLine> lines;
  int number = 0;
  appendMenuLines(m_menu, *this, number, lines);
  return lines;
}

void EPlot::ShowMenu(int x, int y) {
  if (!m_window) return;
  const int chosen = m_window->TrackMenu(MenuLines(), x, y);
  if (chosen != 0) RunMenuItem(chosen);
}

// The menu must not be rebuilt between MenuLines and this call, or the number may name another
// item. AfterMenuCommand runs before the redraw, so its changes show in the same refresh.
bool EPlot::RunMenuItem(int number) {
  int counted = 0;
  ERightMenuItem* item = findMenuItem(m_menu, number, counted);
  if (!item) return false;
  item->Execute(*this);
  AfterMenuCommand();
  Redraw();
  return true;
}

void EPlot::EditAxisTitles() {
  std::string x = GetXAxisTitle(), y = GetYAxisTitle();
  if (!plRunAxisTitlesEditor(x, y)) return;
  SetXAxisTitle(x);
  SetYAxisTitle(y);
}

void EPlot::Frame() {
  if (!m_window) return;
  // The mode is read before it is overwritten, because the unzoom command runs under mode 3 and
  // the plot's own mode has to come back afterwards.
  const int kept = GetIntProperty(kZoomMode);
  SetIntProperty(kZoomMode, 3);
  m_window->SendCommand(PLOT_COMMAND_UNZOOM);
  SetIntProperty(kZoomMode, kept);
  AfterMenuCommand();
  Redraw();
}

void EPlot::ViewValues() {
  std::vector<std::vector<double>> x, y;
  std::vector<std::string> labels;
  GetData(x, y);
  GetSubsetLabels(labels);
  plValuesTable table(x, y, labels, GetIntProperty(kNegate) != 0);
  table.xTitle = GetXAxisTitle();
  table.yTitle = GetYAxisTitle();
  plRunValuesViewer(table);
}

// ---- chart events

plHotSpot EPlot::ReadHotSpot() const {
  const std::vector<int> v = GetIntArray(PLOT_HOT_SPOT);
  plHotSpot spot;
  // The pointers follow the order of the chart's integers: 10, 20, 30, 40, 5, 1, 7 gives kind 5, a
  // 1 and b 7. A short array leaves the remaining fields 0.
  int* fields[] = {&spot.left, &spot.top, &spot.right, &spot.bottom, &spot.kind, &spot.a, &spot.b};
  for (std::size_t i = 0; i < v.size() && i < std::size(fields); ++i) *fields[i] = v[i];
  return spot;
}

// Returns 1 for a code it knows and 0 for the rest. A line gesture runs from a click through moves
// to a second click; a drag runs from a click through moves to the button release.
int EPlot::HandleChartEvent(int code) {
  plInteraction& s = plInteractionState();
  const std::vector<int> mouse = GetIntArray(PLOT_MOUSE);
  const int mx = mouse.size() > 0 ? mouse[0] : 0, my = mouse.size() > 1 ? mouse[1] : 0;
  switch (code) {
    case 3954: {  // left click
      s.owner = this;
      // A line in progress claims the click as its end, so the stored start is kept and no new hot
      // spot is read.
      if (s.line) {
        PixelToGraph(mx, my, &s.current.x, &s.current.y);
        s.line = TrackLine(1, s.start, s.current, false);
        return 1;
      }
      PixelToGraph(mx, my, &s.start.x, &s.start.y);
      const plHotSpot spot = ReadHotSpot();
      // -1 marks a missing part: kind 5 with a 1 and b 7 gives subset 1, point 7; kind 6 with a 7
      // gives subset -1, point 7; other kinds give -1 for both.
      s.subset = spot.kind == 5 ? spot.a : -1;
      s.point = spot.kind == 5 ? spot.b : spot.kind == 6 ? spot.a : -1;
      // OnClick writes straight into the shared state, so its two flags decide what the following
      // mouse moves do.
      OnClick(s.subset, s.point, s.start.x, s.start.y, &s.dragging, &s.line);
      return 1;
    }
    case 3955:
      OnDoubleClick(ReadHotSpot());
      return 1;
    case 3966:
      OnNotify3966();
      return 1;
    case 3974:
      OnNotify3974();
      return 1;
    case 3968:
      if (!s.line && !m_menu.empty()) ShowMenu(mx, my);
      return 1;
    case 3969: {  // mouse move
      if (s.dragging) {
        PixelToGraph(mx, my, &s.current.x, &s.current.y);
        s.current.x = clampWidened(s.current.x, GetDoubleProperty(PLOT_X_MIN), GetDoubleProperty(PLOT_X_MAX));
        s.current.y = clampWidened(s.current.y, GetDoubleProperty(PLOT_Y_MIN), GetDoubleProperty(PLOT_Y_MAX));
        bool moveX = false, moveY = false;
        if (CanMovePoint(s.subset, s.point, s.start.x, s.start.y, s.current, &moveX, &moveY) && Chart()) {
          SetIntProperty(kPointMoved, 0);
          // The chart's own arrays are edited as the mouse moves, so the data has already changed
          // when OnPointMoved is called. s.start keeps the clicked position for comparison with
          // s.current.
          if (moveX) Chart()->SetRealCell2D(PLOT_X_VALUES, s.subset, s.point, s.current.x);
          if (moveY) Chart()->SetRealCell2D(PLOT_Y_VALUES, s.subset, s.point, s.current.y);
          m_window->RedrawChart(true);
        }
      } else if (s.line) {
        PixelToGraph(mx, my, &s.current.x, &s.current.y);
        const bool down = m_window && m_window->LeftButtonDown() && m_window->LeftButtonDown();
        s.line = TrackLine(0, s.start, s.current, down);
      }
      return 1;
    }
    case 3971:  // left button up
      if (s.dragging) {
        // Cleared before the hook runs, so an override that causes further mouse events does not
        // meet a drag still in progress.
        s.dragging = false;
        OnPointMoved(s.subset, s.point, s.start.x, s.start.y, s.current);
      }
      return 1;
    default:
      return 0;
  }
}
