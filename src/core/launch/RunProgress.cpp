/*
 * Tracks how far a run has come and turns the gaps between finished steps into time estimates.
 * Step and StepTo set the step count and pass to RecordStep, which stores the time since the
 * previous step. The dialog's timer ticks arrive through OnTimer, which refreshes the elapsed
 * texts or the estimates built from those stored durations. Start must come first, since it sets
 * the clock the first duration is measured from and ticks before it are ignored.
 */
#include "core/launch/RunProgress.h"

#include <algorithm>
#include <cmath>

#include "core/launch/RunTimeTexts.h"

namespace {

// Below this mean (seconds) the steps are too quick to estimate from; the last usable mean is used.
constexpr double kSmallestAverage = 0.05;
// Starts at 1 second, so that a run too quick to measure still has a mean above zero to estimate
// from.
double sharedAverage = 1.0;

}  // namespace

void ERunProgress::ResetSharedAverage() { sharedAverage = 1.0; }

// Replaces the whole tracker, owner and totalSteps included, so both must be set after this call.
void ERunProgress::Init() { *this = ERunProgress{}; }

void ERunProgress::SetElapsedTimer(int timerId, int intervalMs) {
  elapsedTimerId_ = timerId;
  elapsedIntervalMs_ = intervalMs;
}

void ERunProgress::SetRemainingTimer(int timerId, int intervalMs) {
  remainingTimerId_ = timerId;
  remainingIntervalMs_ = intervalMs;
}

void ERunProgress::SetStepWindow(int n) {
  if (n > 3) window_ = n;
}

void ERunProgress::Start() {
  if (!owner || totalElapsedId_ == kUnused || elapsedTimerId_ == kUnused) return;
  // The first step has no step before it, so its duration counts from the start.
  startTime_ = lastStepTime_ = owner->Now();
  started_ = true;
  if (!owner->StartTimer(elapsedTimerId_, elapsedIntervalMs_)) return;
  if (remainingTimerId_ != kUnused) owner->StartTimer(remainingTimerId_, remainingIntervalMs_);
  if (progressId_ != kUnused && owner->IsProgressBar(progressId_)) {
    owner->SetProgressRange(progressId_, 0, totalSteps);
  }
  stepHistory_.clear();
}

void ERunProgress::OnTimer(int timerId) {
  if (!owner || !started_ || timerId == kUnused) return;
  if (timerId == elapsedTimerId_) ShowElapsedTimes();
  if (timerId == remainingTimerId_) ShowRemainingTimes();
}

void ERunProgress::Step(int n) {
  if (!owner) return;
  if (progressId_ != kUnused && owner->IsProgressBar(progressId_)) owner->StepProgress(progressId_);
  stepsDone_ += n > 0 ? n : 1;
  RecordStep();
}

void ERunProgress::StepTo(double position) {
  if (!owner) return;
  // The fraction is dropped: position 3.9 counts as 3 steps done.
  stepsDone_ = static_cast<int>(position);
  // The bar follows the position; stepping it by one would fall behind when steps are skipped.
  if (progressId_ != kUnused && owner->IsProgressBar(progressId_))
    owner->SetProgressPosition(progressId_, stepsDone_);
  RecordStep();
}

void ERunProgress::RecordStep() {
  // Once the last step is under way the total says the same as the step text. Forgetting the id
  // keeps ShowRemainingTimes from writing to the hidden item.
  if (stepsDone_ >= totalSteps - 1 && stepRemainingId_ != kUnused) {
    owner->HideItem(stepRemainingId_);
    stepRemainingId_ = kUnused;
  }
  const double now = owner->Now();
  const double duration = now - lastStepTime_;
  // Until the window is full the mean covers the steps so far; after that the oldest duration
  // makes room.
  if (static_cast<int>(recentDurations_.size()) < window_) {
    recentDurations_.push_back(duration);
  } else {
    recentDurations_.erase(recentDurations_.begin());
    recentDurations_.push_back(duration);
  }
  lastStepTime_ = now;
  stepHistory_.push_back(duration);
}

void ERunProgress::ShowElapsedTimes() {
  const double now = owner->Now();
  owner->SetItemText(totalElapsedId_, TotalElapsedText(now - startTime_));
  if (stepElapsedId_ != kUnused && stepsDone_ >= 1)
    owner->SetItemText(stepElapsedId_, StepElapsedText(now - lastStepTime_));
}

void ERunProgress::ShowRemainingTimes() {
  if (recentDurations_.empty()) return;
  double sum = 0;
  // Each duration is rounded first: 0.4, 0.4 and 1.2 seconds give 0 + 0 + 1, a mean of a third of
  // a second.
  for (double d : recentDurations_) sum += std::round(d);
  double average = sum / static_cast<double>(recentDurations_.size());
  if (average < kSmallestAverage) average = sharedAverage;
  sharedAverage = average;

  const double sinceLastStep = std::trunc(owner->Now() - lastStepTime_);
  // With 4 steps left, a mean of 10 and 3.7 seconds since the last step this is 40 - 3 = 37. An
  // overdue step cannot push it below 1.
  const double total = std::max(1.0, (totalSteps - stepsDone_) * average - sinceLastStep);
  if (totalRemainingId_ != kUnused) owner->SetItemText(totalRemainingId_, TotalRemainingText(total));
  if (stepRemainingId_ != kUnused) {
    double step = average - sinceLastStep;
    // A step about to end or overdue shows 5 seconds rather than a count near or below zero.
    if (step < 2) step = 5;
    owner->SetItemText(stepRemainingId_, StepRemainingText(step));
  }
}

void ERunProgress::Stop() {
  if (!owner) return;
  if (elapsedTimerId_ != kUnused) owner->StopTimer(elapsedTimerId_);
  if (remainingTimerId_ != kUnused) owner->StopTimer(remainingTimerId_);
  if (totalRemainingId_ != kUnused) owner->HideItem(totalRemainingId_);
  if (stepRemainingId_ != kUnused) owner->HideItem(stepRemainingId_);
  if (progressId_ != kUnused && owner->IsProgressBar(progressId_))
    owner->SetProgressPosition(progressId_, totalSteps);
}

std::string ERunProgress::GetStepTimeText(int index) const {
  if (index < 0 || index >= static_cast<int>(stepHistory_.size())) return "invalid";
  return StepTimeText(stepHistory_[static_cast<size_t>(index)]);
}
