#pragma once
// Opening georeferenced images for the project files and File > Open, each with its tree item, and the
// image line of text projects.
#include <string>

class ETreeImageObject;
class imageregrec;

// Display flags of an opened image.
enum : int { IMAGE_VISIBLE = 1, IMAGE_CROP_COLLAR = 2 };

// Opens the image at path through the image module, named after its file without folder and extension,
// registered with the record (none: unregistered). Null, with no tree item made, when it could not be
// opened; otherwise its tree item is made, checked while the image is visible.
ETreeImageObject* daiOpenImage(int flags, const std::string& path, const imageregrec* registration);

// Reads an image line of a text project after its keyword: the path (relative to the project's folder),
// the visible and crop-collar flags, the number of points n (2 to 4) and points 1, 2 and, when n is above
// 2, 3, each as column, row, x, y; the point mode is n - 1, 3 taken as 2. Opens the image and hands it
// the registration. Null when it could not be opened; a line whose values do not read is reported.
ETreeImageObject* daiReadImageCard(std::string& line, const std::string& projectFolder);

// Puts the image opener behind File > Open of image registration files and JPEG, TIFF, PNG and MrSID
// images, and the "image", "img" and "img2" cards of text projects and super files.
void daInstallImageFiles();
