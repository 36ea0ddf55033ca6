// Faults in the host's file calls, which the linker leads through faults.cpp.
#pragma once

namespace test {

enum class Fault {
    one_failure,   // one call that changes a file fails
    full_disk,     // a write stores half of its bytes, and every later change fails
    kill,          // the process is killed before a change
    kill_halfway,  // or in the middle of it
    read_failure,  // one read fails
};

// Lets that many calls pass, and strikes the next.
void plan_fault(Fault fault, int calls_to_pass);
bool fault_struck();

struct DiskWatch {
    int reads = 0;
    int unsynced_files = 0;  // written to, and not on the disk since
    int early_renames = 0;   // made while there were such files
};

DiskWatch disk_watch();

}  // namespace test
