#pragma once
// The boreholes' part of the data extents: every contact of each shown borehole, widened by half the
// drawn borehole's width in x and y, and the sample-data points.
void bhRegisterBoreholeExtents();
