#pragma once
// A shared trace for tests that record the order in which hooks and callbacks run.
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

// The trace as one line, entries separated by blanks.
inline std::string Joined() {
    std::string s;
    for (auto& e : Trace()) s += (s.empty() ? "" : " ") + e;
    return s;
}

}  // namespace testsupport
