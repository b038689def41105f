#pragma once
// The image list as a whole: its ids, removing an image, and copying the images that live in the
// temporary folder (JPEG copies of TIFF images, their levels) beside a project being saved.
#include <map>
#include <string>
#include <vector>

// In list order.
std::vector<int> imGetImageIds();
// Removes the first image of the id (its temporary files go with it); the textures are out of date
// and the main window is redrawn whether or not an image was found.
void imDeleteImage(int id);
// Copies into the folder (ending in a separator) the files of images held in the temporary folder,
// their world files and pyramid levels; copies gets each copied image's new path under its id. False
// when a copy failed (each failure is warned of).
bool imCopyImagesToFolder(const std::string& folder, std::map<int, std::string>& copies);
