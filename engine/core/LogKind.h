#pragma once

namespace sa {

// Kinds of log message; subscribers see each message with its kind.
enum class LogKind { Log, Warning, Error, Exception };

const char* LogKindName(LogKind kind);

}  // namespace sa
