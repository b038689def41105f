// The layer-contour keys of the section "3D Grid Display Options".
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/LayerContourArrays.h"

namespace {

const char* const kSection = "3D Grid Display Options";

}  // namespace

void gdExchangeLayerContourOptions(int mode) {
  layercontouropts& o = gdLayerContourOpts;
  if (mode == 0 || mode == 2) {
    o = layercontouropts{};
    o.source.stressPeriod = 0;
    // The scatter interpolation works on a temporary set of this name.
    o.interpolation.SetScatterSetName("deleteme");
  }
  if (mode != 0 && mode != 1) return;
  const auto m = static_cast<unsigned char>(mode);
  if (mode == 1) stBeginSection(kSection);
  gdExchangeDataSourceKeys(kSection, o.source, m);
  stExchangeChar(kSection, "Auto Interp Layer Contours", &o.autoInterpolate, m, 0);
  stExchangeChar(kSection, "Truncate Layer Contours", &o.truncate, m, 0);
}
