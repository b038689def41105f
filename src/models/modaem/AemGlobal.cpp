/*
 * Holds the program's one record of MODAEM options, turns its flow settings into plan components
 * and carries it through the settings exchange. Callers share the record through aemGetGlobal(),
 * so a change made by one is seen by the next. The model offset, size and debug switch are
 * separate globals that a reset or an exchange leaves alone.
 */
#include "models/modaem/AemGlobal.h"

#include <strings.h>

#include <cmath>

#include "core/settings/SettingsExchange.h"

namespace {

constexpr const char* kSection = "MODAEM";
constexpr double kDegreesToRadians = 0.017453292519943295;

EAemGlobal global;

}  // namespace

Point3d aemModelOffset;
double aemModelSize = 1.0;
bool aemDebugMode = false;

EAemGlobal& aemGetGlobal() { return global; }

Point3d EAemGlobal::GetFlowComponents() const {
  if (flowAsComponents == 1) return {flowX, flowY, 0.0};
  // The azimuth turns from +y towards +x, hence sine for x and cosine for y: magnitude 2 at 90
  // degrees gives (2, 0) up to rounding.
  const double a = flowAzimuth * kDegreesToRadians;
  return {flowMagnitude * std::sin(a), flowMagnitude * std::cos(a), 0.0};
}

void EAemGlobal::Exchange(int mode) {
  // Mode 1 must not reset, or it would write the defaults instead of the current options.
  if (mode == 0 || mode == 2) SetDefaults();
  if (mode != 0 && mode != 1) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  // The flag is exchanged as an unsigned char, so the bool goes through a copy that is put back at
  // the end.
  unsigned char useRef = useRefPointAndFlow ? 1 : 0;
  stExchangeDouble(kSection, "Background base", &baseElevation, write, 0);
  stExchangeDouble(kSection, "Background thick", &thickness, write, 0);
  stExchangeDouble(kSection, "Background HK", &hydCond, write, 0);
  stExchangeDouble(kSection, "Background porosity", &porosity, write, 0);
  stExchangeChar(kSection, "Background flow", &useRef, write, 0);
  stExchangeInt(kSection, "Background flow opt", &flowAsComponents, write, 0);
  stExchangeDouble(kSection, "Background flow mag", &flowMagnitude, write, 0);
  stExchangeDouble(kSection, "Background flow dir", &flowAzimuth, write, 0);
  stExchangeDouble(kSection, "Background flow xcomp", &flowX, write, 0);
  stExchangeDouble(kSection, "Background flow ycomp", &flowY, write, 0);
  stExchangeDouble(kSection, "Reference point x", &refX, write, 0);
  stExchangeDouble(kSection, "Reference point y", &refY, write, 0);
  stExchangeDouble(kSection, "Reference point head", &refHead, write, 0);
  stExchangeInt(kSection, "Number iterations", &numIterations, write, 0);
  useRefPointAndFlow = useRef != 0;
}

double aemBackgroundPropertyOf(const EAemGlobal& options, const char* name) {
  if (strcasecmp(name, "base") == 0) return options.baseElevation;
  if (strcasecmp(name, "thickness") == 0) return options.thickness;
  if (strcasecmp(name, "hk") == 0) return options.hydCond;
  if (strcasecmp(name, "porosity") == 0) return options.porosity;
  return 0.0;
}
