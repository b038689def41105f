#pragma once
// The images of the project file: the group "Images" with one group "Images" + k (k from 1, in the order
// of the image list) per image, holding its file's path relative to the project's folder, its visible and
// cropped-collar flags and its registration points (four values a point: column, row, x, y; two points,
// or three when the registration has three or more).
#include <hdf5.h>

#include <string>

// Nothing when the project has no image. Library failures throw ZQFileError.
void daiWriteHdf5Images(hid_t root, const std::string& projectFolder, int compression);
// Opens the image of every group "Images" + k up to the first k missing; an image group whose items are
// missing or whose registration does not read is reported and skipped; a file not found (nor located by
// the user, see daFindExternalFile) is left out silently. Library failures throw ZQFileError.
void daiReadHdf5Images(hid_t images, const std::string& projectFolder, bool& askAgain);
