#pragma once
// The desktop's resolution from the primary screen.

// Installs the reader behind ouGetScreenSize.
void drInstallQtScreenSize();
