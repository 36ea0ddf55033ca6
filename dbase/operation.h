// Inside the kit: the rule by which every operation treats the last status.
#pragma once

#include "dbase/status.h"

namespace dbase {

extern kit_status last_status;

// Does the work and keeps its status, unless an error is still standing.
kit_status operation(auto work) {
    if (failed(last_status)) return last_status;
    return last_status = work();
}

// Does the work whatever is standing, so that no lock or file is left behind. The older error wins.
kit_status releasing_operation(auto work) {
    const kit_status status = work();
    return operation([status] { return status; });
}

}  // namespace dbase
