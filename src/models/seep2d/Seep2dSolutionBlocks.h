#pragma once
// The SEEP2D sections of the system's dataset files: the "BEGSEEP" section of an ASCII file (cards ND,
// NAME, TS with its values, ENDDS) and the card-145 section of a binary file (cards 170, 180, 190, 200,
// 210). Each makes one dataset of the 2D mesh in the target's folder with its solutionKind, and the
// running total of the positive values of a "flowrate" dataset becomes totalFlowRate. The counts are
// checked against the mesh before anything is allocated; a read error ends the section, keeping the
// steps read before it.
#include <cstdint>
#include <cstdio>
#include <string>

struct BinaryDatasetHeader;
struct DataSetImportTarget;

// From the line after "BEGSEEP" up to "ENDDS" (or the error or end of file that ends it); line follows
// the lines read. True when the section failed.
bool spReadSeep2DAsciiScalarFile(std::FILE* file, const std::string& path, bool showProgress, int& line,
                                 const DataSetImportTarget& target);
// From the record after card 145 up to card 210 or the end of the file (length bytes). True when the
// section failed.
bool spReadSeep2DBinaryScalarFile(std::FILE* file, const std::string& path, const BinaryDatasetHeader& header,
                                  std::int64_t length, const DataSetImportTarget& target);

// Makes the two sections the dataset-file readers' SEEP2D readers.
void spInstallSolutionSectionReaders();
