#pragma once
// The Display menu's animation commands, in every module.

// Display > Play Animation...: plays the film of the last recording.
void xyPlayAnimation();
// Routes the commands to their handlers and plugs the animation settings into the settings pass.
void flInstallAnimationCommands();
