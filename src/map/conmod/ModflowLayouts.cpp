/*
 * Gives each MODFLOW table a fixed list of column names and answers where a name stands in it. The
 * four public functions differ only in the list they pass to one shared search. The builders
 * insert columns at these positions, and use the size of a list as the start of their running
 * columns. Changing the length of the point, arc or polygon list therefore also means changing the
 * matching StartRunning value.
 */
#include "map/conmod/ModflowLayouts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

template <size_t N>
int positionIn(const std::array<const char*, N>& layout, const std::string& name) {
  // Compares text, not pointers, because the searched name is a std::string. A missing name leaves
  // the search at end(), whose distance is N: an unknown arc column gives 5.
  const auto found = std::find(layout.begin(), layout.end(), name);
  return static_cast<int>(std::distance(layout.begin(), found));
}

// The declared size must equal the number of names. Too many do not compile, while too few leave
// null pointers at the end, which a comparison with std::string cannot take.
constexpr std::array<const char*, 22> kPointLayout = {
    "Type",     "Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Flow rate",    "Flow rate TS",      "Cond.",
    "Cond. TS", "Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN", "Elev. offset", "Auto assign layer", "From layer",
    "To layer", "Use screen", "Top scr.",      "Bot. scr.",      "Refine",       "Base size",         "Bias",
    "Max size"};

// No head or elevation names appear here, since arcs carry those per end in their node columns.
constexpr std::array<const char*, 5> kArcLayout = {"Type", "Flow rate", "Flow rate TS", "Cond.", "Cond. TS"};

// Series names must directly follow their values: BuildNodeTable looks only at the next column to
// decide whether a value gets the DOUBLEXY editor.
constexpr std::array<const char*, 13> kNodeLayout = {
    "Type",           "Head-Stage",   "Head-Stage TS", "Head-Stage TIN", "Top elev.", "Bot. elev.", "Bot. elev. TS",
    "Bot. elev. TIN", "Elev. offset", "Refine",        "Base size",      "Bias",      "Max size"};

// Positions 0 to 11 repeat the start of the point layout, and 12 to 27 hold the names that only
// the Lake group uses.
constexpr std::array<const char*, 28> kPolygonLayout = {"Type",
                                                        "Head-Stage",
                                                        "Head-Stage TS",
                                                        "Head-Stage TIN",
                                                        "Flow rate",
                                                        "Flow rate TS",
                                                        "Cond.",
                                                        "Cond. TS",
                                                        "Bot. elev.",
                                                        "Bot. elev. TS",
                                                        "Bot. elev. TIN",
                                                        "Elev. offset",
                                                        "Init. Stage",
                                                        "Min. Stage",
                                                        "Max. Stage",
                                                        "Bathymetry",
                                                        "Lake Leakance",
                                                        "Precipitation",
                                                        "Precipitation TS",
                                                        "Evaporation",
                                                        "Evaporation TS",
                                                        "Runoff",
                                                        "Runoff TS",
                                                        "Withdrawal",
                                                        "Withdrawal TS",
                                                        "Parent Lake",
                                                        "Sill Elevation",
                                                        "Adjust Cell Elevations"};

}  // namespace

int GetModflowPointColumnPosition(const std::string& name) { return positionIn(kPointLayout, name); }
int GetModflowArcColumnPosition(const std::string& name) { return positionIn(kArcLayout, name); }
int GetModflowNodeColumnPosition(const std::string& name) { return positionIn(kNodeLayout, name); }
int GetModflowPolygonColumnPosition(const std::string& name) { return positionIn(kPolygonLayout, name); }
