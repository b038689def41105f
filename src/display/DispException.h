#pragma once
// The exception of the display: a drawing pass that cannot go on unwinds with it to the draw
// routine, which decides what the user sees of it.
#include <stdexcept>
#include <string>

// The user held Escape; dropped silently by the draw routine.
inline constexpr const char* kDispEscape = "Escape";
// A list could not be begun during a drawing pass; shown as a warning.
inline constexpr const char* kDispGLFailed = "Open GL display failed";

class DispException : public std::runtime_error {
 public:
  explicit DispException(const std::string& message) : std::runtime_error(message) {}
};
