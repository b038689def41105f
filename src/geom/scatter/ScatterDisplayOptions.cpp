#include "geom/scatter/ScatterDisplayOptions.h"

#include "core/settings/SettingsExchange.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr FontHandle kLabelFont = 2;

scatterdispopts options2D, options3D;
bool locked2D = true, locked3D = true;

void setDefaults(scatterdispopts& o, bool is2D) {
  o = scatterdispopts{};
  o.inactivePoint.SetAll(0, drGetStandardColorPacked(6));
  o.pointLabels.SetAllFormat(0, drGetStandardColorPacked(1), kLabelFont, 0, 0, 4, 0, nullptr);
  if (is2D) {
    o.pointScalar = o.pointLabels;
    o.pointNumbers = o.pointLabels;
  } else {
    o.pointScalar.SetAllFormat(0, drGetStandardColorPacked(1), kLabelFont, 1, 0, 3, 0, nullptr);
    o.pointNumbers = o.pointLabels;
    o.pointNumbers.fillMode = 0;
  }
  o.pointSymbolsLegend.SetAll(0, 0);
}

void exchangeValues(const char* section, scatterdispopts& o, bool& locked, const char* lockKey, unsigned char write) {
  stExchangeInt(section, "Color Option", &o.colorOption, write, 0);
  stExchangeBool(section, "Data Color Specified Interval", &o.specifiedRange, write, 0);
  stExchangeDouble(section, "Minimum Data Color Value", &o.minValue, write, 0);
  stExchangeDouble(section, "Maximum Data Color Value", &o.maxValue, write, 0);
  stExchangeBool(section, lockKey, &locked, write, 0);
}

void exchangeAttributes(const char* section, scatterdispopts& o, const char* scalarPrefix, int mode) {
  o.pointSymbolsLegend.Exchange(section, "Point Symbols Legend", mode);
  o.pointLabels.Exchange(section, "Point Labels", mode);
  o.pointNumbers.Exchange(section, "Point Numbers", mode);
  o.pointScalar.Exchange(section, scalarPrefix, mode);
  o.inactivePoint.Exchange(section, "Inactive Point", mode);
}

}  // namespace

void scatterdispopts::MarkDirty() {
  inactivePoint.SetDirty(1);
  pointScalar.SetDirty(1);
  pointLabels.SetDirty(1);
  pointNumbers.SetDirty(1);
}

scatterdispopts& scGetDisplayOptions(int kind) { return kind == SCATTER_KIND_2D ? options2D : options3D; }
bool& scGetScatterLocked(int kind) { return kind == SCATTER_KIND_2D ? locked2D : locked3D; }

void scExchange2DDisplayOptions(int mode) {
  constexpr const char* section = "2D Scatter Point Sets Display Options";
  if (mode == 0 || mode == 2) {
    setDefaults(options2D, true);
    locked2D = true;
  }
  if (mode != 0 && mode != 1) return;
  const auto write = static_cast<unsigned char>(mode);
  exchangeValues(section, options2D, locked2D, "2D Scatter Locked", write);
  exchangeAttributes(section, options2D, "Point Scalar", mode);
}

void scExchange3DDisplayOptions(int mode) {
  constexpr const char* section = "3D Scatter Point Sets Display Options";
  if (mode == 0 || mode == 2) {
    setDefaults(options3D, false);
    locked3D = true;
  }
  if (mode != 0 && mode != 1) return;
  const auto write = static_cast<unsigned char>(mode);
  exchangeAttributes(section, options3D, "Scalar Value", mode);
  exchangeValues(section, options3D, locked3D, "3D Scatter Locked", write);
}

void scFixDataColorRangeAfterMinimum(double& minimum, double& maximum) {
  if (minimum >= maximum) maximum = minimum + 1.0;
}

void scFixDataColorRangeAfterMaximum(double& minimum, double& maximum) {
  if (maximum <= minimum) minimum = maximum - 1.0;
}
