#pragma once
// The ways solids and cross sections come in from card files: SOLID and XSECT files opened by kind
// and the "solid" and "xsect" cards of text projects.
void daInstallSolidFileReaders();
