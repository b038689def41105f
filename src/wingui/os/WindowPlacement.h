#pragma once
// Where ouPlaceWindow puts a window: a position packs two signed 16-bit codes, y in the low word and
// x in the high word, each read against the main window's client size in its direction.

// The coordinate for one code: 10000 or more is the fraction (code - 10000) / 10000 of the client
// size; below -9999 centres the window; another negative code counts from the far edge (code +
// client size); any other code is the coordinate itself.
int ouPlacementCoordinate(int code, int clientSize, int windowSize);
// The two codes of a position.
int ouPlacementYCode(int position);
int ouPlacementXCode(int position);
