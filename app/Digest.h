#pragma once
#include <cstdint>
#include <string_view>

namespace app {

// A 64-bit digest of some bytes, the same on every machine. A digest given as the
// seed chains the new bytes onto what came before.
std::uint64_t Digest(std::string_view bytes, std::uint64_t seed = 0);

// The digest of a plain value's bytes, chained onto `seed`.
template <class T>
std::uint64_t DigestOf(const T& value, std::uint64_t seed) {
  return Digest({reinterpret_cast<const char*>(&value), sizeof value}, seed);
}

}  // namespace app
