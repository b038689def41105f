#pragma once
// The value editor's rows of a sample dataset: the sample points of every borehole, borehole by
// borehole, each row with its borehole's name and the point's x, y and z.

// Registers the rows for the boreholes' module kind; every sample value counts and none keeps an
// active bit.
void bhInstallSampleValueTable();
