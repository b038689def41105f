/*
 * Stores three callbacks in function-local statics, which exist from first use, so a setter may
 * run at any point of start-up. Each setter replaces the previous callback, and the calling
 * functions test for an empty one before invoking it.
 */
#include "map/conmod/SimulatorServices.h"

#include <utility>

namespace {

std::function<void()>& deletion() {
  static std::function<void()> installed;
  return installed;
}

std::function<void(farcproprec&, const farcproprec&)>& cellsCopy() {
  static std::function<void(farcproprec&, const farcproprec&)> installed;
  return installed;
}

std::function<bool(const std::string&, double&)>& flowProperties() {
  static std::function<bool(const std::string&, double&)> installed;
  return installed;
}

}  // namespace

// Passing an empty function takes the installed routine out again.
void fcSetFlowObservationFilesDeletion(std::function<void()> routine) { deletion() = std::move(routine); }

void fcSetCellsInfoCopy(std::function<void(farcproprec&, const farcproprec&)> copy) { cellsCopy() = std::move(copy); }

void fcDeleteFlowObservationFiles() {
  if (deletion()) deletion()();
}

void fcCopyCellsInfo(farcproprec& destination, const farcproprec& source) {
  if (cellsCopy()) cellsCopy()(destination, source);
}

void fcSetFlowPropertySource(std::function<bool(const std::string&, double&)> source) {
  flowProperties() = std::move(source);
}

bool fcGetFlowPropertyValue(const std::string& column, double& value) {
  // The test comes first because calling an empty std::function throws std::bad_function_call.
  return flowProperties() && flowProperties()(column, value);
}
