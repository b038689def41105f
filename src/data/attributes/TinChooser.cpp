/*
 * Keeps one program-wide chooser in a function-local static; both queries test its callback first,
 * so an empty chooser means no TINs and no selection.
 */
#include "data/attributes/TinChooser.h"

#include <utility>

namespace {

TinChooser& installed() {
  static TinChooser chooser;
  return chooser;
}

}  // namespace

void tnSetTinChooser(TinChooser chooser) { installed() = std::move(chooser); }

bool tnProjectHasTins() { return installed().hasTins && installed().hasTins(); }

std::optional<std::string> tnSelectTin(const std::string& guid) {
  if (!installed().selectTin) return std::nullopt;
  return installed().selectTin(guid);
}
