#pragma once
// The application profile: per-user values under the key "ZELT", kept in an INI file in the user's
// configuration folder.
#include <string>

bool ouWriteProfileString(const std::string& section, const std::string& name, const std::string& value);
// The value, or the default when the profile holds none.
std::string ouGetProfileString(const std::string& section, const std::string& name, const std::string& fallback);
// Points the profile at another file (tests use a temporary one); an empty path restores the user's.
void ouSetProfileFile(const std::string& path);
// The folder of the profile's file: the user's configuration folder, or that of the file tests set.
std::string ouGetProfileFolder();
