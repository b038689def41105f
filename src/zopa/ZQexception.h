#pragma once
// The exceptions of the checked ZOPA layer. None carries a status code: a failure's detail stays in
// the library's error list, which the error reports can show.
#include <exception>
#include <string>

class ZQexception : public std::exception {
public:
  const char* what() const noexcept override { return ""; }
};

// Any failed read or write of a ZOPA file.
class ZQFileError : public ZQexception {
public:
  const char* what() const noexcept override { return "Error reading HDF5 file."; }
};

// A failure with the step that failed as its text; a null message gives an empty text.
class ZQOtherError : public ZQexception {
public:
  explicit ZQOtherError(const char* message) : message_(message ? message : "") {}
  explicit ZQOtherError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

// Raised and caught inside the opaque-data copies.
class ZQASCIIError : public ZQexception {
public:
  const char* what() const noexcept override { return "ASCII/ZOPA error"; }
};

// Returns the status when it is 0 or more, else throws ZQFileError.
template <typename Status>
Status zqCheckStatus(Status status) {
  if (status < 0) throw ZQFileError();
  return status;
}
