#pragma once
// The MODFLOW-2000 HUF2 file (".huf"): layer types and wetting, the hydrogeologic units' surfaces,
// the user's HUF parameters, and one "M" parameter per material and property kind for what they
// leave, clustered over the units of that material. Wetting applies to the convertible layers.
#include <string>

class EMfSimulation;
struct mfhufrec;
struct mfparameterarrays;

// Writes baseName + ".huf" from the simulation's HUF data; false without HUF data. zoneMult receives
// the multiplier arrays of pilot-point parameters (may be null without parameters).
bool mfExportHUF(const EMfSimulation& simulation, const std::string& baseName, mfparameterarrays* zoneMult);
// Writes the file; false after "Error opening file: " with its name when it cannot be made, and
// when a parameter's pilot points fail.
bool mfiExportHUF(const EMfSimulation& simulation, const mfhufrec& huf, const std::string& fileName,
                  mfparameterarrays* zoneMult);
