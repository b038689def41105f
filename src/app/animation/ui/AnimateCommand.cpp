/*
 * Binds command 37822 to a handler that starts the animation wizard by calling flAnimate.
 */
#include "app/animation/ui/AnimateCommand.h"

#include "app/animation/ui/SheetAnimate.h"
#include "core/commands/CommandRouter.h"

namespace {

constexpr int kAnimate = 37822;

}  // namespace

void xyAnimate() { flAnimate(); }

void flInstallAnimateCommand() { cmSetCommandHandler(kAnimate, xyAnimate); }
