#pragma once
// What the WASH123D run dialog makes of the simulator's console: pause prompts to answer, the
// simulated time for the progress bar ("TIME:"), the error per iteration for the plot ("ABSERR ="),
// and crash lines on the error output. Qt-free, so that the rules run without a window.
#include <string>

struct EWsRunLine {
  bool answerPause = false;  // write "\n" to the simulator and show nothing
  bool progress = false;  // the bar and the step count go to position
  int position = 0;
  bool plot = false;  // the point (x, y) joins the plot
  double x = 0.0, y = 0.0;
  bool show = true;
};

class EWsRunMonitor {
 public:
  // transient: "TIME:" lines move the bar.
  explicit EWsRunMonitor(bool transient) : transient_(transient) {}
  EWsRunLine OnOutputLine(const std::string& text);
  // True for a line that tells of a crash (which marks the run aborted).
  static bool IsCrashLine(const std::string& text);

 private:
  bool transient_;
  int currentTime_ = 0;
  int errorCount_ = 0;
};
