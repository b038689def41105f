/*
 * Estimates a chunk length from half the available memory, then shortens it until a trial
 * allocation of that size succeeds or one period is left.
 */
#include "models/modflow/bc/PeriodChunks.h"

#include <algorithm>
#include <memory>
#include <new>

#include "wingui/os/MemoryStatus.h"

namespace {

int lengthForBudget(int64_t neededKb, int64_t budgetKb, int n) {
  // With 1000 KB needed, a budget of 300 KB and n = 10, this gives 1000 / 300 + 1 = 4 chunks and a
  // length of 10 / 4 + 1 = 3.
  const int64_t chunks = budgetKb < neededKb ? neededKb / std::max<int64_t>(budgetKb, 1) + 1 : 1;
  return static_cast<int>(std::clamp<int64_t>(n / chunks + 1, 1, n));
}

bool canAllocate(int64_t valuesPerPeriod, int length) {
  const int64_t count = valuesPerPeriod * length;
  if (count <= 0) return true;
  std::unique_ptr<double[]> trial(new (std::nothrow) double[static_cast<size_t>(count)]);
  return trial != nullptr;
}

}  // namespace

int bcPeriodChunkLength(int64_t valuesPerPeriod, int n) {
  if (n < 1) return 1;
  long long available = 0;
  ouGetMemoryStatus(nullptr, &available, nullptr, nullptr);
  int64_t budget = std::max<long long>(available / 2, 1);
  // 64-bit sizes: n x V x 8 bytes passes 2^31 for any large model.
  const int64_t needed = static_cast<int64_t>(n) * std::max<int64_t>(valuesPerPeriod, 0) * 8 / 1024 + 1;
  int length = lengthForBudget(needed, budget, n);
  while (length > 1 && !canAllocate(valuesPerPeriod, length)) {
    budget = std::max<int64_t>(budget / 2, 1);
    // The length - 1 bound makes it shrink even once the budget is stuck at 1.
    length = std::min(length - 1, lengthForBudget(needed, budget, n));
  }
  return length;
}
