#include "data/materials/MP1Card.h"

#include "base/io/TokenReader.h"

namespace {
int mp1Flag = 0;
}  // namespace

int mlGetMP1Flag() { return mp1Flag; }

void mlSetMP1Flag(int flag) { mp1Flag = flag; }

bool mlWriteMP1Card(std::FILE* file) { return std::fprintf(file, "MP1  %d\n", mp1Flag) > 0; }

bool mlReadMP1Card(std::string& line) {
  int flag = 0;
  if (!ioReadInt(line, flag)) return false;
  mp1Flag = flag != 0 ? 1 : 0;
  return true;
}
