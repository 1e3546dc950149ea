#pragma once
// Bad input is what a fuzzer feeds: the log lines it earns would only bury libFuzzer's own output.
#include "engine/core/Log.h"

struct QuietLog {
    QuietLog() { sa::Log::SetEcho(false); }
};
