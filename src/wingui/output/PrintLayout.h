#pragma once
// The page layout shared by the page set-up sheet and the print job: paper, margins, units and the
// scales that map the window's picture onto the paper. Lengths are in inches, or centimetres when
// units is 1. The printer itself is reached in the GUI; this code gets its measurements.
#include <array>
#include <cstdint>
#include <string>

#include "wingui/draw/Fonts.h"

struct drPrintSettings {
  std::string printerName;  // empty: the default printer
  int resolution = 0;       // printer pixels per inch
  bool showScaleLegend = false;
  double scale = 0.0;       // world units per paper unit
  double top = 1.0, bottom = 1.0, left = 1.0, right = 1.0;
  double scaleX = 0.0, scaleY = 0.0;  // paper units per window pixel
  int units = 0;                      // 0 inches, 1 centimetres
  int windowNumber = -1, windowItem = -1;
  int pictureWidth = 0, pictureHeight = 0;  // the window's picture, pixels
  FontHandle legendFont = 0;
  uint32_t legendColour = 0;
  double paperHeight = 0.0, paperWidth = 0.0;
  bool keepAspect = true;
  bool landscape = false;
  int paperCode = 0;  // the printer's paper size id (0: the printer's default)
  int paperSource = 0;  // the printer's paper source id (0: the printer's default)
};

// What the printer reports, in its own pixels.
struct drPrinterMetrics {
  int resolution = 0;
  double physicalWidth = 0.0, physicalHeight = 0.0;
  double offsetX = 0.0, offsetY = 0.0;  // unprintable margins
};

void drPrintSettingsInit(drPrintSettings* settings);
// Paper units per inch: 2.54 in centimetres, else 1.
double drUnitsPerInch(const drPrintSettings& settings);
// Paper size from the printer, then the fitted picture and the drawing scale for a window of the
// given size whose view spans worldWidth.
void drComputePrintLayout(drPrintSettings* s, const drPrinterMetrics& printer, int windowWidth, int windowHeight,
                          double worldWidth);
// Scale x and y from the paper less the margins (the smaller of the two with keep aspect).
void drFitPicture(drPrintSettings* s);
// The drawing scale at which the world width fills the paper within the margins. Offsets given (the
// printer's unprintable ones) stand in for the right and bottom margins, which a typed scale moves
// while the left and top ones stay.
double drFittingScale(const drPrintSettings& s, double worldWidth, double offsetX = -1.0, double offsetY = -1.0);
// Recomputes after a margin change: scales and the drawing scale.
void drMarginsChanged(drPrintSettings* s, double worldWidth);
// Switches units, converting margins, paper and scale (no change when already in those units).
void drSetPrintUnits(drPrintSettings* s, int units);
// A typed drawing scale, kept between the fitting scale and 100 times it; the scales and the right
// and bottom margins follow so that the picture is printed at that scale. Returns the scale used.
double drApplyDrawingScale(drPrintSettings* s, double entry, double worldWidth, const drPrinterMetrics& printer);
// Margins that leave no room are replaced by the printer's unprintable offsets; then the picture
// is fitted and the drawing scale recomputed.
void drRefreshPaperLayout(drPrintSettings* s, const drPrinterMetrics& printer, double worldWidth);
// The paper size for a paper of width x height inches in the orientation and units of the settings.
void drSetPaper(drPrintSettings* s, double widthInches, double heightInches);
// Exchanges width and height when the orientation changes; false when it was already so.
bool drSetOrientation(drPrintSettings* s, bool landscape);
// What a margin may be set to: at least the printer's unprintable offset of its direction, and at
// most what leaves the paper between it and the opposite side (the opposite margin for bottom and right).
struct drMarginRange {
  double low = 0.0, high = 0.0;
};
// Top, bottom, left and right, in the units of the settings.
std::array<drMarginRange, 4> drMarginLimits(const drPrintSettings& s, const drPrinterMetrics& printer);
// The printed picture's size in output pixels at the printer's resolution.
void drPrintedPictureSize(const drPrintSettings& s, int* width, int* height);
// "1.500\"" or "3.810 cm": a length as the set-up pages show it.
std::string drLengthText(const drPrintSettings& s, double value);

// Where the preview draws the page and the picture inside a canvas.
struct drPreviewRect {
  int x = 0, y = 0, width = 0, height = 0;
};
struct drPreviewLayout {
  drPreviewRect page;     // the grey shadow is the page moved by 3 pixels
  drPreviewRect picture;
  int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;  // x or y of the margin lines
};
drPreviewLayout drLayoutPreview(const drPrintSettings& s, int canvasWidth, int canvasHeight);
