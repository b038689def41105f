#pragma once
// Drawing the features of map coverages: arcs in the line of their boundary condition, points and
// nodes in their symbols with the well screens of wells.
class coveragerec;
struct fpointrec;
struct farcrec;

void dpDrawFeatureArc(const farcrec* arc);
// The walks stop at Escape and set the stopped flag.
void dpDrawCoverageArcs(const coveragerec* coverage, bool& stopped);
void dpDrawFeaturePoint(const coveragerec* coverage, const fpointrec* point);
void dpDrawCoveragePoints(const coveragerec* coverage, bool& stopped);
void dpDrawCoveragePointsPlain(const coveragerec* coverage, bool& stopped);
// True when the point's screen was drawn: always for FEMWATER and WASH123D wells, for MODFLOW ones
// when "Use screen" is set.
bool dpDrawWellScreen(const coveragerec* coverage, const fpointrec* point);
// The arcs and points of the visible coverages join the scene.
void feInstallCoverageDrawing();
