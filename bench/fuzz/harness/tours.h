// Keys that lead through the programs' screens, on the table of orders.
#pragma once

#include <string>

namespace fuzz::tour {

// The door. Each starts at the main menu and ends there.
inline const std::string menu = "I\r\rD\r\r\rS\rZ\r?\r\r";
inline const std::string add =
    "A\rFlyers\r\r2\r1\r\r\rY12/31/99\r1\rB.TXT\rA note\r/S\rT\r1.5\rN\r";
inline const std::string browse = "B\r+-NPI\r+-NPDUH\r\rSO\r\rT\rQQ\r";
inline const std::string edit = "B\r\r3\rNew\r12\rMore\r\033Y\r14\r2\rQ\r";
inline const std::string report = "B\rXAT\rQ\r";

// The manager, from its header report on.
inline const std::string manager_views = "\r+-NPI\r+-NPM\r\rH\rSO\r\rSQJ2\rD";
inline const std::string manager_edit = "E\r\r\r\r\r\r\r\r\r\r\r\033\r\r\r\r\r\r";

}  // namespace fuzz::tour
