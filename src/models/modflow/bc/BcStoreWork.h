#pragma once
// The bracket of every store operation: the working file open around the work, and the in-memory
// and library failures inside turned into a false result.
#include <stdexcept>

#include "models/modflow/bc/BcStore.h"
#include "zopa/ZQexception.h"

template <typename Work>
bool EMfBcStore::WithFile(Work&& work, bool readOnly) {
  if (!OpenFile(readOnly)) return false;
  bool done = false;
  try {
    done = work();
  } catch (const std::out_of_range&) {
    done = false;
  } catch (const ZQexception&) {
    done = false;
    ++failedOperations;
  }
  CloseFile();
  return done;
}
