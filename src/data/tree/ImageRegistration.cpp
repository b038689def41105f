/*
 * Resets and copies whole records by assignment, so added fields are covered too.
 */
#include "data/tree/ImageRegistration.h"

void imageregrec::Clear() { *this = imageregrec{}; }

void imageregrec::Copy(const imageregrec& other) {
  if (&other != this) *this = other;
}
