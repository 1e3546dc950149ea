#pragma once
#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Spreads work over physics steps: one item per step, then `end` one step after the last item.
class AsyncForeach : public sa::Component {
  public:
    std::vector<std::any> list;
    std::function<void(std::any&)> func;
    std::function<void()> end;
    bool run = false;
    size_t max = 0;  // item count when started
    size_t index = 0;

    static AsyncForeach* Run(std::vector<std::any> list, std::function<void(std::any&)> func,
                             std::function<void()> onEnd);

    // Copies the items into a list of their own first, so the caller's array may change meanwhile.
    template <typename T, typename F>
    requires(!std::is_same_v<T, std::any>) static AsyncForeach* Run(const std::vector<T>& items, F func,
                                                                    std::function<void()> onEnd) {
        std::vector<std::any> copy(items.begin(), items.end());
        std::function<void(std::any&)> each = [f = std::move(func)](std::any& item) {
            f(std::any_cast<T&>(item));
        };
        return Run(std::move(copy), std::move(each), std::move(onEnd));
    }

  protected:
    void FixedUpdate(float dt) override;
};

}  // namespace game
