#pragma once
// Failures of the token readers in throw mode. Readers catch them as ioexception (or
// std::exception) and report the file and line they were reading.
#include <exception>
#include <string>
#include <utility>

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

// A failure described by its own text, shown to the user by whoever catches it.
class ioError : public ioexception {
 public:
  explicit ioError(std::string text) : m_text(std::move(text)) {}
  const char* what() const noexcept override { return m_text.c_str(); }

 private:
  std::string m_text;
};
