#pragma once
// The flow trace: bright streaks that follow a triangle list's per-point vectors. Particles are seeded
// at random on the triangles, each traced as a ring of trail positions forward and backward through
// the flow, and the trails are drawn as fading curves into a gray image that covers the list's screen
// extent; every point of the list gets texture coordinates into that image. In an animation the trails
// stay and only the phase of the fading moves, so a loop of frames shows the streaks running.
#include <vector>

struct trilistrec;

// The four options as one record, in the order the options dialog edits them.
struct EFlowTraceOpts {
  double particleDensity = 2.0;  // particles seeded per triangle
  double decayRate = 0.5;
  double maxDMagnitude = 1.0;  // largest change of speed accepted within one step
  double velocityScale = 0.906308;

  // toRecord: the current options into the record; otherwise the record becomes the current options.
  void Exchange(bool toRecord);
  void LoadCurrent(bool load) {
    if (load) Exchange(true);
  }
};

// The gray frame image: width x height pixels of red, green and blue bytes, bottom row first, as an
// OpenGL texture takes it.
struct flFrameImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

// Makes the list current, seeds and traces its trails outside an animation (frame 0), fills its
// texture coordinates and draws the trails at the current frame's phase into image. False, with the
// image and the coordinates left as they were, for a list under one pixel on screen or out of memory.
bool flGenFlowData(trilistrec* list, flFrameImage* image);
// Frame 1, 2, ... of an animation, or -999 to end it (the trails are then seeded anew). Ignored until
// flGenFlowData drew since the last call.
void flSetFrame(int frame);
int flGetFrame();

double flGetParticleDensity();
void flSetParticleDensity(double density);
double flGetDecayRate();
void flSetDecayRate(double rate);
double flGetMaxDMagnitude();
void flSetMaxDMagnitude(double magnitude);
double flGetVelocityScale();
void flSetVelocityScale(double scale);
int flGetNumFrames();
void flSetNumFrames(int frames);
// The built-in options (the defaults of the settings section), with no frame under way.
void flResetFlowTraceOptions();
