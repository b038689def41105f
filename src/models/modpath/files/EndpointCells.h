#pragma once
// What the capture-zone probability of MODPATH runs reads back: the end and start cells of a run's
// binary endpoint file, and the zone codes of the simulation.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the ".ept" file beside path (its extension replaced): per endpoint record the pair (word 10,
// word 2 with useWord2 else word 1). Either byte order, with or without record markers, is taken
// from the first word. False when the file does not open or is cut short (then pairs is emptied for
// a short record).
bool mpReadEndpointCells(const std::string& path, std::vector<std::pair<std::int32_t, std::int32_t>>& pairs,
                         bool useWord2);
// The distinct absolute IBOUND values above 0, ascending.
void mpGetZoneCodes(std::vector<std::int32_t>& codes);
