#pragma once
// Failures of readers, writers and model checks. The token readers in throw mode raise the three
// token failures; readers catch them as ioexception (or std::exception) and report the file and
// line they were reading. EException is not an ioexception: a reader's handler lets it pass.
#include <exception>
#include <string>
#include <utility>

class ioexception : public std::exception {
 public:
  const char* what() const noexcept override { return ""; }
};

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

// A failure described by its own text, shown to the user by whoever catches it. A null text is
// the empty message.
class ioError : public ioexception {
 public:
  explicit ioError(std::string text) : m_text(std::move(text)) {}
  explicit ioError(const char* text) : m_text(text ? text : "") {}
  const char* what() const noexcept override { return m_text.c_str(); }

 private:
  std::string m_text;
};

// A general failure with a message, for routines that are not token readers.
class EException : public std::exception {
 public:
  explicit EException(std::string text) : m_text(std::move(text)) {}
  explicit EException(const char* text) : m_text(text ? text : "") {}
  const char* what() const noexcept override { return m_text.c_str(); }

 private:
  std::string m_text;
};
