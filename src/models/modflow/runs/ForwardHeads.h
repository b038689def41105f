#pragma once
// A stochastic inverse realisation starts its estimation from the heads of its forward run.
#include <string>

// Reads the binary head file into a new data set of the 3D grid (which stays) and makes the heads
// of its last step the starting heads of every cell whose IBOUND is 1 or more; the other cells keep
// theirs. False, changing nothing, when the file does not open or does not read.
bool mfUseHeadsAsStartingHeads(const std::string& headFile);
