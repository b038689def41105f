/*
 * Holds one program-wide setting in a function-local static that starts at 0; every function here
 * reads or changes that same value.
 */
#include "data/materials/ConductivityType.h"

namespace {

int& conductivityType() {
  static int type = 0;
  return type;
}

}  // namespace

int mlGetConductivityType() { return conductivityType(); }
void mlSetConductivityType(int type) { conductivityType() = type; }
void mlWriteConductivityType(std::FILE* file) { std::fprintf(file, "MP1  %d\n", conductivityType()); }
void mlResetConductivityType() { conductivityType() = 0; }
