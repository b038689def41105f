#pragma once
// The work-flag values that the loop tracer and the polygon builder leave in arcs and nodes. Each
// operation sets the words it uses at its start; only the marks documented here outlive a call.
#include <cstdint>

// Arc marks of one trace (the caller sets every arc's word to kArcUnwalked first).
enum : std::int32_t {
  kArcUnwalked = 0x1,
  kArcDead = 0x2,
  kArcFirst = 0x4,
  kArcReversed = 0x8,
  kArcClosedRetried = 0x10,   // a closed arc whose loop had the wrong orientation once
  kArcClosedLastLeft = 0x20,  // a closed arc left through its last vertex
  kArcNotFirst = 0x40,
  kArcCollected = 0x80,
  kArcVisited = 0x100,  // the build preparation's spread mark
};

// Node marks of a build.
enum : std::int32_t { kNodeConverted = 0x1, kNodeExhausted = 0x2 };
