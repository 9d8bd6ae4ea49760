#include "ui/Drawing.h"

#include <cmath>

namespace quillory::ui {

void Drawing::add(const Dot& dot, int boxWidth, int boxHeight) {
    const float reach = static_cast<float>(dot.width * kTwipsPerPixel) / 2;
    if (dot.x + reach < 0 || dot.y + reach < 0 || dot.x - reach > static_cast<float>(boxWidth) ||
        dot.y - reach > static_cast<float>(boxHeight)) {
        return;
    }
    const Place place{static_cast<int>(std::floor(dot.x / kTwipsPerPixel)),
                      static_cast<int>(std::floor(dot.y / kTwipsPerPixel)), dot.width, dot.colour};
    if (const auto earlier = places_.find(place); earlier != places_.end()) {
        order_.erase(earlier->second);
        places_.erase(earlier);
    }
    order_.push_back({dot, ++serial_});
    places_.emplace(place, std::prev(order_.end()));
}

void Drawing::clear() {
    order_.clear();
    places_.clear();
}

std::vector<Drawing::Dot> Drawing::dots() const {
    return dotsSince(0);
}

std::vector<Drawing::Dot> Drawing::dotsSince(std::uint64_t serial) const {
    auto first = order_.end();
    while (first != order_.begin() && std::prev(first)->serial > serial) {
        --first;
    }
    std::vector<Dot> out;
    for (auto it = first; it != order_.end(); ++it) {
        out.push_back(it->dot);
    }
    return out;
}

}  // namespace quillory::ui
