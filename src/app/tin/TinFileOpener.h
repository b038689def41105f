#pragma once
// TIN card files (kind 5, first token "tin") in the open dispatcher's table of readers and among
// the cards of text projects.

// Registers the TIN card reader with the open dispatcher and the text project reader.
void daInstallTinFileReader();
