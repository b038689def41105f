#pragma once
// The warning the card readers give for a line they could not read: "Error reading <path> on line
// <n>. ", n being the number of lines read so far from the stream.
#include <cstdio>
#include <string>

void ioWarnReadError(std::FILE* file, const std::string& path);
