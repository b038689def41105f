#pragma once
// The leak checker of the sanitizer build reads its stacks at exit, after Qt has closed the OpenGL
// driver: frames in an unloaded driver have no module name, so the driver's own allocations could
// not be told from ours. Pinning the loaded drivers keeps their names on those frames.

// Marks every graphics driver now loaded as never to be unloaded; call it before the application
// object is destroyed.
void ouPinGraphicsDrivers();
