/*
 * Moves the view, triad, background and lighting settings between the settings store and the
 * drawing layer. The lighting and triad routines share one pattern: take the layer's state (mode
 * 1) or the defaults, exchange them with the store unless the mode is 2, then apply them unless
 * the mode is 1. The view is reset in place instead, and then read in one of two formats depending
 * on the settings version. The install routine registers these routines by category, so the
 * general display exchange can reach them.
 */
#include "app/shell/DisplaySettings.h"

#include "base/names/NameTables.h"
#include "core/drawing/DispAtt.h"
#include "core/prefs/IniVersion.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewSettings.h"
#include "display/DisplaySettingsExchange.h"
#include "display/ImageSettings.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Lighting.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kDisplaySettingsMainGraphicsWindow = 0;
constexpr int kDefaultBackgroundColor = 18;
constexpr int kDefaultTriadLength = 50;

// The settings' defaults over the layer's state: the lighting switch and the fourth value stay.
drLighting defaultLighting() {
  // Starting from the layer's state carries over the members that have no default below.
  drLighting s = drGetLightingState();
  s.lightSource = 0;
  s.smooth = 1;
  s.ambient = 0.3;
  s.lightX = 0.7f;
  s.lightY = 0.1f;
  return s;
}

// The key strings are the stored format: a renamed key would no longer find values written
// earlier.
void exchangeLightingKeys(const char* section, drLighting& s, unsigned char write) {
  stExchangeInt(section, "Use light source", &s.lightSource, write, 0);
  stExchangeInt(section, "Smooth", &s.smooth, write, 0);
  stExchangeDouble(section, "Ambient light", &s.ambient, write, 0);
  stExchangeFloat(section, "Light position x", &s.lightX, write, 0);
  stExchangeFloat(section, "Light position y", &s.lightY, write, 0);
}

ColorRGB standardColor(int number) {
  drColor color;
  drGetStandardColor(number, &color);
  return {color.red, color.green, color.blue};
}

ColorRGB currentBackground() {
  drColor color;
  drGetBackgroundColor(&color);
  return {color.red, color.green, color.blue};
}

void applyBackground(const ColorRGB& rgb) {
  // Zeroed first, so members other than the three colour parts hold no stray values.
  drColor color{};
  color.red = rgb.red;
  color.green = rgb.green;
  color.blue = rgb.blue;
  // The main graphics window keeps it as its own, also while another window is current.
  drSetBackgroundColor(color, kDisplaySettingsMainGraphicsWindow, -1);
}

EDispAtt currentTriadAttribute() {
  const drAxisTriad triad = drGetAxisTriad();
  EDispAtt att;
  att.SetOn(triad.shown);
  att.SetColor(triad.color);
  return att;
}

EDispAtt defaultTriadAttribute() {
  EDispAtt att;
  att.SetOn(1);
  drColor color{};
  color.red = gInitialTriadColor.red;
  color.green = gInitialTriadColor.green;
  color.blue = gInitialTriadColor.blue;
  att.SetColor(color);
  return att;
}

}  // namespace

// The two flags let background and lighting share a section yet be exchanged apart.
// ExchangeLighting(0, false, true) starts from standard colour 18, reads "Background Color" over
// it and applies it, while the lighting stays untouched.
void ExchangeLighting(int mode, bool withLighting, bool withBackground) {
  constexpr const char* kSection = "Lighting/Shading";
  // A read starts from defaults too, not from the current state, so settings of the previous
  // project do not linger.
  drLighting lighting = mode == 1 ? drGetLightingState() : defaultLighting();
  ColorRGB background = mode == 1 ? currentBackground() : standardColor(kDefaultBackgroundColor);
  if (mode != 2) {
    const unsigned char write = mode == 1 ? 1 : 0;
    stBeginSection(kSection);
    if (withBackground) stExchangeColor(kSection, "Background Color", &background, write, 0);
    if (withLighting) exchangeLightingKeys(kSection, lighting, write);
  }
  // Writing changes nothing on the screen, so it neither applies values nor asks for a redraw.
  if (mode == 1) return;
  if (withBackground) applyBackground(background);
  if (withLighting) drApplyLighting(lighting);
  drRequestRedraw(kDisplaySettingsMainGraphicsWindow);
}

void ExchangeTriadSettings(int mode) {
  constexpr const char* kSection = "Triad Options";
  EDispAtt att = mode == 1 ? currentTriadAttribute() : defaultTriadAttribute();
  // One length stands for both sides of the triad: width is read here, and the value is set as
  // width and height below.
  int length = mode == 1 ? drGetAxisTriad().width : kDefaultTriadLength;
  if (mode != 2) {
    stBeginSection(kSection);
    // Exchange takes the mode itself, which can only be 0 or 1 here; stExchangeInt takes a write
    // flag.
    att.Exchange(kSection, "Triad", mode);
    stExchangeInt(kSection, "Triad length", &length, mode == 1 ? 1 : 0, 0);
  }
  if (mode == 1) return;
  // The position is not among the stored keys, so the layer's current x and y are passed back
  // unchanged.
  const drAxisTriad triad = drGetAxisTriad();
  drSetAxisTriad(att.IsOn(), triad.x, triad.y, length, length, att.GetColorRef());
}

void ReadViewingSettings(int mode) {
  if (mode == 1) {
    maExchangeViewSettings(1);
    return;
  }
  // Reset comes before any read, so mode 2 can stop here and mode 0 reads over a fresh view.
  maResetView();
  maSetZMagnification(1.0);
  if (mode == 2) return;
  if (GetIniVersion() >= INI_VERSION_VIEW_EXCHANGE) {
    maExchangeViewSettings(0);
    const viewrec& v = maGetView();
    // The angles just read for the current view are also set through maSetViewAngles.
    maSetViewAngles(v.bearing[kCurrentView], v.dip[kCurrentView]);
    return;
  }
  // Older tables: the oblique angles, the z magnification and the world box.
  constexpr const char* kSection = "Viewing";
  // Starting values for the older keys: plan angles, no magnification and a box of 150 by 110 by
  // 1.
  double theta = 0, alpha = 90, k = 1;
  double minX = -25, maxX = 125, minY = -5, maxY = 105, minZ = 0, maxZ = 1;
  const struct {
    const char* key;
    double* value;
  } keys[] = {{"Oblique View Theta", &theta}, {"Oblique View Alpha", &alpha}, {"Z Magnification Factor", &k},
              {"X World Minimum", &minX},     {"X World Maximum", &maxX},     {"Y World Minimum", &minY},
              {"Y World Maximum", &maxY},     {"Z World Minimum", &minZ},     {"Z World Maximum", &maxZ}};
  for (const auto& key : keys) stExchangeDouble(kSection, key.key, key.value, 0, 0);
  // Zero, negative and tiny factors become 1; a factor of 0.5 is kept.
  if (k < 0.001) k = 1;
  maSetZMagnification(k);
  maSetViewAngles(theta, alpha);
  maSetViewBounds(1, 1, minX, minY, minZ, maxX, maxY, maxZ, 0);
}

void ExchangeDisplaySettings(int mode) {
  // The editing tools' rubber bands take their look afresh with the defaults.
  if (mode == 2) dpInitEditLineAtt();
  dpExchangeDisplaySettings(mode, nullptr);
  dpExchangeImageSettings(mode);
}

void shInstallDisplaySettingsExchanges() {
  dpSetDisplaySettingsExchange(DisplayCategory::View, ReadViewingSettings);
  dpSetDisplaySettingsExchange(DisplayCategory::Triad, ExchangeTriadSettings);
  // Background and Lighting pass opposite flags, so together they cover the section without
  // exchanging a key twice.
  dpSetDisplaySettingsExchange(DisplayCategory::Background, [](int mode) { ExchangeLighting(mode, false, true); });
  dpSetDisplaySettingsExchange(DisplayCategory::Lighting, [](int mode) { ExchangeLighting(mode, true, false); });
}
