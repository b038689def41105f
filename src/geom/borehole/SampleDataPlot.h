#pragma once
// The small plot of the active sample dataset beside a borehole, drawn in pixels on every display
// pass: sample value across, elevation down the hole, its data area hanging from the first sample's
// screen point down to the last one's and as wide as the plot scale at the hole's vertical scale.

struct boreholerec;

// Draws the plot of one borehole with the sample plot options; nothing in plan view, without an
// active sample dataset, with fewer than two sample points, or when the first and last samples lie
// at one elevation (the hole has no vertical scale then).
void bhiDrawSampleDataPlot(boreholerec* borehole);
