#pragma once
// The boreholes' part of the data extents: every contact of each shown borehole, widened by half the
// drawn borehole's width in x and y, the sample-data points and, outside plan view, the area of a
// shown sample-data plot; and each shown borehole cross section by the tops and bottoms of its two
// boreholes.
void bhRegisterBoreholeExtents();
