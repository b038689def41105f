#pragma once
// The part of a display theme that the user edits: which groups of display settings applying the
// theme restores (capturing always stores them all), and the object names whose selection in the
// project explorer applies it while auto update is on.
#include <array>
#include <string>
#include <vector>

// General flags.
enum ThemeGeneralFlag {
  kThemeZMagnification = 0, kThemeBackground = 1, kThemeDrawingGrid = 2, kThemeTriad = 3, kThemeLighting = 4,
  kThemeView = 5, kThemePlotAxes = 6,
};
constexpr int kThemeGeneralFlagCount = 7;

// Dataset-rendering flags; the last six choose contour-option slots.
enum ThemeDatasetFlag {
  kThemeVectors = 0, kThemeColorRamp = 1, kThemeCrossSections = 2, kThemeIsoSurfaces = 3, kThemeCellShading = 4,
  kThemeContourLabels = 5, kThemeTinContours = 6, kTheme2dMeshContours = 7, kTheme2dGridContours = 8,
  kTheme3dMeshContours = 9, kTheme3dGridContours = 10, kThemeMapContours = 11,
};
constexpr int kThemeDatasetFlagCount = 12;

// Module flags are indexed by the explorer's module kind (0 TINs ... 10 GIS, 11 the 1D mesh).
constexpr int kThemeModuleFlagCount = 12;

struct EDisplayThemeData {
  EDisplayThemeData() {
    generalFlags.fill(1);
    moduleFlags.fill(1);
    datasetFlags.fill(1);
  }

  std::array<unsigned char, kThemeGeneralFlagCount> generalFlags;
  std::array<unsigned char, kThemeModuleFlagCount> moduleFlags;
  std::array<unsigned char, kThemeDatasetFlagCount> datasetFlags;
  std::vector<std::string> objectNames;
  bool autoUpdate = false;
};

// The dataset flag that chooses contour-option slot 0..8 (slot 6 and 7 go with the 2D mesh, slot 8
// with the iso-surfaces); -1 for slot 9, which belongs to no theme.
int dpThemeFlagOfContourSlot(int slot);
