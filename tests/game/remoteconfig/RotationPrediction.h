#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace configtest {

// The weights a shuffle deals at this wall-clock second, worked out with the C library's own
// 48-bit generator, reseeded before every draw as the game does.
inline std::vector<int> predictedWeights(int64_t second, std::size_t count) {
    std::vector<int> pool(count);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> weights;
    for (std::size_t i = 0; i < count; ++i) {
        ::srand48(static_cast<long>(second));
        std::size_t drawn = static_cast<std::size_t>(::lrand48()) % pool.size();
        weights.push_back(pool[drawn]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    return weights;
}

// The positions of the entries in the order they are offered: highest weight first.
inline std::vector<std::size_t> offerOrder(const std::vector<int>& weights) {
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    return order;
}

}  // namespace configtest
