#include "models/femwater/FemwaterRunMonitor.h"

#include "base/io/TokenReader.h"

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Takes skip tokens off the front of the line, then reads a real; the line keeps what is left.
bool numberAfterTokens(std::string& line, int skip, double& value) {
  const int mode = ioSetThrowMode(0);
  bool read = true;
  std::string token;
  for (int i = 0; read && i < skip; ++i) read = ioReadToken(line, token);
  read = read && ioReadDouble(line, value);
  ioSetThrowMode(mode);
  return read;
}

}  // namespace

EFwRunLine EFwRunMonitor::OnOutputLine(const std::string& text) {
  EFwRunLine line;
  if (contains(text, "Fortran P") || contains(text, "Press E")) {
    line.answerPause = true;
    return line;
  }
  // The program prints two "Time:" lines before its first step ends.
  if (transient_ && contains(text, "Time:") && ++timeLines_ > 2) {
    line.step = true;
    line.position = currentStep_;
    if (currentStep_ < steps_ - 1) ++currentStep_;
  }
  line.shown = text;
  double value = 0.0;
  bool read = false;
  if (contains(text, "Residual Error"))
    read = numberAfterTokens(line.shown, 3, value);
  else if (contains(text, "NPITER ="))
    read = numberAfterTokens(line.shown, 5, value);
  if (read) {
    line.plot = true;
    line.x = iterations_++;
    line.y = value;
  }
  return line;
}

bool EFwRunMonitor::IsCrashLine(const std::string& text) {
  return contains(text, "run-time") || contains(text, "forrt") || contains(text, "fort");
}
