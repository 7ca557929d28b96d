#pragma once
// Exception types of the framework. Each carries the exact message the game
// reports; callers that do not care catch std::exception.
#include <stdexcept>
#include <string>

namespace Veltrix {

// An operation that is not valid for the object's current state or type.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Veltrix
