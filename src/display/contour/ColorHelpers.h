#pragma once
// Small colour and range helpers of the contouring and display code: the contour colour ramp, the
// nearest standard colour, a round-robin supply of pastel default colours and a value's place in a
// range.
#include "wingui/draw/Colors.h"

// Hands the drawing layer the colour ramp of the kind (0: the kind of the ramp settings); the first
// argument is not used.
void cnSetContourColorRamp(int unused, int kind);
// Euclidean distance of the red, green and blue bytes.
double cnColorDistance(const drColor& a, const drColor& b);
// The index 0..19 of the nearest standard colour; the lower index wins a tie.
int cnNearestStandardColor(const drColor& color);
// The next of seventeen pastel colours, starting again after the last; new coverages take it.
drColor cnNextDefaultColor();
// The same colour as a Windows colour value (red in the low byte).
uint32_t GetNextDefaultColor();
// Back to the first pastel colour (a new session; tests).
void cnResetDefaultColors();
// (value - lower) / (upper - lower) clamped to 0..1; 0 for an empty range.
double cnRangeFraction(double value, double upper, double lower);
