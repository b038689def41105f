#include "data/materials/MP1Card.h"

#include "data/materials/ConductivityType.h"

// One choice for FEMWATER and WASH123D alike: the flow pages of the materials editor show it, so the
// MP1 cards of both models must read and write that same choice.
int mlGetMP1Flag() { return mlGetConductivityType(); }

void mlSetMP1Flag(int flag) { mlSetConductivityType(flag); }

bool mlWriteMP1Card(std::FILE* file) {
  mlWriteConductivityType(file);
  return std::ferror(file) == 0;
}
