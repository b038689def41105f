#pragma once
// One module file of a transfer read to its end through the ISO 8211 reader, subfield by subfield,
// with the transfer's messages for what fails.
#include <functional>
#include <string>

struct SdtsSubfield {
  std::string tag, label, format, value;
  int status = 0;
};

inline constexpr const char* kSdtsSubfieldError = "Error reading Data Record subfield";

// Opens prefix + module (e.g. "IDEN.DDF"), reads its descriptive record and hands every subfield to
// take. 1 at the end of the file; 0 after the error message ("Error Opening File %s", not shown when
// silentOpen, "Error opening Data Descriptive Record", kSdtsSubfieldError, "Error checking Data Record
// subfield"), the file closed.
int sdtsReadModule(const std::string& prefix, const std::string& module, bool silentOpen,
                   const std::function<void(const SdtsSubfield&)>& take);

// The decimal conversions of subfield texts: leading blanks, a sign, digits; 0 without digits.
int sdtsTextToInt(const std::string& text);
double sdtsTextToReal(const std::string& text);
