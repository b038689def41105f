#pragma once
// The coverages' part of the data extents: the feature points of each shown coverage, and the bottom
// of the screen of each well that places its screen, which reaches below the point.
class maExtentsScan;

void fcAddCoverageExtents(maExtentsScan& scan);
