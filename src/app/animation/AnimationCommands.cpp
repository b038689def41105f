/*
 * Connects the Play Animation command id to the handler that starts film playback, and installs
 * the animation settings along with it.
 */
#include "app/animation/AnimationCommands.h"

#include "core/commands/CommandRouter.h"
#include "geom/animation/AnimationSettings.h"
#include "plots/animation/FilmPlayback.h"

namespace {

constexpr int kPlayAnimation = 37820;

}  // namespace

void xyPlayAnimation() { flPlayFilmLoop(); }

void flInstallAnimationCommands() {
  flInstallAnimationSettings();
  cmSetCommandHandler(kPlayAnimation, xyPlayAnimation);
}
