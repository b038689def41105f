#include "models/modaem/AemSettings.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "map/display/MapDisplaySettings.h"
#include "models/modaem/AemGlobal.h"

namespace {

constexpr const char* kSection = "MODAEM";
constexpr std::uint32_t kBlack = 0, kRed = 255;
using Ae = MapModaemBcDisplay;
enum { kContours, kMapElevations, kValues, kBackgroundMesh };
enum { kMeshDensity, kArrowLength };
enum { kMaxTrackingTime, kArrowInterval };

void setDisplayDefaults(MapModaemBcDisplay& d) {
  d.lines[Ae::kMapLines].SetAll(0, kBlack, 1, 0);
  d.lines[Ae::kMapLines + 1].SetAll(0, kBlack, 1, 0);
  d.symbols[Ae::kMapSymbols].SetAll(0, kRed, 6, 2);
  d.symbols[Ae::kMapSymbols + 1].SetAll(0, kRed, 6, 9);
  for (unsigned char& flag : d.elementFlags) flag = 0;
  d.elementCounts[kMeshDensity] = 100;
  d.elementCounts[kArrowLength] = 10;
  d.elementSizes[kMaxTrackingTime] = 1000.0;
  d.elementSizes[kArrowInterval] = 500.0;
}

void exchangeDisplay(MapModaemBcDisplay& d, int mode) {
  const unsigned char write = mode == 1 ? 1 : 0;
  d.lines[Ae::kMapLines].Exchange(kSection, "Pathline", mode);
  d.lines[Ae::kMapLines + 1].Exchange(kSection, "Arrow", mode);
  d.symbols[Ae::kMapSymbols].Exchange(kSection, "Dry well", mode);
  // The leading blank belongs to the name: the keys are formed from it as it stands.
  d.symbols[Ae::kMapSymbols + 1].Exchange(kSection, " Display Ref. Pt.", mode);
  stExchangeChar(kSection, "Display contours", &d.elementFlags[kContours], write, 0);
  stExchangeChar(kSection, "Map elevations", &d.elementFlags[kMapElevations], write, 0);
  stExchangeChar(kSection, "Display values", &d.elementFlags[kValues], write, 0);
  stExchangeChar(kSection, "Display background mesh", &d.elementFlags[kBackgroundMesh], write, 0);
  stExchangeInt(kSection, "Background mesh density", &d.elementCounts[kMeshDensity], write, 0);
  stExchangeDouble(kSection, "Max tracking time", &d.elementSizes[kMaxTrackingTime], write, 0);
  stExchangeDouble(kSection, "Arrow interval", &d.elementSizes[kArrowInterval], write, 0);
  stExchangeInt(kSection, "Arrow length", &d.elementCounts[kArrowLength], write, 0);
}

}  // namespace

void aemExchangeSettings(int mode) {
  if (mode < 0 || mode > 2) return;
  MapModaemBcDisplay& display = feMapModaemBcDisplay();
  if (mode != 1) setDisplayDefaults(display);
  if (mode != 2) {
    stBeginSection(kSection);
    exchangeDisplay(display, mode);
  }
  aemGetGlobal().Exchange(mode);
}
