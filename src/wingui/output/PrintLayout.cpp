/*
 * Works out how a window's picture lies on paper, keeping paper size, margins, picture scales and
 * drawing scale in a drPrintSettings changed in place. drComputePrintLayout fills it from the
 * printer's measurements; a new margin or typed scale then updates the values that depend on it.
 * Printer pixels become paper units by dividing by the resolution and multiplying by
 * drUnitsPerInch. drSetPaper and drSetOrientation leave the scales as they were, so a refit such
 * as drRefreshPaperLayout has to follow.
 */
#include "wingui/output/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text/FormatReal.h"

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr int kShadow = 3;

double aspect(const drPrintSettings& s) {
  return s.pictureWidth > 0 ? static_cast<double>(s.pictureHeight) / s.pictureWidth : 1.0;
}

// The printer's unprintable offsets in paper units.
std::pair<double, double> offsets(const drPrintSettings& s, const drPrinterMetrics& printer) {
  // Without a resolution there is nothing to divide by, and the offsets count as zero.
  if (printer.resolution <= 0) return {0.0, 0.0};
  const double u = drUnitsPerInch(s);
  // An offset of 150 pixels at 600 per inch gives 0.25 inches or 0.635 cm.
  return {printer.offsetX / printer.resolution * u, printer.offsetY / printer.resolution * u};
}

void scaleLengths(drPrintSettings* s, double factor) {
  for (double* v : {&s->top, &s->bottom, &s->left, &s->right, &s->paperWidth, &s->paperHeight, &s->scaleX, &s->scaleY})
    *v *= factor;
  // The drawing scale is world units per paper unit, so it moves against the lengths: 10 per inch
  // becomes about 3.94 per centimetre.
  s->scale /= factor;
}

}  // namespace

void drPrintSettingsInit(drPrintSettings* settings) { *settings = drPrintSettings{}; }

double drUnitsPerInch(const drPrintSettings& s) { return s.units == 1 ? kCentimetresPerInch : 1.0; }

void drFitPicture(drPrintSettings* s) {
  if (s->pictureWidth <= 0 || s->pictureHeight <= 0) return;
  s->scaleY = (s->paperHeight - s->top - s->bottom) / s->pictureHeight;
  s->scaleX = (s->paperWidth - s->left - s->right) / s->pictureWidth;
  // An 800 x 600 picture on 8.5 x 11 paper with margins of 1 gets 6.5 / 800 = 0.008125 across and
  // 9 / 600 = 0.015 down. Taking the smaller prints it 6.5 wide and 4.875 high, inside both
  // margins.
  if (s->keepAspect) s->scaleX = s->scaleY = std::min(s->scaleX, s->scaleY);
}

double drFittingScale(const drPrintSettings& s, double worldWidth, double offsetX, double offsetY) {
  // A negative offset, the default, means the margin itself counts.
  const double right = offsetX < 0.0 ? s.right : offsetX;
  const double bottom = offsetY < 0.0 ? s.bottom : offsetY;
  // The larger quotient fits both directions. A world width of 65 in that 6.5 x 9 area needs 10
  // across and about 5.4 down, so 10 is used.
  return std::max(worldWidth / (s.paperWidth - s.left - right),
                  worldWidth * aspect(s) / (s.paperHeight - s.top - bottom));
}

void drComputePrintLayout(drPrintSettings* s, const drPrinterMetrics& printer, int windowWidth, int windowHeight,
                          double worldWidth) {
  s->resolution = printer.resolution;
  s->pictureWidth = windowWidth;
  s->pictureHeight = windowHeight;
  if (printer.resolution > 0) {
    const double u = drUnitsPerInch(*s);
    s->paperWidth = printer.physicalWidth / printer.resolution * u;
    s->paperHeight = printer.physicalHeight / printer.resolution * u;
  }
  // Paper and picture sizes must be set before this point, since both calls below compute from
  // them.
  drFitPicture(s);
  s->scale = drFittingScale(*s, worldWidth);
}

void drMarginsChanged(drPrintSettings* s, double worldWidth) {
  drFitPicture(s);
  s->scale = drFittingScale(*s, worldWidth);
}

void drSetPrintUnits(drPrintSettings* s, int units) {
  // Returning here keeps lengths already in these units from being converted twice.
  if (s->units == units) return;
  scaleLengths(s, units == 1 ? kCentimetresPerInch : 1.0 / kCentimetresPerInch);
  s->units = units;
}

double drApplyDrawingScale(drPrintSettings* s, double entry, double worldWidth, const drPrinterMetrics& printer) {
  const auto [offsetX, offsetY] = offsets(*s, printer);
  const double fitting = drFittingScale(*s, worldWidth, offsetX, offsetY);
  const double scale = std::clamp(entry, fitting, 100.0 * fitting);
  s->scale = scale;
  if (s->pictureWidth > 0 && s->pictureHeight > 0) {
    // Square window pixels: one world width per scale across, the same scale down.
    s->scaleX = s->scaleY = worldWidth / scale / s->pictureWidth;
    // The left and top margins stay and the other two take up the rest. At scale 20 a world width
    // of 65 prints 3.25 wide, so on 8.5 wide paper with a left margin of 1 the right margin
    // becomes 4.25.
    s->right = s->paperWidth - s->left - s->pictureWidth * s->scaleX;
    s->bottom = s->paperHeight - s->top - s->pictureHeight * s->scaleY;
  }
  return scale;
}

void drRefreshPaperLayout(drPrintSettings* s, const drPrinterMetrics& printer, double worldWidth) {
  const auto [offsetX, offsetY] = offsets(*s, printer);
  // Margins are replaced in pairs, and before the refit, which would otherwise compute negative
  // scales from them.
  if (s->paperHeight - (s->top + s->bottom) < 0.0) s->top = s->bottom = offsetY;
  if (s->paperWidth - (s->left + s->right) < 0.0) s->left = s->right = offsetX;
  drMarginsChanged(s, worldWidth);
}

void drSetPaper(drPrintSettings* s, double widthInches, double heightInches) {
  const double u = drUnitsPerInch(*s);
  // Landscape exchanges the given sides: 8.5 x 11 inches in centimetres becomes 27.94 wide and
  // 21.59 high.
  s->paperWidth = (s->landscape ? heightInches : widthInches) * u;
  s->paperHeight = (s->landscape ? widthInches : heightInches) * u;
}

bool drSetOrientation(drPrintSettings* s, bool landscape) {
  if (s->landscape == landscape) return false;
  s->landscape = landscape;
  std::swap(s->paperWidth, s->paperHeight);
  return true;
}

std::array<drMarginRange, 4> drMarginLimits(const drPrintSettings& s, const drPrinterMetrics& printer) {
  const auto [offsetX, offsetY] = offsets(s, printer);
  // On paper 11 high with an offset of 0.25 and a top margin of 1, the top may run from 0.25 to
  // 10.5 and the bottom from 0.25 to 10.
  return {{{offsetY, s.paperHeight - 2.0 * offsetY},
           {offsetY, s.paperHeight - s.top},
           {offsetX, s.paperWidth - 2.0 * offsetX},
           {offsetX, s.paperWidth - s.left}}};
}

void drPrintedPictureSize(const drPrintSettings& s, int* width, int* height) {
  // The scales are paper units per window pixel, so dividing by u brings them back to inches
  // before the resolution applies.
  const double u = drUnitsPerInch(s);
  *width = static_cast<int>(s.pictureWidth * s.resolution * s.scaleX / u);
  *height = static_cast<int>(s.pictureHeight * s.resolution * s.scaleY / u);
}

std::string drLengthText(const drPrintSettings& s, double value) {
  return ouFormatReal(value, 3, 15, 0) + (s.units == 1 ? " cm" : "\"");
}

drPreviewLayout drLayoutPreview(const drPrintSettings& s, int canvasWidth, int canvasHeight) {
  drPreviewLayout layout;
  // With no paper size the layout returned is all zeros.
  if (s.paperWidth <= 0.0 || s.paperHeight <= 0.0) return layout;
  const int room = canvasWidth - kShadow, roomHeight = canvasHeight - kShadow;
  const double ratio = s.paperWidth / s.paperHeight;
  drPreviewRect& page = layout.page;
  // The page fills the canvas in its tighter direction and is centred in the other. On a 203 x 203
  // canvas, 8.5 x 11 paper gets height 200, width 154 and x 23.
  if (static_cast<double>(room) / roomHeight < ratio) {
    page.width = room;
    page.height = static_cast<int>(room / ratio);
    page.y = static_cast<int>(std::lround((roomHeight - page.height) / 2.0));
  } else {
    page.height = roomHeight;
    page.width = static_cast<int>(roomHeight * ratio);
    page.x = static_cast<int>(std::lround((room - page.width) / 2.0));
  }
  // Another 3 pixels are taken off the page, so the margins and picture are scaled to a slightly
  // smaller area than the page rectangle.
  const double sx = (page.width - kShadow) / s.paperWidth, sy = (page.height - kShadow) / s.paperHeight;
  layout.marginLeft = page.x + static_cast<int>(s.left * sx);
  layout.marginRight = page.x + static_cast<int>((s.paperWidth - s.right) * sx);
  layout.marginTop = page.y + static_cast<int>(s.top * sy);
  layout.marginBottom = page.y + static_cast<int>((s.paperHeight - s.bottom) * sy);
  // Each size is truncated by itself, so the picture can end a pixel short of the margin line it
  // should meet.
  layout.picture = {layout.marginLeft, layout.marginTop, static_cast<int>(s.pictureWidth * s.scaleX * sx),
                    static_cast<int>(s.pictureHeight * s.scaleY * sy)};
  return layout;
}
