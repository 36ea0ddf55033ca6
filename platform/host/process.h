// Child processes. They get an argument vector; no shell ever sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/line.h"

namespace host {

// The file that this process runs, with links resolved.
std::optional<std::string> own_program();

// Two connected sockets, one for us and one to hand to a child.
class Channel {
public:
    Channel();
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    explicit operator bool() const { return ours_ >= 0; }
    int ours() const { return ours_; }
    int theirs() const { return theirs_; }

    // Once the child has its copy; until then we would not see it go.
    void release_theirs();

    // The child reads the end of its input.
    void end_sending();

private:
    int ours_ = -1;
    int theirs_ = -1;
};

inline constexpr int null_device = -1;
inline constexpr int own_input = 0;
inline constexpr int own_output = 1;
inline constexpr int own_errors = 2;

struct Command {
    std::string program;  // a host path
    std::vector<std::string> arguments = {};
    std::vector<std::string> environment = {};  // NAME=value, besides ours
    std::string directory = {};                 // ours, if empty

    int input = null_device;
    int output = own_output;
    int errors = own_output;

    // The child finds it through KIVVEX_LINE. It inherits no other descriptor.
    std::optional<LineDescriptors> line = {};

    // It takes over the terminal on its input. Any other child has no terminal, nor its signals.
    bool interactive = false;
};

class Child {
public:
    // When the program cannot be started, `last_error` says why.
    explicit Child(const Command& command);
    ~Child();  // kills a child that is still running
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    explicit operator bool() const { return id_ > 0; }

    // Nothing while it runs. A fatal signal gives 128 and the signal's number.
    std::optional<int> exit_code();
    int wait();

    // Becomes readable when the child ends; negative on a host too old for that.
    int end_descriptor() const { return end_descriptor_; }

    // Both reach what the child has started, too. A hang-up is a request.
    void hang_up();
    void kill();

private:
    void collect(int options);

    int id_ = -1;
    int end_descriptor_ = -1;
    int lent_terminal_ = -1;
    std::optional<int> exit_code_;
};

}  // namespace host
