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
// Every display setting (dpExchangeDisplaySettings with no choice) and the image settings, in the
// loader's slot for display settings.
void ExchangeDisplaySettings(int mode);
// Plugs the view, the triad, the background colour and the lighting into the exchange of all
// display settings.
void shInstallDisplaySettingsExchanges();
