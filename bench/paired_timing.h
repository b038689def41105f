#pragma once
// A routine timed against a reference loop in the same run. Each iteration times the routine and then
// the reference, so a busy machine slows both alike; the benchmark's time is the routine's, the
// counter "ratio" the routine's time over the reference's. The record stores keep their blocks once
// grown, so an untimed round of both first spares the side that happens to run first the first touch
// of those pages.
#include <benchmark/benchmark.h>

#include <chrono>

template <typename Work>
double secondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// prepare() and prepareReference() build the input of the untimed set-up of each side.
template <typename Prepare, typename Routine, typename PrepareReference, typename Reference>
void timeAgainstReference(benchmark::State& state, Prepare prepare, Routine routine, PrepareReference prepareReference,
                          Reference reference) {
  prepare(), routine();
  prepareReference(), reference();
  double routineSeconds = 0.0, referenceSeconds = 0.0;
  for (auto _ : state) {
    prepare();
    const double measured = secondsOf(routine);
    prepareReference();
    routineSeconds += measured, referenceSeconds += secondsOf(reference);
    state.SetIterationTime(measured);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["routine_ms"] = 1e3 * routineSeconds / iterations;
  state.counters["reference_ms"] = 1e3 * referenceSeconds / iterations;
  state.counters["ratio"] = routineSeconds / referenceSeconds;
}
