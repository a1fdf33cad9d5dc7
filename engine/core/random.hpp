#pragma once
// The one seeded source of randomness for the game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    /// Reseeds the source.
    static void Seed(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();
    /// The generator itself, for standard distributions.
    static std::mt19937_64& Engine();
};

}  // namespace engine
