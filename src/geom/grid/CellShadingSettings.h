#pragma once
// The cell shading options in the settings store, section "Cell Shading Options": the data source,
// the legend switch and text, and the ranges with their colours.

// Mode 0 sets the defaults and then reads (a stored number of ranges outside 1..20 becomes 1, and
// the categories of an earlier automatic computation are forgotten), 1 writes, 2 only sets the
// defaults.
void gdExchangeCellShadingOptions(int mode);
