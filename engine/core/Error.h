#pragma once
#include <stdexcept>
#include <string>

namespace sa {

// An error that remembers the call stack where it was raised, so the error pop-up can show it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    const std::string& stackTrace() const { return trace_; }

private:
    std::string trace_;
};

// The current call stack as text, one frame a line, demangled where possible.
std::string CaptureStackTrace(int skip = 1);

}  // namespace sa
