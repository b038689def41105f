#pragma once
// The concentration file the transport simulator saves (MT3Dnnn.UCN): one record per save and
// layer, each a header (int32 NTRANS, KSTP, KPER, float32 TIME, 16 characters, int32 NCOL, NROW,
// ILAY) and NCOL x NROW float32 values, little-endian and without record markers.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct mtucnrecord {
  int transportStep = 0, timeStep = 0, stressPeriod = 0;
  float time = 0.0f;
  std::string text;  // 16 characters
  int columns = 0, rows = 0, layer = 0;
  std::int64_t valuesAt = 0;  // file offset of the values
  std::vector<float> values;  // by row, then column
};

// Every record of the file into records (emptied first). False after a message naming the file
// when it does not open, is empty, ends inside its first record or holds counts no concentration file
// has; records are then left empty. A file cut inside a later record gives its complete records and
// sets truncated (when given), leaving the caller to tell of it.
bool mtReadUcnFile(const std::string& path, std::vector<mtucnrecord>& records, bool* truncated = nullptr);
// The same without the values: each record's header and where its values lie, found by reading the
// headers only, so that a large file can be taken a record at a time.
bool mtReadUcnHeaders(const std::string& path, std::vector<mtucnrecord>& records, bool* truncated = nullptr);
// The record's columns x rows values from the open file (path names it in the message) into values,
// in the host's byte order. False after the message of a file that cannot be read.
bool mtReadUcnValues(std::FILE* file, const std::string& path, const mtucnrecord& record, float* values);
