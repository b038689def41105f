#include "display/contour/ContourListOwners.h"

#include <array>

namespace {

constexpr int kOwnerCount = static_cast<int>(ContourListOwner::CrossSections) + 1;

std::array<std::function<void()>, kOwnerCount>& freers() {
  static std::array<std::function<void()>, kOwnerCount> routines;
  return routines;
}

void freeLists(ContourListOwner owner) {
  const std::function<void()>& freer = freers()[static_cast<int>(owner)];
  if (freer) freer();
}

}  // namespace

void cnSetContourListFreer(ContourListOwner owner, std::function<void()> freer) {
  freers()[static_cast<int>(owner)] = std::move(freer);
}

void cnFreeAllContourLists() {
  for (int owner = 0; owner < kOwnerCount; ++owner) freeLists(static_cast<ContourListOwner>(owner));
}

void cnFreeAllTinContourLists() { freeLists(ContourListOwner::Tins); }

void cnFreeAllXSectContourLists() { freeLists(ContourListOwner::CrossSections); }

void cnResetContourListFreers() { freers().fill(nullptr); }
