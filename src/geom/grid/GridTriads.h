#pragma once
// The orientation triads of the grids: from the grid's origin, one arrow per index direction along
// the world direction in which that index grows, labelled "I", "J" (and "K"). Each arrow is as long
// on screen as the display options' axis length in pixels, whatever the view scale.
struct gridrec;

// The 2D grid's IJ triad, lines in "IJ Orientation", labels in "IJ Text".
void gdDraw2DGridTriad();
// The 3D grid's IJK triad, lines in "IJK Orientation", labels in "IJK Font".
void gdDraw3DGridTriad();
