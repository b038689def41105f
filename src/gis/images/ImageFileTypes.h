#pragma once
// Image types told by file extension, the world-file extension proposed for each, and the file
// dialog filter of image files.
#include <string>

enum ImageFileType { IMAGE_JPEG = 0, IMAGE_TIFF = 1, IMAGE_OTHER = 3 };

// "jpg"/"jpeg" give JPEG, "tif"/"tiff" TIFF, ignoring case; anything else IMAGE_OTHER.
int imGetImageFileType(const std::string& extension);
// "jpw" for JPEG, "tfw" for TIFF, empty for any other type.
std::string imGetWorldFileExtension(int type);
void imGetImageFileFilter(std::string& filter);
// Whether the path ends in the text, ignoring case ("img" for a registration card, "sid" for MrSID).
bool imPathEndsWith(const std::string& path, const std::string& ending);
