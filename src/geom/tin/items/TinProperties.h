#pragma once
// The TIN's Properties sheet: name, material and horizon id to edit; counts, extents, area and centre
// to read.
#include <vector>

#include "core/properties/PropertyItem.h"

struct tinrec;

// The rows in the sheet's order.
std::vector<PropertyItem> tnGetTinPropertyRows(const tinrec& tin);
// Takes edited rows back into the TIN (name, material when the present one is in the material list,
// horizon id) and marks the project modified.
void tnApplyTinPropertyRows(tinrec& tin, const std::vector<PropertyItem>& rows);
// Shows the sheet; true on OK.
bool tnEditTinProperties(tinrec* tin);
// A TIN just made by a command, or with a null pointer the first TIN of the TIN selection, shown in
// its sheet: OK keeps it (false), Cancel deletes it and nulls the pointer (true). False when there
// is no TIN to show.
bool tnEditNewTin(tinrec** tin);
