#pragma once
// The boreholes' part of the data extents: every contact of each shown borehole, widened by half the
// drawn borehole's width in x and y, and the sample-data points; and each shown borehole cross section
// by the top and bottom points of its two boreholes.
void bhRegisterBoreholeExtents();
