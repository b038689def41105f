#pragma once
// The exchange of every display setting with the settings store, one category after the other in
// a fixed order, optionally only the categories a display theme chooses. The display layer's own
// categories are built in; those owned by modules above it (the view, triad and lighting of the
// shell, the display options of TINs ...) are plugged in by their modules at start-up, and a
// category nobody has plugged in is skipped. Modes: 0 read (defaults first, so a missing key keeps
// its default), 1 write, 2 defaults only.
#include <functional>

struct EDisplayThemeData;

enum class DisplayCategory {
  View, DrawingGrid, Triad, Background, Lighting, PlotAxes, CrossSections, CellShading, ContourLabels, Vectors,
  ColorRamp, IsoSurfaces, Tins, Boreholes, Solids, Mesh1D, Mesh2D, Grid2D, Scatter2D, Mesh3D, Grid3D, Scatter3D,
  Map, Gis, Count
};

// An empty routine unplugs the category (built-in ones too).
void dpSetDisplaySettingsExchange(DisplayCategory category, std::function<void(int mode)> exchange);
// Runs the routine after what the category already exchanges (a model's options kept with its
// object's); a later dpSetDisplaySettingsExchange of the category drops it.
void dpAddDisplaySettingsExchange(DisplayCategory category, std::function<void(int mode)> exchange);

// Every category, then contour-option slots 0 to 8. With no choice, or in mode 1, all of them;
// otherwise only those whose flag is on. Reading the view resets the z magnification, so while the
// z-magnification flag is off the magnification in force before is put back; with that flag on and
// the view flag off only the z magnification is read.
void dpExchangeDisplaySettings(int mode, const EDisplayThemeData* choice);
