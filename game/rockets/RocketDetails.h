#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace game {

// The builder's sums over the parts present and the details line that shows them. The sums are
// taken again over the parts present on every change, so removing parts never leaves a float
// residue such as a mass of 2.9802322e-08 on an empty grid.
class RocketDetails {
  public:
    // `force` is the thrust of an engine part, 0 for every other part.
    void Add(int partId, std::int32_t price, float mass, float force = 0.f);
    // False when the part was not counted (already removed).
    bool Remove(int partId);

    std::int32_t finalPrice() const { return finalPrice_; }
    float weigth() const { return weigth_; }
    float trusther() const { return trusther_; }
    float RequiredForce() const { return weigth_ * 10.f; }

    // "Price: 0 Mass: 1.5 Force: 4 Required force: 15", the words in the player's language and
    // highlighted, the numbers in their shortest decimal form.
    std::string Text() const;

  private:
    struct Part {
        std::int32_t price = 0;
        float mass = 0.f;
        float force = 0.f;
    };
    void Sum();

    std::map<int, Part> parts_;
    std::int32_t finalPrice_ = 0;
    float weigth_ = 0.f;
    float trusther_ = 0.f;
};

}  // namespace game
