#pragma once
// Writing binary dataset files (version 3000): the file header, scalar and vector dataset headers,
// time-step blocks and the end card. Everything is little-endian with explicit widths; flags are one
// byte. Each writer reports its own failure and returns 0 (or false, or null).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/OpenFile.h"
#include "data/VectorValue.h"
#include "platform/Guid.h"

constexpr int BINARY_DATASET_VERSION = 3000;
constexpr int BINARY_NAME_WIDTH = 40;
constexpr int BINARY_GUID_WIDTH = 36;

// Card codes of the version-3000 file.
enum BinaryDatasetCard {
  CARD_OBJTYPE = 100, CARD_SFLT = 110, CARD_SFLG = 120, CARD_BEGSCL = 130, CARD_BEGVEC = 140,
  CARD_VECTYPE = 150, CARD_OBJID = 160, CARD_OBJGUID = 161, CARD_ND = 170, CARD_NC = 180,
  CARD_NAME = 190, CARD_REFTIME = 195, CARD_DSGUID = 197, CARD_TS = 200, CARD_ENDDS = 210,
  CARD_ACTTS = 220, CARD_MAPTS = 230, CARD_BEGVAR = 300, CARD_KRIGOPTS = 440,
};

// Header object type of an owner's module kind.
int fnGetBinaryObjectType(int moduleKind);

// Creates or truncates the file and writes the header (sizeflag 1). Null after reporting.
FilePtr fnInitializeBinaryFile(int version, int objectType, const std::string& path, int sizefloat);

// Append a dataset header; return its offset, 0 on failure. The owner is named by its GUID when
// that is not null, else by the object id when that is not 0, else not at all.
std::int64_t fnWriteBinaryScalarHeader(int nd, int nc, int objectId, const std::string& name, double refTime,
                                       const Guid& datasetGuid, std::FILE* file, const Guid& ownerGuid);
std::int64_t fnWriteBinaryVectorHeader(int nd, int nc, int objectId, int headerTag, const std::string& name,
                                       double refTime, std::FILE* file, const Guid& ownerGuid);

// Append card 200 and one step; return the offset of the step block (its STAT byte), 0 on failure.
// Null (or empty) flags write a step without an activity array. Values are float32 for sizefloat 4
// and float64 for sizefloat 8.
std::int64_t fnWriteBinaryScalarTimestep(int nd, int nc, const unsigned char* flags, const float* values, double time,
                                         std::FILE* file);
std::int64_t fnWriteBinaryScalarTimestep(int nd, int nc, const unsigned char* flags, const double* values,
                                         double time, std::FILE* file);
std::int64_t fnWriteBinaryScalarTimestep(int nd, int nc, const std::vector<unsigned char>& flags,
                                         const std::vector<float>& values, double time, std::FILE* file);
std::int64_t fnWriteBinaryVectorTimestep(int nd, int nc, const unsigned char* flags, const EVector3f* values,
                                         double time, std::FILE* file);
std::int64_t fnWriteBinaryVectorTimestep(int nd, int nc, const std::vector<unsigned char>& flags,
                                         const std::vector<EVector3f>& values, double time, std::FILE* file);
bool fnWriteBinaryDatasetEnd(std::FILE* file);
