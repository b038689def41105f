#include "data/materials/MP1Card.h"

#include "base/io/TokenReader.h"
#include "data/materials/ConductivityType.h"

// One choice for FEMWATER and WASH123D alike: the flow pages of the materials editor show it, so the
// MP1 cards of both models must read and write that same choice.
int mlGetMP1Flag() { return mlGetConductivityType(); }

void mlSetMP1Flag(int flag) { mlSetConductivityType(flag); }

bool mlWriteMP1Card(std::FILE* file) { return std::fprintf(file, "MP1  %d\n", mlGetMP1Flag()) > 0; }

bool mlReadMP1Card(std::string& line) {
  int flag = 0;
  if (!ioReadInt(line, flag)) return false;
  mlSetMP1Flag(flag != 0 ? 1 : 0);
  return true;
}
