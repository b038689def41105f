/*
 * Computes the geometry and text of the film overlays, the clock and the iso-value label, in
 * window pixels. The clock works in three modes on one shared static state: preparing stores the
 * hand position of each frame, drawing combines a stored hand with the frame's time text, and
 * releasing resets the state. Sizes are fractions of the window width measured while preparing, so
 * a resized window needs a new preparation.
 */
#include "geom/animation/AnimationClock.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <numbers>

#include "base/Messages.h"
#include "geom/animation/AnimationOpts.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr int kMeasureFont = 2;

struct ClockState {
  bool prepared = false;
  double width = 0.0;  // W
  double lineY[2] = {0.0, 0.0};
  std::vector<Point2d> hands;
};

ClockState& animationClockState() {
  static ClockState state;
  return state;
}

double textWidth(const std::string& text) {
  int w = 0, h = 0, d = 0;
  drGetTextSize(text, kMeasureFont, &w, &h, &d);
  return w;
}

void prepare(int count) {
  ClockState& c = animationClockState();
  // Cleared before anything can fail, so a count below 1 or a failed allocation leaves a clock
  // that draws nothing.
  c.prepared = false;
  c.hands.clear();
  if (count < 1) return;
  int windowWidth = 0, windowHeight = 0;
  drGetWindowSize(&windowWidth, &windowHeight);
  const double W = windowWidth, S = 0.12 * W, L = 0.035 * W;
  int sw = 0, sh = 0, sd = 0;
  drGetTextSize("123.4567890", kMeasureFont, &sw, &sh, &sd);
  try {
    c.hands.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("fliDrawClock");
    return;
  }
  const std::vector<double>& times = flFilmLoopOptions.frameTimes;
  const double t0 = times.empty() ? 0.0 : times.front(), span = flFilmLoopOptions.endTime - t0;
  for (int i = 0; i < count; ++i) {
    // A frame beyond the stored times falls back to the start time, which puts its hand at the
    // top.
    const double t = static_cast<std::size_t>(i) < times.size() ? times[static_cast<std::size_t>(i)] : t0;
    // The angle is the share of the film elapsed; a zero span gives 0 instead of a division by
    // zero. From 0 to 10, time 2.5 gives a quarter turn. Adding pi in the cosine below makes angle
    // 0 point up, as y grows downwards, so the quarter turn points right.
    const double theta = span != 0.0 ? 2.0 * std::numbers::pi * (t - t0) / span : 0.0;
    c.hands[static_cast<std::size_t>(i)] = {W - S / 2 + L * std::sin(theta), S / 2 + L * std::cos(theta + std::numbers::pi)};
  }
  // The last hand is set to the first whatever its own time gave, so the turn closes exactly.
  c.hands.back() = c.hands.front();  // one full turn
  c.width = W;
  c.lineY[0] = S + sh / 2.0 + 10;
  c.lineY[1] = S + sh / 2.0 + 30;
  c.prepared = true;
}

}  // namespace

bool fliClockPicture(const flDateContext* context, int index, float time, flClockPicture& picture) {
  const ClockState& c = animationClockState();
  // On false the picture is left untouched, so the caller must test the result before drawing it.
  if (!c.prepared || index < 0 || static_cast<std::size_t>(index) >= c.hands.size()) return false;
  const double W = c.width, S = 0.12 * W, R = 0.1 * W;
  const bool dates = context && context->showDates;
  picture.square = {W - S, 0, S, S};
  picture.dial = {W - (S / 10 + R), S / 10, R, R};
  picture.label = {W - S, S, S, dates ? 40.0 : 20.0};
  picture.centre = {W - S / 2, S / 2};
  picture.hand = c.hands[static_cast<std::size_t>(index)];
  picture.lines.clear();
  const auto centred = [&](const std::string& text, int line) {
    picture.lines.push_back({text, W - S / 2 - textWidth(text) / 2, c.lineY[line]});
  };
  if (dates) {
    std::string text;
    fnFormatRefTimeDate(context->refTime, time, text);
    const std::size_t gap = text.find(' ');
    centred(text.substr(0, gap), 0);
    const std::size_t rest = text.find_first_not_of(' ', gap);
    centred(rest == std::string::npos ? std::string() : text.substr(rest), 1);
  } else {
    char text[64];
    std::snprintf(text, sizeof text, "%1.2f", static_cast<double>(time));
    centred(text, 0);
  }
  return true;
}

std::string fliIsoValueText(const std::string& name, double value) {
  char text[64];
  // Zero also takes the exponent form. For example 0.0005 gives 5.000E-04 and 0.25 gives 0.250.
  std::snprintf(text, sizeof text, std::fabs(value) < 0.001 ? "  %.3E" : "  %.3f", value);
  return name + text;
}

flIsoValuePicture fliIsoValueLabelPicture(const std::string& name, double value, int windowWidth, int windowHeight) {
  flIsoValuePicture p;
  p.text.text = fliIsoValueText(name, value);
  int tw = 0, ascent = 0, descent = 0;
  drGetTextSize(p.text.text, kMeasureFont, &tw, &ascent, &descent);
  const int th = ascent + descent;
  // The box exceeds the text by 4% of the window each way. In a window 1000 wide, text of 80 gives
  // a box of 120 starting at 879, and the text starts at 900, about 20 pixels inside.
  const int g = static_cast<int>(0.04 * windowWidth + tw), b = static_cast<int>(0.04 * windowHeight + th);
  p.box = {static_cast<double>(windowWidth - g - 1), 1.0, static_cast<double>(g), static_cast<double>(b)};
  p.text.x = windowWidth - tw / 2 - g / 2;
  p.text.y = 0.02 * windowHeight + th;
  return p;
}

void fliDrawClock(const flDateContext* context, int index, int mode, int count, float time) {
  if (mode == 1) return prepare(count);
  if (mode == 2) {
    // Replacing the whole state also clears prepared, so mode 0 draws nothing until mode 1 runs
    // again.
    animationClockState() = ClockState();
    return;
  }
  flClockPicture picture;
  if (mode == 0 && fliClockPicture(context, index, time, picture)) fliDrawClockPicture(picture);
}
