/*
 * Replaces the three geometry or model title lines in the shared FEMWATER record, always all three
 * at once.
 */
#include "models/femwater/FemwaterTitles.h"

#include "models/femwater/FemwaterRecord.h"

void fwSetGeometryTitles(const std::string& line1, const std::string& line2, const std::string& line3) {
  fwRecord().geometryTitles = {line1, line2, line3};
}

void fwSetModelTitles(const std::string& line1, const std::string& line2, const std::string& line3) {
  fwRecord().modelTitles = {line1, line2, line3};
}
