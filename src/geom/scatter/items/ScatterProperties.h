#pragma once
// A scatter set's Properties sheet: the name to edit; the point count, extents and centre to read
// (z rows for 3D sets only).
#include <vector>

#include "core/properties/PropertyItem.h"

struct scatterrec;

// The rows in the sheet's order; the extents of a set without points show 0.
std::vector<PropertyItem> scGetScatterSetPropertyRows(const scatterrec& set);
// A changed name row renames the set and marks the project modified.
void scApplyScatterSetPropertyRows(scatterrec& set, const std::vector<PropertyItem>& rows);
// Shows the sheet; true on OK.
bool scShowScatterSetProperties(scatterrec* set);
