#pragma once
// The global MODAEM aquifer properties by name ("base", "thickness", "hk", "porosity", any case);
// 0.0 until the MODAEM interface sets them, and for any other name.
#include <string>

double aemGetAquiferValue(const std::string& name);
// Ignored for a name outside the four.
void aemSetAquiferValue(const std::string& name, double value);
