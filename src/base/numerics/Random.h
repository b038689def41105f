#pragma once
// Random values from the run-time library's generator (std::rand and its seed).

// A standard normal value (polar method).
double gnGaussianDeviate();
// mean + sd * gnGaussianDeviate() drawn until it lies within [lower, upper]. Bounds that the draws
// cannot meet (reversed bounds, or sd 0 with the mean outside) end after a fixed number of draws with
// the last value clamped into the bounds, instead of looping for ever.
double gnBoundedGaussian(double mean, double sd, double lower, double upper);
// The current time in seconds, shifted right by one bit.
unsigned gnTimeSeed();
// A value of the generator other than 0.
int gnRandomNonZero();
