#pragma once
// The display settings groups that the settings loader exchanges for the program: the view, the
// orientation triad, and the background colour with the lighting. Every routine takes the loader's
// mode: 0 read (defaults first, then the stored values over them), 1 write, 2 defaults only.

// "Lighting/Shading": background colour (standard colour 18, grey), light source, smoothing,
// ambient level and light position. Reading or resetting applies them to the drawing layer and
// asks window 0 for a redraw; writing takes the layer's current lighting first.
void ExchangeLighting(int mode, bool withLighting, bool withBackground);
// "Triad Options": shown (on by default), colour and "Triad length" (50 pixels).
void ExchangeTriadSettings(int mode);
// "Viewing": the current view. Tables older than the view exchange give the view by its oblique
// angles, z magnification and world box; those are read and the view fitted to them.
void ReadViewingSettings(int mode);
// Every display group this program has so far (view, triad, lighting, contour options, contour
// label options, the colour ramp, plot axes, drawing grid, GIS symbology and images), in the
// loader's slot for display settings. After a read or reset the drawing layer takes the colour
// ramp of the settings.
void ExchangeDisplaySettings(int mode);
