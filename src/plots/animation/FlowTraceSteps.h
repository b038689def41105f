#pragma once
// The steps of the flow trace shared by its files: the velocity at a trail position, one advection
// step, seeding and tracing the trails, drawing them into the intensity image and reducing that image.
#include <vector>

#include "core/geometry/FlowParticle.h"

struct trilistrec;

// The module state the steps read: the options and the step limits.
struct FlowTraceState {
  double particleDensity = 2.0;
  double decayRate = 0.5;
  double maxDMagnitude = 1.0;
  double velocityScale = 0.906308;
  int numFrames = 3;
  int frame = 0;
  bool generated = false;
  // Nested advection continues from a saved position past this depth, so no step recurses unbounded.
  int depth = 0;
  bool resume = false;
  flowparticlerec savedParticle;
  double savedTime = 0.0;
  std::vector<unsigned char> intensity;  // 2 x 2 supersampled, row-major, top row first
  int imageWidth = 0, imageHeight = 0;
};
FlowTraceState& fliState();

// The list's per-point vector at the position, in the triangle's plane, times the velocity scale; zero
// without a triangle or without vectors.
Point3d fliGetParticleVelocity(const trilistrec& list, const flowparticlerec& particle);
// Moves the particle by the signed time (replaced by the time covered) into destination: 1 within a
// triangle, 2 stopped at an edge without neighbour, 0 or less on an edge with a neighbour, -1 when the
// nesting limit was reached (the state then holds where to resume).
int fliAdvectParticle(const trilistrec& list, const flowparticlerec& source, double& time,
                      flowparticlerec& destination);
// One step with the nesting limit's restarts; the result as fliAdvectParticle's.
int fliStepParticle(const trilistrec& list, const flowparticlerec& source, double& time,
                    flowparticlerec& destination);
// Seeds trunc(triangles x density) particles and traces their trail rings onto the list; false (out of
// memory reported) when the rings cannot be held, the list then keeping none.
bool fliInitParticles(trilistrec& list);
// Every trail of the list at the current frame's phase into the intensity image.
void fliDrawTrails(const trilistrec& list, double width, double height);
// The intensity image halved into the gray frame image, its rows reversed.
void fliDownsampleImage(int width, int height, std::vector<unsigned char>& rgb);
