#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogKind.h"

namespace sa {

// Process-wide log. Messages keep their rich-text tags verbatim; subscribers may come and go at any
// time, also from inside a delivery.
class Log {
public:
    using Handler = std::function<void(LogKind kind, const std::string& text, const std::string& stack)>;

    static void Info(const std::string& text) { Write(LogKind::Log, text, {}); }
    static void Warning(const std::string& text) { Write(LogKind::Warning, text, {}); }
    static void Error(const std::string& text) { Write(LogKind::Error, text, {}); }
    static void Exception(const std::string& text, const std::string& stack) {
        Write(LogKind::Exception, text, stack);
    }
    static void Write(LogKind kind, const std::string& text, const std::string& stack);

    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);

    // Echo to stderr (on by default; quiet for benchmarks).
    static void SetEcho(bool on);
};

}  // namespace sa
