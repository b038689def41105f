#pragma once
// The fixed-width text slots of the name and map-id sets: slot n holds characters n x width to
// n x width + width - 1, its text, a NUL and spaces; the set's int attribute "Max. String Length"
// is the width. A longer text widens every slot already stored.
#include <hdf5.h>

#include <string>
#include <vector>

// Writes the texts into the slots from index first, widening the set first when one of them needs
// it. False when the set is missing or a write fails.
bool bcWriteTexts(hid_t file, const std::string& path, int first, const std::vector<std::string>& texts);
// The texts of the first count slots; false, with the output unchanged, when the set is missing,
// has no width, or holds fewer slots.
bool bcReadTexts(hid_t file, const std::string& path, int count, std::vector<std::string>* out);
