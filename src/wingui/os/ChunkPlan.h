#pragma once
// Splitting a long run of items into chunks that fit in memory, as the mesh sub-domain writer
// writes its items: EChunkPlan decides the chunks from the memory a run needs; EChunkRange walks a
// plan that keeps only the total and the chunk size.

class EChunkPlan {
 public:
  // The first value, the number of items and the cap of items per chunk (-1 for none).
  void Init(int first, int count, int cap);
  // Plans the chunks for memoryKB of work: one chunk while that fits in half of the available swap,
  // else as many as make each fit, and no chunk above the cap. availableKB < 0 asks the system; an
  // unknown or zero figure plans one chunk.
  void Plan(long long memoryKB, long long availableKB = -1);
  // The items [first, end) of chunk index.
  void Range(int index, int& first, int& end) const;

  int First() const { return m_first; }
  int NumChunks() const { return m_chunks; }
  int ItemsPerChunk() const { return m_perChunk; }

 private:
  int m_first = 0, m_count = 0, m_chunks = 1, m_perChunk = 0, m_cap = -1;
};

class EChunkRange {
 public:
  EChunkRange(int total, int chunkSize) : m_total(total), m_chunkSize(chunkSize) {}
  // The first item of chunk index and its count, fewer for the last chunk.
  void Range(int index, int& first, int& count) const;

 private:
  int m_total, m_chunkSize;
};
