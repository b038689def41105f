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
void inEndWeightRecording();
bool inRecordingWeights();
