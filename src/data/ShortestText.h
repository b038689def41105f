#pragma once
// Locale-free number texts with the fewest digits that read back as the same number.
#include <string>

std::string fnShortestText(double value);
std::string fnShortestText(float value);
