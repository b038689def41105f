#pragma once
// The map's active feature coverage and its attribute set, as the grid, selection and model
// modules ask for them. The coverages come with the map module; until it is there the map has no
// coverage, so every question answers none.

struct featurecoverage;
struct ECovAtts;

// The active coverage; null when there is none.
featurecoverage* feGetActiveCoverage();
// The coverage's attribute set (the names of its attribute groups, its conceptual model); null when
// it has none.
ECovAtts* fcGetCoverageAtts(const featurecoverage* coverage);
