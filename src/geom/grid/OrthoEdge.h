#pragma once
// One item of the 3D grid's ortho edge list: a maximal straight run of a grid line of the current
// slice, between two in-plane points, coloured by one cell (null: coloured as inactive). The cell is
// a record of the grid as the list was built: every grid edit marks the list stale, and it is
// rebuilt before it is next drawn.
#include <cstdint>

struct gridcellrec;

inline constexpr int16_t kOrthoEndIsCellPoint = 0x1;
inline constexpr int16_t kOrthoStartIsCellPoint = 0x2;
inline constexpr int16_t kOrthoMarked = 0x4;

struct orthoedgerec {
  int endA = 0, endB = 0;
  int startA = 0, startB = 0;
  gridcellrec* colourCell = nullptr;
  int16_t flags = 0;
};
