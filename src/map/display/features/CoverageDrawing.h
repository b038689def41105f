#pragma once
// Drawing the features of map coverages: arcs in the line of their boundary condition, points and
// nodes in their symbols with the well screens of wells, and the calibration targets.
#include "map/targets/TargetSymbol.h"

class coveragerec;
class EAttTable;
struct fpointrec;
struct farcrec;

// The arc's polyline with its vertex markers and, for a "stream" arc, its segment number.
void dpDrawFeatureArc(const farcrec* arc);
// The arc in the background colour.
void dpEraseFeatureArc(const farcrec* arc);
// The arc's "Segment Num." (0 without one) at its start node in the stream id font.
void dpDrawStreamSegmentNumber(const farcrec* arc, const EAttTable& table);
// The arcs that meet at a node, or a vertex's arc, each in its own line: drag feedback.
void dpDrawNodeArcs(const fpointrec* node);
// The walks stop at Escape and set the stopped flag.
void dpDrawCoverageArcs(const coveragerec* coverage, bool& stopped);
void dpDrawFeaturePoint(const coveragerec* coverage, const fpointrec* point);
void dpDrawCoveragePoints(const coveragerec* coverage, bool& stopped);
void dpDrawCoveragePointsPlain(const coveragerec* coverage, bool& stopped);
// True when the point's screen was drawn: always for FEMWATER and WASH123D wells, for MODFLOW ones
// when "Use screen" is set.
bool dpDrawWellScreen(const coveragerec* coverage, const fpointrec* point);
// The targets of the active coverage when its model is "MODFLOW" or "MODAEM"; stops at Escape.
void dpDrawCalibrationTargets(const coveragerec* coverage, bool& stopped, ETargetCanvas& canvas = obWindowCanvas());
// Every shown polygon of the coverage but the universal one, filled in its own fill attribute.
void dpDrawCoverageFilledPolygons(bool& aborted, const coveragerec* coverage);
// The arcs and points of the visible coverages, the active coverage's filled polygons and the
// targets of every visible coverage join the scene.
void feInstallCoverageDrawing();
