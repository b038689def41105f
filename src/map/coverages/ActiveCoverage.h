#pragma once
// The map's active feature coverage and its attribute set, as the grid, selection and model
// modules ask for them. The attribute sets come with the conceptual models; until they are there a
// coverage has none.
#include "map/features/CoverageList.h"

struct ECovAtts;

// The coverage's attribute set (the names of its attribute groups, its conceptual model); null when
// it has none.
ECovAtts* fcGetCoverageAtts(const coveragerec* coverage);
