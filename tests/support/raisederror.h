#pragma once

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

// The number of the RuntimeError an action raises, 0 when it raises none: the one way tests
// check a raised run-time error.
template <typename Action>
int RaisedError(Action&& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace vantrelisk
