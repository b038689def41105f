#pragma once
// One record added by a select-all whose kind keeps its selection in a list of its own.
#include <new>

#include "base/Messages.h"

// Runs add, which lists and marks a record and throws std::bad_alloc when the list cannot grow. A
// select-all that began with nothing selected lists without searching, so its first failure ends
// it under its own name; otherwise the record went through the toggle, which is named, and the
// select-all goes on with the next record. False when the select-all stops.
template <class Add>
bool seiSelectAllAdd(bool startedEmpty, Add add, const char* selectAllName, const char* toggleName) {
  try {
    add();
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(startedEmpty ? selectAllName : toggleName);
    return !startedEmpty;
  }
}
