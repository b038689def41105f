#pragma once
// The multiplier arrays of pilot points: the interpolation weights of each point over the grid's
// rows and columns, from one interpolation of the parameter's pilot-point set to the 3D grid.
#include <string>

class EMf2kParam;
struct mfparameterarrays;

// Interpolates the parameter's pilot-point set to the 3D grid's cells with its options, keeping the
// weights of every point until inFreePointWeights. False when no weights were kept.
bool mfInterpolatePilotPointWeights(const EMf2kParam& param);
// The point's weights (id from 1) as a layer array of the grid's rows and columns (0 where no cell
// weighs), written into the MULT file under the name with every value unchanged. False, writing
// nothing, when no weights are kept for the point.
bool mfWritePilotPointMultiplierArray(mfparameterarrays& arrays, const std::string& name, int pointId);
