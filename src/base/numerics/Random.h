#pragma once
// Random values from the run-time library's generator (std::rand and its seed), and the same
// deviates from a generator of one's own whose seed can be kept, so that a set of draws can be made
// again.

// A 15-bit generator: integers 0..32767 from a seed, the same sequence for the same seed.
class gnRandomGenerator {
 public:
  explicit gnRandomGenerator(unsigned seed = 1) : m_state(seed) {}
  void Seed(unsigned seed) { m_state = seed; }
  int Next();

 private:
  unsigned m_state;
};

// A standard normal value (polar method).
double gnGaussianDeviate();
double gnNormalDeviate(gnRandomGenerator& generator);
// mean + sd * gnGaussianDeviate() drawn until it lies within [lower, upper]. Bounds that the draws
// cannot meet (reversed bounds, or sd 0 with the mean outside) end after a fixed number of draws with
// the last value clamped into the bounds, instead of looping for ever.
double gnBoundedGaussian(double mean, double sd, double lower, double upper);
double gnTruncatedNormal(gnRandomGenerator& generator, double mean, double sd, double lower, double upper);
// The current time in seconds, shifted right by one bit.
unsigned gnTimeSeed();
// A value of the generator other than 0.
int gnRandomNonZero();
