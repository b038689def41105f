#pragma once
// The built-in stroke font as a stream of numbers in the font data format (see VectorFont.h).
#include <vector>

const std::vector<double>& ftBuiltInFont();
