#pragma once
// The two small text files a UTCHEM run is read back by: the solution list (".dss"), whose lines
// holding "DATA" name one dataset file each (first token the card word, second the file name,
// relative to the list's folder), and the REFTIME card of the super file (".uts"). Lines are read
// with a length limit, so that a file of no line ends cannot take the memory.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Characters kept of one line; the rest of a longer line is passed over.
inline constexpr std::size_t kChSolutionLineLimit = 4096;

// Reads the next line without its end (CR before the LF dropped), keeping at most limit characters.
// False at the end of the stream.
bool chiReadBoundedLine(std::FILE* stream, std::string& line, std::size_t limit);

// The second token of every line that contains "DATA", in file order and as written; lines with a
// single token name nothing.
std::vector<std::string> chReadSolutionListNames(std::FILE* list);

// The date (days since 30 December 1899, whole seconds) of the last REFTIME card whose used flag is
// set, or -9999999.0 when there is none; cards that do not read or hold no calendar date are passed
// over.
double chReadSuperFileRefTime(std::FILE* superFile);
