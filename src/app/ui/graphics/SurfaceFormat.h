#pragma once
// The OpenGL surface every window of the program uses: a compatibility profile (display lists and
// fixed-function drawing), RGBA with depth. Must run before the application object is made.
void drUseCompatibilityProfile();
