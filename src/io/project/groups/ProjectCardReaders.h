#pragma once
// The cards of a text project whose files the project subsystem hands to a reader itself: settings
// ("stngs"), colour palettes ("pal") and plots ("plt"); a settings or plot file opened by itself is
// read by the same readers.

void daInstallProjectCardReaders();
