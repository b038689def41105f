#pragma once
// The rows of "Grid Frame Properties": origin, dimensions (at least 1) and rotation angle (-360 to
// 360 degrees), and their way back into the frame.
#include <vector>

#include "core/properties/PropertyItem.h"

struct gridframerec;

std::vector<PropertyItem> gdGridFramePropertyItems(const gridframerec& frame);
// The seven values in the order origin x, y, z, dimension x, y, z, rotation angle.
void gdApplyGridFrameProperties(const std::vector<PropertyItem>& items, gridframerec& frame);
// "Fit to active coverage": the suggested grid box of the active coverage, unrotated.
void gdFitGridFrameToActiveCoverage(gridframerec& frame);
