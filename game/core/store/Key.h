#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/util/Vec3.h"

namespace game {

// One stored value: its name, its type, the default a missing key reads as, and for numbers the range in
// which the value means something. Each subsystem declares its keys once (in its *Keys.h) and every
// reader, writer and display goes through the declaration, so a default is never repeated by hand.
// A stored number outside the range (or a float that is not finite) reads as the default: a hand-edited
// or damaged save must not give a level of -5 or a free upgrade.
template <typename T>
class Key {
  public:
    static constexpr bool kRanged = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

    Key() = default;
    Key(std::string name, T def) : name_(std::move(name)), def_(std::move(def)) {}
    Key(std::string name, T def, T lo, T hi) requires kRanged : name_(std::move(name)),
                                                                def_(def),
                                                                lo_(lo),
                                                                hi_(hi) {}

    const std::string& name() const { return name_; }
    const T& def() const { return def_; }
    bool empty() const { return name_.empty(); }
    // The same key with the default a component's field gives (a scene may set a start value).
    Key WithDefault(T def) const {
        Key key = *this;
        key.def_ = std::move(def);
        return key;
    }
    // The same type, default and range under another name (the keys of a KeyFamily).
    Key Renamed(std::string name) const {
        Key key = *this;
        key.name_ = std::move(name);
        return key;
    }

    // Whether a stored value means something for this key.
    bool Holds(const T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            return std::isfinite(value) && value >= lo_ && value <= hi_;
        } else if constexpr (kRanged) {
            return value >= lo_ && value <= hi_;
        } else if constexpr (std::is_same_v<T, sa::Vec3>) {
            return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
        } else {
            return true;
        }
    }

  private:
    static constexpr T Lowest() {
        if constexpr (kRanged)
            return std::numeric_limits<T>::lowest();
        else
            return T{};
    }
    static constexpr T Highest() {
        if constexpr (kRanged)
            return std::numeric_limits<T>::max();
        else
            return T{};
    }

    std::string name_;
    T def_{};
    T lo_ = Lowest();
    T hi_ = Highest();
};

// Keys built from a record's id at run time ("asteroid_class_" + class, table id + "_data"): the fixed
// parts, the type, the default and the range are declared once; `For(id)` gives the key of one record.
template <typename T>
class KeyFamily {
  public:
    KeyFamily(std::string prefix, std::string suffix, T def)
        : prefix_(std::move(prefix)), suffix_(std::move(suffix)), proto_(std::string(), std::move(def)) {}
    KeyFamily(std::string prefix, std::string suffix, T def, T lo, T hi) requires Key<T>::kRanged
        : prefix_(std::move(prefix)),
          suffix_(std::move(suffix)),
          proto_(std::string(), def, lo, hi) {}

    Key<T> For(std::string_view id) const {
        std::string name = prefix_;
        name += id;
        name += suffix_;
        return proto_.Renamed(std::move(name));
    }
    const std::string& prefix() const { return prefix_; }
    const std::string& suffix() const { return suffix_; }
    const T& def() const { return proto_.def(); }

  private:
    std::string prefix_;
    std::string suffix_;
    Key<T> proto_;
};

}  // namespace game
