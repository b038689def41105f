#pragma once
// The ways solids come in from card files: SOLID files opened by kind and "solid" cards of text
// projects. XSECT files are refused with a message until cross sections exist.
void daInstallSolidFileReaders();
