// The sysop's status area: the last two rows of the local screen, which the caller never sees.
#pragma once

namespace door {

// What the board is to do after this call. Each is its letter in PCBOARD.SYS.
enum class SysopNext : char { nothing = ' ', next = 'N', exit_to_dos = 'X' };

// These draw nothing while the area or the local display is switched off.
void status_update();    // the caller's page
void status_clear();     // blank rows
void status_help_key();  // the next page: caller, hot keys, port

// Sets the letter, or takes it away when it is the one shown.
void set_sysop_next(SysopNext choice);

// Until this is called, every drawing of the caller's page sets that letter again.
void forget_sysop_next_choice();

// Whether the area is being drawn just now.
bool status_busy();

}  // namespace door
