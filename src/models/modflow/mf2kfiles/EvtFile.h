#pragma once
// The MODFLOW-2000 evapotranspiration file (".evt"): per stress period the surface, rate,
// extinction-depth and layer arrays, the rates of parameterised periods going to the ZONE and MULT
// files under the ET parameters prepared by EMfSimulation::BuildEtParams.
#include <string>

class EMfSimulation;
struct mfparameterarrays;

// Writes baseName + ".evt"; false, without a message, when it cannot be made or the simulation has
// no ET record.
bool mfExportEVT(const EMfSimulation& simulation, const std::string& baseName, mfparameterarrays* zoneMult);
