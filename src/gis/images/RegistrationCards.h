#pragma once
// Image registration cards (".img"): a first line "IMAGE", a line "TIFF", "JPEG" or "FILE" naming the
// image file, and an "IMREGPTS" block of lines "PT1" to "PT3", each with a pixel column, a pixel row
// counted up from the bottom edge, and a world x and y.
#include <string>

#include "gis/images/RegistrationMaps.h"

// On entry path is the card's; on success it is the image file the card names (a relative name taken
// from the card's folder, else its bare name there) and the points' rows count down from the top of an
// image of the given height. False without a message when the card does not open, does not begin with
// "IMAGE" or names an image file that is found in neither place.
bool imReadImageFile(EImageRegistration& registration, std::string& path, int imageHeight);
