#pragma once
// All images of the project in the order they were added, reached by id; the drawing of all of them
// with the image transparency, and the process-wide image options.
#include <list>
#include <string>
#include <vector>

#include "gis/images/Image.h"

std::list<EImage>& imageList();
int imGetImageCount();
// Appends a new image of the name under the next id (ids count up from 1 while the list holds
// images), to be loaded in place: a copy made and dropped would take the image's temporary files.
EImage& imAppendImage(const std::string& name);
// Removes the image; the ids start again from 1 once the list is empty.
void imRemoveImage(int id);
// Puts the images of the ids first, in that order; the others follow in the order they had.
void imSetImageOrder(const std::vector<int>& ids);
// The first image with the id, null for none.
EImage* imFindImage(int id);

void imSetCropCollar(int id, bool on);
bool imGetCropCollar(int id);
bool imIsImageVisible(int id);
void imSetImageVisible(bool visible, int id);
bool imGetImageBounds(double& minX, double& maxX, double& minY, double& maxY, int id);
// The box of the visible images (of all with all); false for an empty list, true otherwise even when no
// image added to the box, whose minima then stay at 3.4028234663852886e38.
bool imGetImagesBounds(double& minX, double& maxX, double& minY, double& maxY, bool all);
// Copies the registration when asked; whether it registers anything.
bool imGetImageRegistration(int id, EImageRegistration* registration);
void imSetImageRegistration(const EImageRegistration& registration, int id);
void imGetImagePath(std::string& path, int id);
void imGetImageName(std::string& name, int id);
// A size x size bitmap of the rectangle; with both x or both y values 0, of the whole image, whose
// bounds the four values then receive.
unsigned char* imRenderImageToDIB(double& minX, double& maxX, double& minY, double& maxY, int size, int id);
bool imExportWorldFile(const std::string& path, int id);
// The images in list order, then the transparency's wash over their common box.
void imDrawImages();

void imSetImageTransparency(double transparency);
double imGetImageTransparency();
void imGetPyramidOptions(bool& build, bool& ask);
// An empty question sets the short one; null leaves it.
void imSetPyramidOptions(bool build, bool ask, const char* question);
const std::string& imGetPyramidQuestion();
inline int imLastPointFromCount(int count) { return count - 1; }
