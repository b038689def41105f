#pragma once
// The true-layer file of a simulation that keeps true layer elevations for its BCF layers: a first
// line LAYER, then type lines (toptype, bottype, kh_type, kv_type, spec_stor, spec_yield) that make a
// property current and "lay N" lines each followed by the array of layer N of that property.
#include <string>

// 0 for "lay", 1 to 6 for the type cards in the order above, 7 for anything else; the token is taken
// off the line.
int mfiGetTrueLayerCard(std::string& line);
// With elevationsOnly only the top and bottom arrays are read and unknown lines are passed over;
// without it every array is read and an unknown line is an error. False after the message.
bool mfiImportTrueLayerFile(const std::string& path, bool elevationsOnly);
