#pragma once
// What every fuzz target shares: the input as a file (the readers take paths) and a recorder in
// place of message boxes.
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input to this process's scratch file and returns its path.
std::string fuzzInputFile(const std::uint8_t* data, std::size_t size);
