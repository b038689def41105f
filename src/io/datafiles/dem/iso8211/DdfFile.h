#pragma once
// Reading ISO 8211 data descriptive files (the module files of SDTS transfers): a registry of the open
// files keyed by their streams, and a walk through a file one subfield at a time. Every operation
// returns 1 on success and 0 on failure and shows no message; its callers do.
#include <cstdio>
#include <string>

inline constexpr char kDdfFieldTerminator = 0x1E;
inline constexpr char kDdfUnitTerminator = 0x1F;
// A field read up to its terminator in one piece may not be longer.
inline constexpr std::size_t kDdfUnitFieldLimit = 128000;

// The status that ddfReadSubfield gives with each subfield.
enum DdfStatus : int {
  DDF_FAILED = 0,
  DDF_SUBFIELD = 1,
  DDF_RECORD_START = 2,
  DDF_RECORD_END = 3,
  DDF_FILE_END = 4,  // the record's last subfield, and no record follows
  DDF_FIELD_END = 5,
  DDF_FIELD_START = 6,
};

// Opens the file for reading (mode 'R' or 'r') and gives its interchange level (1 to 3), inline code
// extension indicator and extended character set from the leader of its descriptive record.
int ddfOpenFile(const std::string& name, char mode, int& level, char& inlineCodeExtension, std::string& characterSet,
                std::FILE*& stream);
// Parses the descriptive record, once, and gives its bytes; status 3, or 4 when no record follows it.
int ddfReadDDR(std::FILE* stream, std::string& text, int& status);
// The next subfield: its field's tag, its record's leader identifier ('D' or 'R'), its value (text, or
// the bytes of a binary subfield) with its length, and its DdfStatus.
int ddfReadSubfield(std::FILE* stream, std::string& tag, char& leaderId, std::string& value, int& length,
                    int& status);
// The label and the format ("A", "I(6)", "B(16)") of the subfield just read, whose field tag is passed
// back; 0 when the tag has no definition.
int ddfCheckSubfield(std::FILE* stream, const std::string& tag, std::string& label, std::string& format);
// Releases the file, closes its stream and sets stream to null.
int ddfCloseFile(std::FILE*& stream);

// How many files the registry holds.
int ddfOpenFileCount();
