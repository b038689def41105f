#pragma once
// Bringing an image file into the image list: loading it, replacing a TIFF image by a JPEG copy when
// pyramid levels are wanted, making or loading the levels, and registering an image that nothing
// places, through the registration dialog.
#include <functional>
#include <string>

#include "gis/images/Image.h"

// The path is the working string (empty: the user is asked for a file; it becomes the JPEG copy's
// path when one is made). The new image's id goes to id, the registration (when given) is applied and
// the image is shown or hidden by show. True when the image is in the list; every failure leaves the
// list as it was.
bool imOpenImage(std::string& path, int* id, const EImageRegistration* registration, bool show);
// Runs the registration dialog on the image (looked up by id when none is given) on the GUI thread;
// true when it was left with OK.
bool imRegisterImage(int id, EImage* image);
// The dialog runner the window layer installs: the modal result, 1 for OK.
void imSetRegisterDialogRunner(std::function<int(EImage&)> runner);
