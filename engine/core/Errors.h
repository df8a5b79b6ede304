#pragma once
// The engine's error types: raised to a caller only where an API says so; everywhere else
// failures are logged and a neutral value is returned.

#include <stdexcept>
#include <string>

namespace Stage {

/// Base of every error the engine, the framework and the game raise on purpose.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define STAGE_ERROR_TYPE(Name)  \
    class Name : public Error { \
    public:                     \
        using Error::Error;     \
    }

STAGE_ERROR_TYPE(NullReferenceError);
STAGE_ERROR_TYPE(InvalidCastError);
STAGE_ERROR_TYPE(ListModifiedError);
STAGE_ERROR_TYPE(ArgumentError);
STAGE_ERROR_TYPE(FormatError);
STAGE_ERROR_TYPE(OverflowError);
STAGE_ERROR_TYPE(InvalidOperationError);

#undef STAGE_ERROR_TYPE

}  // namespace Stage
