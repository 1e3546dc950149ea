#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace sa {

// An ordered list of handlers (a button's click list, a timer's tick list). Handlers run in the order
// added; one may clear the list, add to it or destroy the list's owner while it runs: each Invoke
// walks a snapshot.
template <typename... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler h) { handlers_->push_back(std::make_shared<Handler>(std::move(h))); }
    void RemoveAllListeners() { handlers_ = std::make_shared<List>(); }
    size_t size() const { return handlers_->size(); }
    bool empty() const { return handlers_->empty(); }

    void Invoke(Args... args) const {
        const auto snapshot = handlers_;  // survives a clear or the owner's destruction
        const List copy = *snapshot;
        for (const auto& h : copy) (*h)(args...);
    }

private:
    using List = std::vector<std::shared_ptr<Handler>>;
    std::shared_ptr<List> handlers_ = std::make_shared<List>();
};

}  // namespace sa
