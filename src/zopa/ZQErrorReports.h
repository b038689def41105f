#pragma once
// Error reports of the checked ZOPA layer: the library's error list as one text, as a warning to the
// user, or as a list of strings; and HdfErrorStack, a self-contained copy of HDF5's error stack.
#include <hdf5.h>

#include <string>
#include <vector>

// n messages (-1 = all) as "ZOPA errors:\n" followed by each message and "\r\n". The copy's status;
// 1 when there is no message (text untouched); throws ZQFileError when n is not the number held.
int zqGetErrorMessagesText(int n, std::string* text);
// Shows that text as a warning, also when empty; the same result.
int zqShowErrorMessages(int n);
// Appends every message to the list; the copy's status, 1 when there is none; throws ZQFileError.
int zqGetErrorMessageList(std::vector<std::string>* list);
// The library's collected messages in one error-list box under the title and header; false, showing
// nothing, when it collected none.
bool zqShowErrorList(const std::string& title, const std::string& header);
// The same under the program's write-error title and header.
bool zqShowWriteErrorList();
// How a failed read or write tells the user that the library failed: its collected messages in one
// error-list box under the title and header, or the fallback text as a warning when it collected none.
void zqReportFailure(const std::string& fallback, const std::string& title, const std::string& header);
// The same for a file that could not be written, under the program's write-error title and header.
void zqReportWriteFailure(const std::string& fallback);

// Three parallel lists, one entry per HDF5 error: where it happened, its major and minor class.
class HdfErrorStack {
public:
  void AddLocation(const std::string& text) { locations_.push_back(text); }
  void AddMajor(const std::string& text) { majors_.push_back(text); }
  void AddMinor(const std::string& text) { minors_.push_back(text); }
  // "ZOPA Errors:\n" and an indented block per error; empty when nothing was collected.
  std::string Text() const;
  void ShowAndClear();
  void Clear();

private:
  std::vector<std::string> locations_;
  std::vector<std::string> majors_;
  std::vector<std::string> minors_;
};

// Adds one error record to the stack; 0, so that the walk continues.
herr_t zqCollectHdfError(unsigned position, const H5E_error2_t* error, void* stack);
// Walks HDF5's current error stack from the innermost error outward into the stack; 0.
int zqWalkHdfErrors(HdfErrorStack* stack);
