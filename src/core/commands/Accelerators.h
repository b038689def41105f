#pragma once
// The program's accelerator keys (loaded with the frame), as key texts that QKeySequence reads.
#include <vector>

struct AcceleratorDef {
  const char* keys;
  int id;
};

const std::vector<AcceleratorDef>& cmAccelerators();
