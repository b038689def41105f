#pragma once
// Taking paths apart. Paths come from Windows files as well as from this platform, so both the
// backslash and the forward slash separate folders; the last separator of either kind counts.
// (In UTF-8 no byte of a multi-byte character equals a separator, so a byte search is exact.)
#include <string>
#include <string_view>

// The separator this program writes into paths it makes.
constexpr char PATH_SEPARATOR = '/';

bool isPathSeparator(char c);
// The position of the last separator, std::string_view::npos when there is none.
std::size_t lastPathSeparator(std::string_view path);

// The folder part with its final separator; empty for a bare file name.
std::string ouGetFilePath(std::string_view path);
void ouExtractFilePath(std::string_view path, std::string& folder);
// The file-name part: the text after the last separator, the whole text without one.
std::string ouGetFileName(std::string_view path);
// Replaces the path by its file-name part and returns its length.
int ouStripFilePath(std::string& path);
