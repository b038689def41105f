#pragma once
// Whether a layer array may be written as one CONSTANT record: every value equal to the first.
#include "models/modflow/mf2kfiles/ArrayLayers.h"

// Within |v - a| <= |a + v| x 2^-52 of the first value a; true for an empty array, nothing read.
bool mfIsUniformRealArray(const mfRealLayer& rows);
// Exactly the first value; true for an empty array.
bool mfIsUniformIntArray(const mfIntLayer& rows);
