#pragma once
// The one directional light and ambient level that light every OpenGL window of the layer.

struct drLighting {
  int lighting = 1;     // OpenGL lighting on; the display lists apply the state only while set
  int lightSource = 1;  // the directional light adds diffuse light
  int smooth = 0;       // smooth shading with per-vertex normals, else flat with one per facet
  int fourth = 0;       // kept and handed back, unused by the set-up
  double ambient = 0.25;
  float lightX = 0.5f;  // light position on the preview, fractions of its width and height, y from the top
  float lightY = 0.5f;
};

// Stores the state and applies it to the current OpenGL window; without one nothing is stored.
// Returns 0. A call from another thread runs on the UI thread.
int drSetLighting(int lighting, int lightSource, int smooth, int fourth, double ambient, float lightX,
                  float lightY);
int drSetLightingAt(int lighting, int lightSource, int smooth, int fourth, double ambient, const double xy[2]);
void drGetLighting(int* lighting, int* lightSource, int* smooth, int* fourth, double* ambient, float* lightX,
                   float* lightY);
const drLighting& drGetLightingState();
// Applies a stored state (the display-list replay does this before drawing).
int drApplyLighting(const drLighting& state);
// Diffuse level of the light: 0.9 x (1 - ambient) with the light source on, else 0.
double drDiffuseLevel(const drLighting& state);
void drResetLighting();

// Two-sided light model and colour material in the current context; with reset, the light is
// switched off with ambient 0. A call from another thread runs on the UI thread.
void drSetLightModel(unsigned char reset);
