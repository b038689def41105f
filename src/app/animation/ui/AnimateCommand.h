#pragma once
// Display > Animate..., in every module: the animation wizard.

void xyAnimate();
// Routes the command to its handler.
void flInstallAnimateCommand();
