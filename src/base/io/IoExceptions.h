#pragma once
// Failures of the token readers in throw mode. Readers catch them as ioexception (or
// std::exception) and report the file and line they were reading.
#include <exception>

class ioexception : public std::exception {};

class ioNoText : public ioexception {
 public:
  const char* what() const noexcept override { return "no text"; }
};

class ioNoCloseQuote : public ioexception {
 public:
  const char* what() const noexcept override { return "no close quote"; }
};

class ioTextNotANumber : public ioexception {
 public:
  const char* what() const noexcept override { return "text not a number"; }
};
