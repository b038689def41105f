/*
 * Sets, loads and saves MODAEM's display settings and passes the same mode on to the global
 * options. Mode 0 sets the defaults and then reads, mode 1 writes, and mode 2 sets the defaults
 * only.
 */
#include "models/modaem/AemSettings.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemGlobal.h"

namespace {

constexpr const char* kSection = "MODAEM";
constexpr std::uint32_t kBlack = 0, kRed = 255;

void setDisplayDefaults(MapModaemBcDisplay& d) {
  aemPathlineAtt(d).SetAll(0, kBlack, 1, 0);
  aemArrowAtt(d).SetAll(0, kBlack, 1, 0);
  aemDryWellAtt(d).SetAll(0, kRed, 6, 2);
  aemRefPointAtt(d).SetAll(0, kRed, 6, 9);
  for (unsigned char& flag : d.elementFlags) flag = 0;
  aemDisplayCount(kAemMeshDensity, d) = 100;
  aemDisplayCount(kAemArrowLength, d) = 10;
  aemDisplayTime(kAemMaxTrackingTime, d) = 1000.0;
  aemDisplayTime(kAemArrowInterval, d) = 500.0;
}

// Reading and writing go through the same calls, so each key is spelled once for both. Changing a
// key's text means that values saved under the old one are no longer found.
void exchangeDisplay(MapModaemBcDisplay& d, int mode) {
  // The store calls take a write flag while the attributes take the mode itself; only modes 0 and
  // 1 get here.
  const unsigned char write = mode == 1 ? 1 : 0;
  aemPathlineAtt(d).Exchange(kSection, "Pathline", mode);
  aemArrowAtt(d).Exchange(kSection, "Arrow", mode);
  aemDryWellAtt(d).Exchange(kSection, "Dry well", mode);
  // The leading blank belongs to the name: the keys are formed from it as it stands.
  aemRefPointAtt(d).Exchange(kSection, " Display Ref. Pt.", mode);
  stExchangeChar(kSection, "Display contours", &aemDisplayFlag(kAemContours, d), write, 0);
  stExchangeChar(kSection, "Map elevations", &aemDisplayFlag(kAemMapElevations, d), write, 0);
  stExchangeChar(kSection, "Display values", &aemDisplayFlag(kAemNodeValues, d), write, 0);
  stExchangeChar(kSection, "Display background mesh", &aemDisplayFlag(kAemBackgroundMesh, d), write, 0);
  stExchangeInt(kSection, "Background mesh density", &aemDisplayCount(kAemMeshDensity, d), write, 0);
  stExchangeDouble(kSection, "Max tracking time", &aemDisplayTime(kAemMaxTrackingTime, d), write, 0);
  stExchangeDouble(kSection, "Arrow interval", &aemDisplayTime(kAemArrowInterval, d), write, 0);
  stExchangeInt(kSection, "Arrow length", &aemDisplayCount(kAemArrowLength, d), write, 0);
}

}  // namespace

void aemExchangeSettings(int mode) {
  if (mode < 0 || mode > 2) return;
  MapModaemBcDisplay& display = feMapModaemBcDisplay();
  // Defaults go in before the read, so a setting the read leaves alone keeps its default. They are
  // skipped for writing, where they would overwrite the values to be saved.
  if (mode != 1) setDisplayDefaults(display);
  if (mode != 2) {
    stBeginSection(kSection);
    exchangeDisplay(display, mode);
  }
  // Called in all three modes, so the options also get their turn when only defaults are wanted.
  aemGetGlobal().Exchange(mode);
}
