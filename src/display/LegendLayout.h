#pragma once
// The two legend columns of the graphics window, laid out at the end of the build phase. The
// right-hand column holds the model legends (materials, then the symbol legends of the models,
// scatter sets and map), stacked upwards from the bottom right corner and right-aligned on the
// widest label; the left-hand column holds the colour legends side by side from the top left corner.
// Each subsystem installs the builders of its own legends; a legend nobody installed is skipped.
#include <functional>

struct dpLegendFrame;

// A model legend's position in window pixels (y down); its builder moves y up past what it drew.
struct dpLegendPosition {
  int x = 0;
  int y = 0;
};

// Model legends in the order they are built, from the bottom of the right-hand column up.
enum class dpModelLegend { Material, Femwater, Modflow, Mt3d, Utchem, Scatter, Map, Count };
struct dpModelLegendHooks {
  // The width the column must leave for the legend's labels: its widest label, and its title's
  // width less the sample column (24 + 5 pixels at the output scale); 0 while the legend is off.
  std::function<int()> labelWidth;
  std::function<void(dpLegendPosition& position, unsigned char force)> build;
};
void dpSetModelLegend(dpModelLegend legend, dpModelLegendHooks hooks);

// Colour legends in the order they are built, left to right; the cell fill last, on its own rule.
enum class dpColorLegend { BoreholeSamples, Scatter3D, Scatter2D, ContourOrIso, VectorArrows, FillCell, Count };
using dpColorLegendBuilder = std::function<void(dpLegendFrame& frame, unsigned char force)>;
void dpSetColorLegend(dpColorLegend legend, dpColorLegendBuilder build);

// Lays out both columns for the current window and output scale and calls every installed builder.
void dpDisplayLegends(unsigned char force);
// The width of the sample column left of a model legend's labels, at the output scale.
int dpLegendSampleColumnWidth();
// Forgets every installed legend; for a new session and for tests.
void dpResetLegendLayout();
