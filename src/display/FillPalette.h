#pragma once
// Colour fill in the user's own colours: contours with specified values and colours fill through a
// palette made from those colours, which becomes the current palette of the colour ramp.
class EContourOptions;

// With a fill method, specified values and "Specify Colors" on: replaces the palette named after
// the slot (" Specified contour colors") by one of the colours between consecutive values, makes
// it current and puts the colour ramp on the palette. Otherwise the ramp goes back to the method
// of the colour ramp settings.
void cnUpdateFillPalette(const EContourOptions& options, int slot);
