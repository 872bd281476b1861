// A small pseudo-random generator (xorshift32) started from a fixed seed,
// so that the fruit on a tree falls the same way on every run and machine.
#ifndef QUIRNALDO_TOOLS_ORCHARD_PRNG_H_
#define QUIRNALDO_TOOLS_ORCHARD_PRNG_H_

#include <cstdint>

namespace quirnaldo::orchard {

class Prng {
 public:
  // Seed 0 would stay 0 for ever; it is moved off it.
  explicit Prng(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A whole number from low to high inclusive; low <= high.
  int Between(int low, int high) {
    const uint32_t span = static_cast<uint32_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
  }

 private:
  uint32_t state_;
};

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_PRNG_H_
