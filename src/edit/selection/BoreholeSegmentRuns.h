#pragma once
// Runs of borehole segments: the consecutive segments of one borehole, above and below a segment,
// that show the same material. The meshing between boreholes works on one run per borehole.

// 1 plus one for every consecutive pair of selected segments that lie in different runs; 0 when
// no segment is selected.
int seCountBhRegionGroups();
// From the first selected segment, the n-th run of its material on its own borehole (counted from
// the top), selects the n-th run of that material on every other borehole. A borehole without one:
// unless quiet, warns "There must be a similar borehole region on every borehole in order to mesh."
// and answers false; quiet, the borehole is passed over.
bool seAutoSelectBhRegions(bool quiet);
