#pragma once
// The registration files looked for beside an image, in this order: ".wld", ".img" (a registration
// card, the image path itself tried as one first), ".tfw", ".jpw", ".jpgw", ".jgw", ".sdw".
#include <string>

// The index in that order of the first companion found and its path in found; -1 and an empty found
// when there is none. A world file counts when its first six lines each begin with a number.
int imFindWorldFile(const std::string& imagePath, std::string& found);
