#pragma once
// The background aquifer of the MODAEM interface, which initial values of new MODAEM polygons take:
// "base", "thickness", "hk", "porosity" (any case). The interface installs where the values come
// from; 0.0 without it, and for any other name.
#include <functional>
#include <string>

using aemBackgroundSource = std::function<double(const std::string& name)>;
// An empty source removes it.
void aemSetBackgroundSource(aemBackgroundSource source);
double aemGetBackgroundProperty(const std::string& name);
