/*
 * Stands between the program and the real pread, write, pwrite, ftruncate, fdatasync and rename,
 * since the linker's wrap option sends those calls to the __wrap_ functions here. Calls that
 * change something go through change(), which passes them on or plays out the planned fault; reads
 * are counted and failed on a path of their own. The plan and the counts are globals of one
 * process, so a plan has to be set before the calls it is meant for.
 */
#include "faults.h"

#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <csignal>

namespace test {
namespace {

// A write this short lies in one sector, and happens whole or not at all.
constexpr size_t largest_atomic_write = 8;

Fault planned = Fault::one_failure;
int countdown = -1;
bool struck = false;

DiskWatch watch;
std::bitset<1024> unsynced;

// The countdown drops below zero at the strike, so a plan strikes once: with 2, two calls pass,
// the third strikes, and strikes_now() is false from then on.
bool strikes_now() {
    if (countdown < 0 || countdown-- > 0) return false;
    return struck = true;
}

// `call` is given the number of bytes to write.
ssize_t change(size_t size, auto call) {
    // A full disk outlasts its strike, so later changes fail without being counted. A planned read
    // failure lets changes pass before strikes_now() is asked, which leaves the countdown to the
    // reads.
    const bool disk_is_full = struck && planned == Fault::full_disk;
    if (!disk_is_full && (planned == Fault::read_failure || !strikes_now())) return call(size);

    const bool halfway = planned == Fault::full_disk || planned == Fault::kill_halfway;
    if (halfway && !disk_is_full && size > largest_atomic_write) call(size / 2);
    if (planned == Fault::kill || planned == Fault::kill_halfway) raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

ssize_t change_file(int file, size_t size, auto call) {
    // Marked before the call, since a write that reports failure may still have stored half of its
    // bytes.
    unsynced.set(file);
    return change(size, call);
}

}  // namespace

void plan_fault(Fault fault, int calls_to_pass) {
    planned = fault;
    countdown = calls_to_pass;
    struck = false;
}

bool fault_struck() {
    return struck;
}

DiskWatch disk_watch() {
    watch.unsynced_files = unsynced.count();
    return watch;
}

extern "C" {

ssize_t __real_pread(int, void*, size_t, off_t);
ssize_t __real_write(int, const void*, size_t);
ssize_t __real_pwrite(int, const void*, size_t, off_t);
int __real_ftruncate(int, off_t);
int __real_fdatasync(int);
int __real_rename(const char*, const char*);

ssize_t __wrap_pread(int file, void* bytes, size_t size, off_t offset) {
    ++watch.reads;
    if (planned != Fault::read_failure || !strikes_now()) {
        return __real_pread(file, bytes, size, offset);
    }
    errno = EIO;
    return -1;
}

ssize_t __wrap_write(int file, const void* bytes, size_t size) {
    if (lseek(file, 0, SEEK_CUR) < 0) return __real_write(file, bytes, size);  // a pipe
    return change_file(file, size, [&](size_t part) { return __real_write(file, bytes, part); });
}

ssize_t __wrap_pwrite(int file, const void* bytes, size_t size, off_t offset) {
    return change_file(file, size,
                       [&](size_t part) { return __real_pwrite(file, bytes, part, offset); });
}

int __wrap_ftruncate(int file, off_t length) {
    return change_file(file, 0, [&](size_t) { return __real_ftruncate(file, length); });
}

int __wrap_fdatasync(int file) {
    const int result = change(0, [&](size_t) { return __real_fdatasync(file); });
    if (result == 0) unsynced.reset(file);
    return result;
}

int __wrap_rename(const char* from, const char* to) {
    if (unsynced.any()) ++watch.early_renames;
    return change(0, [&](size_t) { return __real_rename(from, to); });
}

}  // extern "C"

}  // namespace test
