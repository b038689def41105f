#pragma once
// MODFLOW properties of a material by the keys the array writers and importers use: "HK", "VK",
// "HANI", "VANI", "SS", "SY", and, for reading only, "POR" and "LONGDISP".
#include <string>

class materialrec;

// 0 for any other key, a null material or a material without its MODFLOW record.
double mlGetModflowProperty(const materialrec* material, const std::string& key);
// Other keys, and a material without its record, are ignored.
void mlSetModflowProperty(materialrec* material, const std::string& key, double value);
