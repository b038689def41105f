#pragma once
// The cards of a text project whose files the project subsystem hands to a reader itself: settings
// ("stngs"), colour palettes ("pal") and plots ("plt"); plot files opened with File > Open as well.

void daInstallProjectCardReaders();
