/*
 * Forwards property names to one installed source, which stays in place until replaced.
 */
#include "map/conmod/ModaemAquifer.h"

#include <utility>

namespace {

aemBackgroundSource source;

}  // namespace

void aemSetBackgroundSource(aemBackgroundSource given) { source = std::move(given); }

double aemGetBackgroundProperty(const std::string& name) { return source ? source(name) : 0.0; }
