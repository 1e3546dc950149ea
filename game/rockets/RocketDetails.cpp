/*
 * Keeps price, mass and thrust by part id and rebuilds the three totals from that map after each
 * change, so the getters and the details line read ready sums. Adding an id again replaces its
 * entry instead of counting it twice.
 */
#include "game/rockets/RocketDetails.h"

#include "engine/util/FloatMath.h"
#include "engine/util/FloatText.h"
#include "game/core/translation/Translation.h"

namespace game {

void RocketDetails::Add(int partId, std::int32_t price, float mass, float force) {
    parts_[partId] = Part{price, mass, force};
    Sum();
}

bool RocketDetails::Remove(int partId) {
    if (parts_.erase(partId) == 0) return false;
    Sum();
    return true;
}

// The price is summed in 64 bits and narrowed once at the end: two parts at 2,000,000,000 make
// 4,000,000,000, which is held at 2,147,483,647 instead of wrapping.
void RocketDetails::Sum() {
    std::int64_t price = 0;
    float mass = 0.f;
    float force = 0.f;
    for (const auto& [id, part] : parts_) {
        price = sa::FloatMath::SaturatingAdd64(price, part.price);
        mass += part.mass;
        force += part.force;
    }
    finalPrice_ = sa::FloatMath::SaturateToInt32(price);
    weigth_ = mass;
    trusther_ = force;
}

std::string RocketDetails::Text() const {
    const auto word = [](const char* english) {
        return "<color=cyan>" + Translation::Translate(english) + "</color> ";
    };
    return word("Price:") + std::to_string(finalPrice_) + " " + word("Mass:") +
           sa::FloatText::Format(weigth_) + " " + word("Force:") + sa::FloatText::Format(trusther_) + " " +
           word("Required force:") + sa::FloatText::Format(RequiredForce());
}

}  // namespace game
