/*
 * Keeps one weight per point and target in a table shared by the whole file, from
 * inBeginWeightRecording until inEndWeightRecording. A run sets the current target and then
 * records; a second weight for the same point and target replaces the first. Readers count points
 * from 1, the table from 0.
 */
#include "geom/scatter/interp/WeightRecording.h"

#include <algorithm>

#include "data/PilotPointCells.h"

namespace {

struct Recording {
  bool active = false;
  int pointCount = 0;
  int targetCount = 0;
  int current = 0;
  std::vector<std::vector<double>> stored;  // per point, every target
  std::vector<int> map;
} recording;

}  // namespace

void inBeginWeightRecording(int pointCount, int targetCount) {
  // This also clears the map and the current target, so both have to be set after the recording
  // has begun.
  inEndWeightRecording();
  recording.active = true;
  recording.pointCount = std::max(pointCount, 0);
  recording.targetCount = std::max(targetCount, 0);
  recording.stored.assign(recording.pointCount, std::vector<double>(recording.targetCount, 0.0));
}

void inSetWeightPointMap(std::vector<int> map) { recording.map = std::move(map); }

void inSetCurrentTarget(int index) { recording.current = index; }

void inRecordWeight(int vertexId, double weight) {
  if (!recording.active || recording.pointCount == 0 || recording.targetCount == 0) return;
  // Without a map the vertex ids are the points' numbers (every point took part).
  int slot = vertexId - 1;
  // The map holds indexes from 0. With map {0, 2}, vertex 2 records into slot 2, which
  // inGetRecordedWeights returns as point 3.
  if (!recording.map.empty())
    slot = vertexId >= 1 && vertexId <= static_cast<int>(recording.map.size()) ? recording.map[vertexId - 1] : 0;
  if (slot < 0 || slot > recording.pointCount - 1) slot = 0;
  int target = recording.current;
  if (target < 0 || target >= recording.targetCount) target = 0;
  recording.stored[slot][target] = weight;
}

bool inGetRecordedWeights(int pointNumber, std::vector<double>& values) {
  if (!recording.active || pointNumber < 1 || pointNumber > recording.pointCount) return false;
  values = recording.stored[pointNumber - 1];
  return true;
}

bool inCopyRecordedWeightsToCells(int pointNumber, std::vector<std::vector<double>>& layers) {
  std::vector<double> weights;
  if (!inGetRecordedWeights(pointNumber, weights)) return false;
  const std::vector<PilotPointCell>& cells = gePilotPointCellList();
  // Entries are checked as they are reached, so when at() throws, the targets before it have
  // already been written.
  for (size_t i = 0; i < weights.size(); ++i) {
    const PilotPointCell& at = cells.at(i);
    layers.at(at.layer - 1).at(at.cell - 1) = weights[i];
  }
  return true;
}

bool inGetPointWeights(int pointId, std::vector<std::vector<double>>& layer) {
  std::vector<double> weights;
  if (!inGetRecordedWeights(pointId, weights)) return false;
  const std::vector<PilotPointCell>& cells = gePilotPointCellList();
  if (cells.size() < weights.size()) return false;
  const long long columns = layer.empty() ? 0 : static_cast<long long>(layer.front().size());
  // An array without columns has nowhere to put a weight, and returning here also avoids a
  // division by zero below.
  if (columns == 0) return true;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (cells[i].cell < 1) continue;
    // Cells count from 1 along the rows: with 10 columns, cell 23 gives 22 / 10 = row 2 and 22 %
    // 10 = column 2.
    const long long row = (cells[i].cell - 1) / columns, column = (cells[i].cell - 1) % columns;
    if (row < static_cast<long long>(layer.size()) && column < static_cast<long long>(layer[row].size()))
      layer[row][column] = weights[i];
  }
  return true;
}

void inEndWeightRecording() { recording = Recording{}; }

void inFreePointWeights() {
  inEndWeightRecording();
  gePilotPointCellList().clear();
}

bool inRecordingWeights() { return recording.active; }
