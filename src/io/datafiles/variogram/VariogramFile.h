#pragma once
// The variogram section of dataset files: the sample variograms and nested structures of one time step's
// kriging options, as the cards "BEGVAR" .. "ENDVAR" of ASCII dataset files and as the codes 300 .. 435 of
// binary ones. Every error of a reader discards the whole record: the step then has none.
#include <cstdio>
#include <memory>
#include <string>

class EKrigingData;

// Writes "BEGVAR", every sample variogram, every nested structure and "ENDVAR"; nothing when the record
// has neither. False when a write failed.
bool daWriteVariogramFile(std::FILE* file, const EKrigingData& data);

// Appends the binary section (codes 300 .. 435) at the file's position; nothing when the record has
// neither. False when a write failed.
bool daWriteBinaryVariograms(std::FILE* file, const EKrigingData& data);

// Reads the lines after a "BEGVAR" line up to "ENDVAR" or the end of the file into the record (a new one
// when null); line is the number of the last line read and grows by each line read here. Null after an
// error message naming the file and the line, or when the section holds no variogram or structure.
std::unique_ptr<EKrigingData> daiReadVariogramFile(std::FILE* file, const std::string& fileName, int& line,
                                                   std::unique_ptr<EKrigingData> data);

// Reads a binary section after its code 300 up to code 435 into the record (a new one when null); swapped
// when the file's byte order is the other. failed is set after the error of a read that failed; when it
// is set, also on entry, the result is null, as it is for a section without variogram or structure.
std::unique_ptr<EKrigingData> daiReadBinaryVariogramFile(std::FILE* file, bool swapped, bool& failed,
                                                         std::unique_ptr<EKrigingData> data);
