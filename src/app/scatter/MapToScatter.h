#pragma once
// Map -> 2D Scatter Points: the chosen coverages read into the scatter conversion's form, each then
// becoming a 2D scatter set.
#include <vector>

#include "app/scatter/CoveragePoints.h"

class coveragerec;

// The coverage's points and nodes, and its point attribute table when it has an attribute set.
CoveragePoints scReadCoveragePoints(const coveragerec* coverage);
// The explorer's selected coverages when it asks (other selected items are passed over); the active
// coverage when it does not ask or nothing is selected.
void scMapTo2DScatterPoints(bool fromTree);
