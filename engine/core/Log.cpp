/*
 * Writes each message to stderr while echo is on, then hands it to the subscribers in the order
 * they joined. The list, the id counter and the echo flag are shared by the whole process.
 * Subscribe returns the id that Unsubscribe needs; an unknown id is ignored.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>

namespace sa {

namespace {
struct Subscription {
    int id;
    // Shared so that the copy made in Write keeps a handler alive even if it unsubscribes itself
    // while running.
    std::shared_ptr<Log::Handler> handler;
};
std::vector<Subscription>& Subs() {
    static std::vector<Subscription> subs;
    return subs;
}
int g_nextId = 1;
bool g_echo = true;
}  // namespace

const char* LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Log: return "log";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Exception: return "exception";
    }
    return "log";
}

void Log::Write(LogKind kind, const std::string& text, const std::string& stack) {
    if (g_echo) {
        std::fprintf(stderr, "[%s] %s\n", LogKindName(kind), text.c_str());
        if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
    }
    // Copy so a handler may subscribe or unsubscribe while we deliver.
    const auto subs = Subs();
    // A handler removed during delivery still gets this message; one added waits for the next.
    for (const auto& s : subs) (*s.handler)(kind, text, stack);
}

int Log::Subscribe(Handler handler) {
    const int id = g_nextId++;
    Subs().push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subs = Subs();
    for (auto it = subs.begin(); it != subs.end(); ++it) {
        if (it->id == id) {
            subs.erase(it);
            return;
        }
    }
}

void Log::SetEcho(bool on) { g_echo = on; }

}  // namespace sa
