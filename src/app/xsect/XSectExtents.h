#pragma once
// The cross sections' part of the data extents: the points of each shown section's panels.
void xsRegisterXSectionExtents();
