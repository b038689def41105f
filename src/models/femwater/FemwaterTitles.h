#pragma once
// The title lines of the FEMWATER files: three geometry lines that head the geometry file and three
// model lines that head the condition data file. The file readers hand the lines they meet here.
#include <string>

void fwSetGeometryTitles(const std::string& line1, const std::string& line2, const std::string& line3);
void fwSetModelTitles(const std::string& line1, const std::string& line2, const std::string& line3);
