#include "wingui/os/ChunkPlan.h"

#include <algorithm>

#include "wingui/os/MemoryStatus.h"

void EChunkPlan::Init(int first, int count, int cap) {
  m_first = first;
  m_count = count;
  m_cap = cap;
  m_chunks = 1;
  m_perChunk = count;
}

void EChunkPlan::Plan(long long memoryKB, long long availableKB) {
  if (availableKB < 0) {
    availableKB = 0;  // stays 0 when the system does not tell
    ouGetMemoryStatus(nullptr, nullptr, nullptr, &availableKB);
  }
  const long long half = availableKB / 2;
  m_chunks = half <= 0 || memoryKB <= half ? 1 : static_cast<int>(memoryKB / half + 1);
  m_perChunk = m_chunks == 1 ? m_count : m_count / m_chunks + 1;
  if (m_cap > 0 && m_cap < m_perChunk) {
    m_perChunk = m_cap;
    m_chunks = m_count / m_cap + 1;
  }
}

void EChunkPlan::Range(int index, int& first, int& end) const {
  // A count the cap divides leaves the last planned chunk empty: it starts and ends at the count.
  first = std::min(index * m_perChunk, m_count);
  end = std::min(first + m_perChunk, m_count);
}

void EChunkRange::Range(int index, int& first, int& count) const {
  first = index * m_chunkSize;
  count = std::max(0, std::min(m_chunkSize, m_total - first));
}
