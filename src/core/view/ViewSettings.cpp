/*
 * Moves the current view between the record and the settings store, with one list of keys for both
 * directions. Values pass through a copy of the record, which is put back only after reading, so
 * writing leaves the record unchanged. The previous and oblique slots and the snap settings have
 * no key here, and reading therefore returns them to their initial values.
 */
#include "core/view/ViewSettings.h"

#include <algorithm>
#include <iterator>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "core/view/ViewRecord.h"

namespace {
constexpr const char* kSection = "Viewing";
}

void maExchangeViewSettings(unsigned char writing) {
  viewrec& v = maGetView();
  if (!writing) {
    // The matrix has no key either; it is carried across the reset by hand and stays that of the
    // old angles until recomputed.
    double matrix[16];
    std::copy(std::begin(v.matrix), std::end(v.matrix), matrix);
    v = viewrec{};
    std::copy(std::begin(matrix), std::end(matrix), v.matrix);
  }
  stBeginSection(kSection);
  // Copies, so that a missing key leaves its field alone.
  viewrec copy = v;
  auto exchangeDouble = [writing](const char* key, double& value) { stExchangeDouble(kSection, key, &value, writing, 0); };
  stExchangeInt(kSection, "Current View", &copy.mode, writing, 0);
  exchangeDouble("Bearing", copy.bearing[kCurrentView]);
  exchangeDouble("Dip", copy.dip[kCurrentView]);
  stExchangeChar(kSection, "Z Magnification", &copy.zMagnificationOn, writing, 0);
  exchangeDouble("Z Magnification Factor", copy.zMagnification);
  exchangeDouble("At X", copy.at[kCurrentView].x);
  exchangeDouble("At Y", copy.at[kCurrentView].y);
  exchangeDouble("At Z", copy.at[kCurrentView].z);
  exchangeDouble("Offset X", copy.offset.x);
  exchangeDouble("Offset Y", copy.offset.y);
  exchangeDouble("Offset Z", copy.offset.z);
  exchangeDouble("Up X", copy.up.x);
  exchangeDouble("Up Y", copy.up.y);
  exchangeDouble("Up Z", copy.up.z);
  exchangeDouble("Width", copy.width[kCurrentView]);
  exchangeDouble("Height", copy.height[kCurrentView]);
  exchangeDouble("Depth", copy.depth[kCurrentView]);
  exchangeDouble("X Screen Scale", copy.screenScaleX);
  exchangeDouble("Y Screen Scale", copy.screenScaleY);
  exchangeDouble("X Screen Translate", copy.screenTranslateX);
  exchangeDouble("Y Screen Translate", copy.screenTranslateY);
  if (!writing) {
    v = copy;
    // Marks the extents as freshly read. Nothing has widened them yet, so the saved and the
    // widened pair start equal.
    v.restored = true;
    v.restoredWidth = v.widenedWidth = v.width[kCurrentView];
    v.restoredHeight = v.widenedHeight = v.height[kCurrentView];
  }
}
