#pragma once
// Recording the normalised weight every scatter point receives at every target of a run (pilot
// points turn them into multiplier arrays).
#include <vector>

void inBeginWeightRecording(int pointCount, int targetCount);
// map[vertexId - 1] is the vertex's scatter point index (the run leaves inactive points out); empty: none.
void inSetWeightPointMap(std::vector<int> map);
void inSetCurrentTarget(int index);
// Called by the interpolators; nothing while no recording runs.
void inRecordWeight(int vertexId, double weight);
// Every target's weight of one scatter point (1-based); false when none is recorded or n is out of range.
bool inGetRecordedWeights(int pointNumber, std::vector<double>& values);
// The same weights into per-layer arrays: target i's weight goes to layers[layer - 1][cell - 1] of
// entry i of gePilotPointCellList. False as inGetRecordedWeights; std::out_of_range when an entry is
// missing or lies outside the arrays.
bool inCopyRecordedWeightsToCells(int pointNumber, std::vector<std::vector<double>>& layers);
// The kept weights of one scatter point (id from 1) into a layer array [row][column]: target i goes to
// the row and column of its cell in entry i of gePilotPointCellList (a layer's targets overwrite those
// of the layers before it). Cells outside the array are left out. False when no weights are kept for
// the point or a target has no entry.
bool inGetPointWeights(int pointId, std::vector<std::vector<double>>& layer);
// Ends a recording and frees the weights it kept.
void inEndWeightRecording();
// The same, and the cell list of the pilot points emptied.
void inFreePointWeights();
bool inRecordingWeights();
