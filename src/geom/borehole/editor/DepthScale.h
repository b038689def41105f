#pragma once
// The tick steps of the borehole editor's depth scale: whole-number steps of 1, 2, 5, 10, 50 or 100
// times a multiple, the major step a multiple of the minor one.

// v rounded down to a step of its size class (2 below 5, 5 below 20, 10 below 50, 50 below 200,
// else 100); at least 1.
int bhNiceInterval(int v);
// The major step from range / fewer (fewer 0 counts as 1), the minor from range / more, the minor
// then halved (or set to a fifth of the major) until it divides the major, at most 100 times.
void bhTickIntervals(int range, int more, int fewer, int& major, int& minor);
