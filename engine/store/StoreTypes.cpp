/*
 * Sends log lines to the sink or to stderr, and gives the store's enums their names as text.
 */
#include "engine/store/StoreTypes.h"

#include <cstdio>

namespace sa {

void StoreLog(const StoreLogSink& sink, StoreLogKind kind, const std::string& line) {
    // An empty std::function tests false; calling it would throw.
    if (sink) {
        sink(kind, line);
        return;
    }
    const char* tag = kind == StoreLogKind::Error     ? "error"
                      : kind == StoreLogKind::Warning ? "warning"
                                                      : "info";
    std::fprintf(stderr, "[store] %s: %s\n", tag, line.c_str());
}

const char* ToString(StoreVariant v) {
    // Any value other than Plain reads as "protected".
    return v == StoreVariant::Plain ? "plain" : "protected";
}

const char* ToString(StoreValueType t) {
    // There is no default case, so compilers can warn when a new enumerator has no name here. The
    // "?" after the switch covers numbers outside the enum, such as a 9 cast to the type.
    switch (t) {
        case StoreValueType::Int:
            return "int";
        case StoreValueType::Float:
            return "float";
        case StoreValueType::String:
            return "string";
        case StoreValueType::Long:
            return "long";
        case StoreValueType::Bool:
            return "bool";
        case StoreValueType::Vector3:
            return "vector3";
    }
    return "?";
}

const char* ToString(StoreSaveProblem p) {
    switch (p) {
        case StoreSaveProblem::None:
            return "none";
        case StoreSaveProblem::ReadOnly:
            return "read-only";
        case StoreSaveProblem::DiskFull:
            return "disk full";
        case StoreSaveProblem::FileError:
            return "file error";
        case StoreSaveProblem::KeyFile:
            return "key file";
        case StoreSaveProblem::LockFile:
            return "lock file";
    }
    // Reached when the value is none of the enumerators above.
    return "?";
}

}  // namespace sa
