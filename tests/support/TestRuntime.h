#pragma once
// A runtime bound for as long as the test or fixture that makes it lives.
#include "engine/runtime/Runtime.h"

namespace testsupport {

class TestRuntime : public engine::Runtime {
public:
    TestRuntime() : binding_(Bind()) {}

private:
    engine::RunContext::Binding binding_;
};

}  // namespace testsupport
