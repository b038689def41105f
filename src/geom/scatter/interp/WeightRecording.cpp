#include "geom/scatter/interp/WeightRecording.h"

#include <algorithm>

namespace {

constexpr int kChunk = 2000;

struct Recording {
  bool active = false;
  int pointCount = 0;
  int targetCount = 0;
  int current = 0;
  bool chunkWritten = false;
  std::vector<std::vector<double>> stored;   // per point, every target
  std::vector<std::vector<double>> buffers;  // per point, the current chunk
  std::vector<int> map;
} recording;

// Stores the chunk that ends at target c (a multiple of the chunk size).
void writeChunk(int c) {
  const int first = c - kChunk;
  for (int p = 0; p < recording.pointCount; ++p)
    std::copy(recording.buffers[p].begin(), recording.buffers[p].end(), recording.stored[p].begin() + first);
}

}  // namespace

void inBeginWeightRecording(int pointCount, int targetCount) {
  inEndWeightRecording();
  recording.active = true;
  recording.pointCount = std::max(pointCount, 0);
  recording.targetCount = std::max(targetCount, 0);
  recording.current = 0;
  recording.chunkWritten = false;
  recording.buffers.assign(recording.pointCount, std::vector<double>(kChunk, 0.0));
  // Room for whole chunks, so the last partial chunk can be stored like the others.
  const int rounded = (recording.targetCount / kChunk + 1) * kChunk;
  recording.stored.assign(recording.pointCount, std::vector<double>(rounded, 0.0));
}

void inSetWeightPointMap(std::vector<int> map) { recording.map = std::move(map); }

void inSetCurrentTarget(int index) { recording.current = index; }

void inRecordWeight(int vertexId, double weight) {
  if (!recording.active || recording.pointCount == 0) return;
  // Without a map the vertex ids are the points' numbers (every point took part).
  int slot = vertexId - 1;
  if (!recording.map.empty())
    slot = vertexId >= 1 && vertexId <= static_cast<int>(recording.map.size()) ? recording.map[vertexId - 1] : 0;
  if (slot < 0 || slot > recording.pointCount - 1) slot = 0;
  int c = recording.current;
  if (c < 0 || c > recording.targetCount) c = 0;
  if (c % kChunk != 0) {
    recording.chunkWritten = false;
  } else if (c != 0 && !recording.chunkWritten) {
    writeChunk(c);
    recording.chunkWritten = true;
  }
  recording.buffers[slot][c % kChunk] = weight;
}

bool inGetRecordedWeights(int pointNumber, std::vector<double>& values) {
  if (!recording.active || pointNumber < 1 || pointNumber > recording.pointCount) return false;
  const std::vector<double>& stored = recording.stored[pointNumber - 1];
  values.assign(stored.begin(), stored.begin() + recording.targetCount);
  // The chunk in progress is still in the buffer.
  const int c = std::clamp(recording.current, 0, std::max(recording.targetCount - 1, 0));
  const int start = c / kChunk * kChunk;
  const std::vector<double>& buffer = recording.buffers[pointNumber - 1];
  for (int i = 0; i <= c % kChunk && start + i < recording.targetCount; ++i) values[start + i] = buffer[i];
  return true;
}

void inEndWeightRecording() { recording = Recording{}; }

bool inRecordingWeights() { return recording.active; }
