/*
 * Stores and restores the open plots in two forms: a binary stream of numbered cards, which is
 * only read here, and the "Plots" group of an HDF5 file, which is read and written. Both reading
 * paths make an empty plot from its type name, let the plot class read its own data, then restore
 * the chart snapshot and the window's place. Making a plot and placing it are shared through
 * newPlotOfType and restorePlot. A plot that cannot read its own data is discarded and the reading
 * goes on with the next.
 */
#include "io/datafiles/plots/PlotFiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "base/Messages.h"
#include "data/tree/Questions.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/PlotList.h"
#include "wingui/output/PlotWindowRegistry.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQStrings.h"

namespace {

// The numbers are the file format. kPlotId and kTypeName serve in the binary file and in the
// group; the rectangle and title cards belong to the group only.
enum Card { kPlotBegins = 10, kPlotId = 20, kTypeName = 30, kWindow = 40, kPlotEnds = 50, kFileEnds = 60 };
enum GroupCard { kGroupRect = 70, kGroupTitle = 80 };
constexpr int kMostUnknownCardReports = 5;
constexpr char kFileProblem[] = "There was a problem with the plot file.";

// The observation plots set their default titles before their own data is read.
bool setsDefaultTitles(const std::string& typeName) {
  for (const char* name : {"Plot Computed", "Plot Residual", "Plot Simulation", "Plot Timestep", "Plot Summary",
                           "Plot Timeseries", "Plot Profile"})
    if (typeName == name) return true;
  return false;
}

// A plot whose own data could not be read goes with its window, which owns it.
void discardPlot(EPlot* plot) {
  // Closing the window also disposes of the plot, so deleting it as well would free it twice; a
  // plot without a window has no other owner.
  if (EPlotChartWindow* window = plot->ChartWindow())
    plCloseChartWindow(window);
  else
    delete plot;
}

// Null when the factory makes no plot for the name; callers have to allow for that.
EPlot* newPlotOfType(const std::string& typeName) {
  EPlot* plot = NewPlotWindowByType(typeName, "");
  if (plot && setsDefaultTitles(typeName)) plot->SetDefaultTitles();
  return plot;
}

// The chart snapshot and the window's place.
bool restorePlot(EPlot& plot, const std::vector<unsigned char>& snapshot, const wnRect& rect) {
  EPlotChart* chart = plot.Chart();
  // The chart comes first: when it cannot be restored, the window is not moved.
  if (!chart || !chart->RestoreChart(snapshot.data(), snapshot.size())) return false;
  wnMovePlotWindow(plot.PlotId(), rect);
  plot.Redraw();
  return true;
}


// Reads the record to its end even when plot is null, so that the stream stands at the next card.
// False means damaged data, not a chart that failed to restore.
bool readPlotWindow(std::istream& file, EPlot* plot) {
  std::array<int, 4> r{};
  for (int& v : r)
    if (!plReadInt(file, &v)) return false;
  std::string title;
  plReadString255(file, &title);  // not used; a short title read goes on
  int size = 0;
  if (!plReadInt(file, &size)) return false;
  // A size beyond what the file still holds is damage, not an allocation to try.
  if (size < 0 || size > plBytesLeft(file)) return false;
  std::vector<unsigned char> snapshot(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(snapshot.data()), size)) {
    utMessage(MSG_ERROR, "Error reading binary file.");
    return false;
  }
  // The file has left, top, right, bottom: 10 20 410 320 becomes position 10, 20 and size 400 by
  // 300.
  if (plot) restorePlot(*plot, snapshot, wnRect{r[0], r[1], r[2] - r[0], r[3] - r[1]});
  return true;
}

std::string cardName(const char* prefix, int k) { return prefix + std::to_string(k); }

// False only for a damaged entry. An unknown plot type, or a plot that cannot be restored, is
// skipped with true so that the plots after it are still read.
bool readPlotCards(hid_t group, int k) {
  std::vector<int> cards;
  std::vector<std::string> values;
  std::vector<unsigned char> snapshot;
  if (zqReadIntVector(group, cardName("Cards", k).c_str(), &cards) != 1) return false;
  if (!H5Lexists(group, cardName("Values", k).c_str(), H5P_DEFAULT) ||
      !H5Lexists(group, cardName("Data", k).c_str(), H5P_DEFAULT))
    return false;
  if (zqReadStringList(group, cardName("Values", k).c_str(), &values) < 0 ||
      zqReadByteVector(group, cardName("Data", k).c_str(), &snapshot) != 1)
    return false;
  // Cards and values run in parallel and begin with four fixed entries; values beyond the number
  // of cards are ignored.
  if (values.size() < cards.size() || cards.size() < 4) return false;
  if (cards[0] != kPlotId || cards[1] != kTypeName || cards[2] != kGroupRect || cards[3] != kGroupTitle) return false;
  int bottom = 0, left = 0, right = 0, top = 0;
  // The order is bottom, left, right, top, as plWritePlotsGroup writes it: "320 10 410 20" gives
  // position 10, 20 and size 400 by 300.
  if (std::sscanf(values[2].c_str(), "%d %d %d %d", &bottom, &left, &right, &top) != 4) return false;
  EPlot* plot = newPlotOfType(values[1]);
  if (!plot) return true;
  const std::vector<int> ownCards(cards.begin() + 4, cards.end());
  const std::vector<std::string> ownValues(values.begin() + 4, values.begin() + std::ptrdiff_t(cards.size()));
  const wnRect rect{left, top, right - left, bottom - top};
  if (!plot->ReadCards(ownCards, ownValues) || !restorePlot(*plot, snapshot, rect)) discardPlot(plot);
  return true;
}

}  // namespace

bool plReadPlotFile(const std::string& path) {
  if (!plPlotList().Plots().empty()) {
    bool replace = false;
    utAskYesNoBool(MSG_WARNING, "Replace existing plots?", &replace, nullptr);
    // Answering no does not cancel the read: the new plots are added to the open ones.
    if (replace) plCloseAllPlots("Plots All");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    utReportFileOpenError(path);
    return false;
  }
  EPlot* plot = nullptr;
  int unknownReports = 0;
  for (;;) {
    int card = 0;
    // A file that ends between two cards is accepted without a message, so the closing card is not
    // required.
    if (file.peek() == std::char_traits<char>::eof()) break;
    if (!plReadInt(file, &card)) {
      utMessage(MSG_ERROR, kFileProblem);
      break;
    }
    if (card == kFileEnds) break;
    bool ok = true;
    switch (card) {
      case kPlotBegins:
      case kPlotEnds:
        break;
      case kPlotId: {
        int id = 0;  // a restored plot gets a new id
        ok = plReadInt(file, &id);
        break;
      }
      case kTypeName: {
        std::string typeName;
        ok = plReadString255(file, &typeName);
        if (!ok) break;
        plot = newPlotOfType(typeName);
        // The plot's own data follows its type name directly and has to be read before the next
        // card number.
        if (plot && !plot->ReadBinary(file)) {
          discardPlot(plot);
          plot = nullptr;
        }
        break;
      }
      case kWindow:
        ok = readPlotWindow(file, plot);
        // The window record completes the plot; clearing the pointer keeps a later window card
        // from changing it.
        plot = nullptr;
        break;
      default:
        // Only the first five are reported, so a damaged file does not bring up endless messages.
        if (unknownReports++ < kMostUnknownCardReports)
          utMessage(MSG_ERROR, "Unknown Plot File Card - \"" + std::to_string(card) + "\"");
        break;
    }
    if (!ok) {
      utMessage(MSG_ERROR, kFileProblem);
      break;
    }
  }
  return true;
}

bool plWritePlotsGroup(hid_t file, int option) {
  const std::vector<EPlot*>& plots = plPlotList().Plots();
  // Plots without a chart or window are dropped before numbering, since the reader stops at the
  // first missing "Cards" number.
  std::vector<EPlot*> windowed;
  for (EPlot* plot : plots)
    if (plot->Chart() && wnFindPlotWindowByKey(plot->PlotId())) windowed.push_back(plot);
  if (windowed.empty()) return true;
  hid_t id = -1;
  zqCreateGenericGroup(file, "Plots", &id);
  const H5Handle group(id, H5Gclose);
  int k = 0;
  for (EPlot* plot : windowed) {
    ++k;
    wnPlotWindow* window = wnFindPlotWindowByKey(plot->PlotId());
    const wnRect r = window->frameRect();
    // readPlotCards requires these four first and in this order.
    std::vector<int> cards{kPlotId, kTypeName, kGroupRect, kGroupTitle};
    std::vector<std::string> values{std::to_string(plot->PlotId()), plot->GetTypeName(),
                                    std::to_string(r.y + r.height) + " " + std::to_string(r.x) + " " +
                                        std::to_string(r.x + r.width) + " " + std::to_string(r.y),
                                    window->title()};
    // The plot appends its own entries; one value per card keeps the two lists parallel.
    plot->WriteCards(cards, values);
    zqWriteIntArray(group.get(), cardName("Cards", k).c_str(), int(cards.size()), cards.data(), option);
    zqWriteStringListChecked(group.get(), cardName("Values", k).c_str(), values);
    const std::vector<unsigned char> snapshot = plot->Chart()->StoreChart();
    if (!snapshot.empty()) zqWriteByteVector(group.get(), cardName("Data", k).c_str(), snapshot, option);
  }
  return true;
}

bool plReadPlotsGroup(hid_t file) {
  if (!H5Lexists(file, "Plots", H5P_DEFAULT)) return false;
  const H5Handle group = h5OpenGroup(file, "Plots");
  if (!group.valid()) return false;
  // Numbers start at 1. A damaged entry ends the read, and plots restored before it stay open.
  for (int k = 1; H5Lexists(group.get(), cardName("Cards", k).c_str(), H5P_DEFAULT) > 0; ++k)
    if (!readPlotCards(group.get(), k)) return false;
  return true;
}
