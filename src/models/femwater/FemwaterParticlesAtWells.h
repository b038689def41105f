#pragma once
// Particles placed on a circle around the FEMWATER wells, into the FEMWATER particle sets: forward
// from injection wells (positive rate), backward from extraction wells (negative rate). A well with
// a curve for its rate counts by the sign of the curve's first y that is not zero; a well without a
// rate never counts.

// The wells of positive and of negative rate.
void fwCountWellsByRate(int& positive, int& negative);
// The radius the first use proposes, from the edges at each well's node; false (radius unchanged)
// with no wells.
bool fwProposeWellParticleRadius(double& radius);
// n particles per chosen well (choice 0 positive, 1 negative rate) at the radius, the first at angle
// 0, each in the element that holds it; points outside the mesh get none. The particles earlier put
// around those wells' nodes go first.
void fwiGenerateParticlesAtWells(int n, int choice, double radius);
