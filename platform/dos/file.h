// Files with DOS sharing modes and region locks, both of which hold between processes.
// Whatever fails here leaves its reason in `error_number`.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dos {

enum class Access { read, write, read_write, append };
enum class Creation { never, when_missing, always, new_only };  // `always` empties an old file
enum class Sharing { deny_none, deny_all };

struct OpenMode {
    Access access = Access::read;
    Creation creation = Creation::never;
    Sharing sharing = Sharing::deny_none;
    bool text = false;                        // `write` stores each LF as CR LF
    std::chrono::milliseconds patience = {};  // with others whose sharing mode refuses this open
};

struct Region {
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

enum class Lock { shared, exclusive };

// An open file; closed when it goes away. Locks belong to the File, not to the process.
class File {
public:
    File() = default;
    explicit File(std::string_view path, OpenMode mode = {});
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    explicit operator bool() const { return descriptor_ >= 0; }
    void close();

    // Reads give fewer bytes only at the end of the file. Writes write everything or fail; an
    // append is one piece that no other process can split.
    std::optional<std::size_t> read(std::span<char> buffer);
    std::optional<std::size_t> read_at(std::int64_t offset, std::span<char> buffer);
    bool write(std::string_view bytes);
    bool write_at(std::int64_t offset, std::string_view bytes);

    // From the current position to the end of the file, but no more than `limit` bytes.
    std::optional<std::string> read_up_to(std::size_t limit);

    std::optional<std::int64_t> length() const;
    bool set_length(std::int64_t length);

    // Puts what was written on the disk.
    bool commit();

    // Lets the disk begin with that while the program writes on, which shortens the `commit`.
    void start_commit();

    // Waits for the region, but no longer than `patience`. An exclusive lock needs write access.
    bool lock(Region region, Lock kind, std::chrono::milliseconds patience);
    void unlock(Region region);

    // `deny_all` is refused while the file is open anywhere else.
    bool change_sharing(Sharing sharing, std::chrono::milliseconds patience = {});

    // False once the file has been removed or renamed, or replaced by another.
    bool is_at(std::string_view path) const;

private:
    bool open_shared(const std::string& name, OpenMode mode);

    int descriptor_ = -1;
    bool text_ = false;
    bool writable_ = false;
};

bool remove_file(std::string_view path);

// The owner too, as far as that is allowed.
void copy_permissions(std::string_view from, std::string_view to);

// Replaces `to` in one step, if it exists.
bool rename_file(std::string_view from, std::string_view to);

}  // namespace dos
