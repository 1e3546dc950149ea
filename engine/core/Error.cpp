/*
 * Captures the call stack as text and puts demangled names in place of raw symbol lines. Error
 * does this in its constructor, so the trace tells where the error was made, not where it was
 * caught.
 */
#include "engine/core/Error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace sa {

Error::Error(const std::string& message) : std::runtime_error(message), trace_(CaptureStackTrace(2)) {}

std::string CaptureStackTrace(int skip) {
    void* frames[48];
    const int n = backtrace(frames, 48);
    // One malloc'ed block holds both the pointers and the strings, so a single free releases it.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, n), &std::free);
    std::string out;
    if (!symbols) return out;
    for (int i = skip; i < n; ++i) {
        std::string line = symbols.get()[i];
        // "binary(mangled+0x12) [0x...]": demangle the part between '(' and '+'.
        const auto open = line.find('(');
        const auto plus = line.find('+', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> dem(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            // The name replaces the whole line; a frame that cannot be demangled keeps its raw
            // text.
            if (status == 0 && dem) line = std::string(dem.get());
        }
        out += "  at " + line + "\n";
    }
    return out;
}

}  // namespace sa
