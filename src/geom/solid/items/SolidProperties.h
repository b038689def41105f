#pragma once
// The Properties sheet of a solid: name, material and the layering attributes that the conversion to
// MODFLOW uses, then the read-only measures when the triangles can be had.
#include <vector>

#include "core/properties/PropertyItem.h"

struct solidrec;

std::vector<PropertyItem> soGetSolidPropertyRows(solidrec& solid);
// False, after the warning, when the end layer lies below the begin layer; nothing is changed then.
bool soCheckSolidPropertyRows(const std::vector<PropertyItem>& rows);
// Stores what changed, marks the project modified and the solid's lists stale.
void soApplySolidPropertyRows(solidrec& solid, const std::vector<PropertyItem>& rows);
// Runs the sheet until it is cancelled or its layers are valid (an invalid range shows the sheet
// again with the values entered). True.
bool soEditSolidProperties(solidrec* solid);
