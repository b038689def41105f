#pragma once
// ERunProgress keeps a run dialog's progress bar and its elapsed-time and remaining-time texts. Two
// timers of the dialog drive it: the elapsed timer (every second) refreshes the elapsed times, the
// remaining timer (every five seconds) the estimates, which come from the mean of the last few step
// durations. Runs on the dialog's thread only.
#include <string>
#include <vector>

// What ERunProgress needs of its run dialog; control and timer ids are the dialog's own.
class RunProgressDialog {
 public:
  virtual ~RunProgressDialog() = default;
  virtual void SetItemText(int id, const std::string& text) = 0;
  virtual void HideItem(int id) = 0;
  // False when the id names no progress bar.
  virtual bool IsProgressBar(int id) = 0;
  virtual void SetProgressRange(int id, int low, int high) = 0;
  virtual void StepProgress(int id) = 0;
  virtual void SetProgressPosition(int id, int position) = 0;
  // False when the timer could not be started.
  virtual bool StartTimer(int timerId, int intervalMs) = 0;
  virtual void StopTimer(int timerId) = 0;
  // The time now, in seconds on a clock that never goes back.
  virtual double Now() = 0;
};

class ERunProgress {
 public:
  static constexpr int kUnused = -1;

  // The defaults: no controls, no timers, intervals 1000 and 5000 ms, no steps, a window of 3.
  void Init();

  void SetElapsedTimer(int timerId, int intervalMs);
  void SetRemainingTimer(int timerId, int intervalMs);
  void SetTotalElapsedId(int id) { totalElapsedId_ = id; }
  void SetTotalRemainingId(int id) { totalRemainingId_ = id; }
  void SetStepElapsedId(int id) { stepElapsedId_ = id; }
  void SetStepRemainingId(int id) { stepRemainingId_ = id; }
  void SetProgressId(int id) { progressId_ = id; }
  // The number of recent steps the estimate averages; accepted only above 3.
  void SetStepWindow(int n);

  // Starts the clocks; does nothing without an owner, a total elapsed text and an elapsed timer.
  void Start();
  // Passes every timer id of the dialog on; other ids are ignored.
  void OnTimer(int timerId);
  // n steps finished (1 when n is 0 or less).
  void Step(int n);
  // The step at this position finished.
  void StepTo(double position);
  void Stop();
  // The duration of a finished step as "%2d:%2d:%2d", or "invalid" for an index out of range.
  std::string GetStepTimeText(int index) const;

  // The estimates fall back on the last usable average of any tracker; a new project starts afresh.
  static void ResetSharedAverage();

  RunProgressDialog* owner = nullptr;
  int totalSteps = 0;

 private:
  void RecordStep();
  void ShowElapsedTimes();
  void ShowRemainingTimes();

  std::vector<double> stepHistory_;
  int totalElapsedId_ = kUnused;
  int totalRemainingId_ = kUnused;
  int stepElapsedId_ = kUnused;
  int stepRemainingId_ = kUnused;
  int progressId_ = kUnused;
  int elapsedTimerId_ = kUnused;
  int remainingTimerId_ = kUnused;
  int elapsedIntervalMs_ = 1000;
  int remainingIntervalMs_ = 5000;
  int stepsDone_ = 0;
  std::vector<double> recentDurations_;
  int window_ = 3;
  double startTime_ = 0;
  double lastStepTime_ = 0;
  bool started_ = false;
};
