/*
 * Keeps a list of presence tests and asks them in turn, stopping at the first that finds data;
 * with none registered the answer is false.
 */
#include "core/project/DataPresence.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::function<bool()>>& tests() {
  static std::vector<std::function<bool()>> registered;
  return registered;
}

}  // namespace

void daRegisterDataPresence(std::function<bool()> present) {
  // An empty function is dropped, since calling it later would throw.
  if (present) tests().push_back(std::move(present));
}

bool daAnyDataExists() {
  return std::any_of(tests().begin(), tests().end(), [](const std::function<bool()>& present) { return present(); });
}

void daResetDataPresence() { tests().clear(); }
