#pragma once
// The stored form of display themes in HDF5 (ZOPA) files. A file holds the group "Display
// Templates" with one group per theme ("<name>_<guid>"); a theme's group holds its choice ("Object
// names", "Auto update", "General flags", "Dataset flags", "Module flags", each flag widened to a
// 32-bit integer) and the settings store's "Names" and "Values".
#include <hdf5.h>

#include <string>
#include <vector>

#include "zopa/H5Handle.h"

struct EDisplayThemeData;

inline constexpr const char* kDisplayTemplatesGroup = "Display Templates";

// A ZOPA file opened or created for the time of one operation.
class ThemeFile {
 public:
  ThemeFile() = default;
  ~ThemeFile();
  ThemeFile(const ThemeFile&) = delete;
  ThemeFile& operator=(const ThemeFile&) = delete;

  // Creates (overwrites) the file; throws ZQFileError.
  void Create(const std::string& path);
  // Opens it read-only; false when it cannot be opened.
  bool Open(const std::string& path);
  hid_t Id() const { return m_id; }

 private:
  hid_t m_id = -1;
};

// Whether the group holds a dataset of that name; throws ZQFileError when that cannot be told.
bool dpDatasetExists(hid_t group, const char* name);

// Throws ZQFileError.
H5Handle dpCreateThemeTemplatesGroup(hid_t file);
// An invalid handle when the group is missing.
H5Handle dpOpenThemeTemplatesGroup(hid_t file);

// The choice's datasets into an open theme group. Throws ZQFileError.
void dpWriteThemeChoice(hid_t group, const EDisplayThemeData& data, int compression);
// Creates the group below the parent and writes the choice, and the lists when their lengths agree
// and are not 0. Throws ZQFileError.
void dpWriteThemeGroup(hid_t parent, const std::string& groupName, const EDisplayThemeData& data,
                       const std::vector<std::string>& names, const std::vector<std::string>& values,
                       int compression);
// Reads the choice's datasets that exist into data, and with both lists given "Names" and "Values".
// False when the group is missing, or the lists are asked for and missing or of unequal lengths.
// Throws ZQFileError for a dataset that exists but cannot be read.
bool dpReadThemeGroup(hid_t templates, const std::string& groupName, EDisplayThemeData& data,
                      std::vector<std::string>* names, std::vector<std::string>* values);
