/*
 * Keeps the module-level GIS symbology record, exchanges it with the settings store and hands it
 * on to the shape drawing. The shape drawing holds its own settings, so a change to the record
 * shows only after a push; reading and resetting push by themselves, while saving does not.
 */
#include "display/GisDisplayOptions.h"

#include "core/drawing/ShapeDrawingSettings.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kSymbologyStandardColor = 1;

}  // namespace

// Also serves as the reset: the exchange assigns a freshly constructed record to restore the
// defaults.
gisdisplayrec::gisdisplayrec() {
  const uint32_t color = drGetStandardColorPacked(kSymbologyStandardColor);
  points.SetAll(1, color, 3);
  lines.SetAll(1, color, 2, 0);
  polygons.SetAll(1, color, 2, 0);
  selection.red = 0;
  selection.green = 0;
  selection.blue = 255;
}

gisdisplayrec& dpGetGisDisplayOptions() {
  static gisdisplayrec options;
  return options;
}

void dpExchangeGisDisplayOptions(int mode) {
  constexpr const char* kSection = "GIS Display Options";
  gisdisplayrec& options = dpGetGisDisplayOptions();
  // Must come before the read, so that a key missing from the section leaves its default standing.
  if (mode != 1) options = gisdisplayrec();
  // A reset ends here without touching the settings section.
  if (mode != 0 && mode != 1) {
    dpPushGisShapeSettings(options);
    return;
  }
  stBeginSection(kSection);
  options.points.Exchange(kSection, "GIS Point Atts", mode);
  options.lines.Exchange(kSection, "GIS Line Atts", mode);
  options.polygons.Exchange(kSection, "GIS Poly Atts", mode);
  // The exchange works on a ColorRGB, so the colour is copied out and back; when saving, this
  // returns the same values.
  ColorRGB selection{options.selection.red, options.selection.green, options.selection.blue};
  stExchangeColor(kSection, "GIS Selection Color", &selection, mode == 1 ? 1 : 0, 0);
  options.selection.red = selection.red;
  options.selection.green = selection.green;
  options.selection.blue = selection.blue;
  if (mode == 0) dpPushGisShapeSettings(options);
}

void dpPushGisShapeSettings(const gisdisplayrec& o) {
  const auto rgb = [](const EDispAtt& att) { return static_cast<int32_t>(drColorToRGB(att.GetColor())); };
  xsSetShapePointsShown(o.points.IsOn());
  xsSetShapePointColor(rgb(o.points));
  xsSetShapePointSize(o.points.radius);
  xsSetShapeLinesShown(o.lines.IsOn());
  xsSetShapeLineColor(rgb(o.lines));
  xsSetShapeLinePattern(o.lines.style);
  xsSetShapeLineWidth(o.lines.width);
  xsSetShapePolygonsShown(o.polygons.IsOn());
  xsSetShapePolygonColor(rgb(o.polygons));
  xsSetShapePolygonPattern(o.polygons.style);
  xsSetShapePolygonWidth(o.polygons.width);
  xsSetShapeSelectionColor(static_cast<int32_t>(drColorToRGB(o.selection)));
}
