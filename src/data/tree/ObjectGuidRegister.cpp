/*
 * Keeps one map for the whole program, made on first use, so entries stay until ptClearObjectGuids
 * runs.
 */
#include "data/tree/ObjectGuidRegister.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<int, int>, Guid>& guids() {
  static std::map<std::pair<int, int>, Guid> map;
  return map;
}
}  // namespace

void ptRegisterObjectGuid(int kind, int id, const Guid& guid) { guids()[{kind, id}] = guid; }

Guid ptLookupObjectGuid(int kind, int id) {
  auto it = guids().find({kind, id});
  // Searched with find, so a failed lookup adds no entry.
  return it == guids().end() ? Guid{} : it->second;
}

void ptClearObjectGuids() { guids().clear(); }
