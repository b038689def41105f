#pragma once
// Hide, Show and Isolate of solids; start-up calls it.
void soInstallSolidVisibility();
