/*
 * Builds a new file under a draft name beside the old one and renames it into place once its
 * contents are committed. `create_file` resolves the name, holds the old file and hands a small
 * writer to `replace_file`, which runs it on the draft and removes the draft if any step fails.
 */
#include "dbase/replacement.h"

#include <utility>

#include "platform/dos/path.h"
#include "platform/dos/system.h"

namespace dbase {
namespace {

constexpr char draft_ending[] = ".$$$";

constexpr dos::OpenMode old_file_mode = {.access = dos::Access::read_write,
                                         .sharing = dos::Sharing::deny_all};
constexpr dos::OpenMode draft_mode = {.access = dos::Access::read_write,
                                      .creation = dos::Creation::new_only,
                                      .sharing = dos::Sharing::deny_all};

dos::File create_draft(const std::string& path) {
    dos::File draft(path, draft_mode);
    // The error tested here is that of the open just above, so no other call may come between. A
    // leftover draft is removed and the open tried once more, not in a loop.
    if (draft || !dos::error_is_file_exists() || !dos::remove_file(path)) return draft;
    return dos::File(path, draft_mode);
}

}  // namespace

kit_status replace_file(const std::string& path, const Writer& write, dos::File& successor) {
    const std::string draft_path = path + draft_ending;
    dos::File draft = create_draft(draft_path);
    if (!draft) return error_cannot_create;
    dos::copy_permissions(path, draft_path);  // before it holds anything private

    kit_status status = write(draft);
    if (!failed(status) && !draft.commit()) status = error_cannot_write;
    if (!failed(status) && !dos::rename_file(draft_path, path)) status = error_cannot_create;
    if (failed(status)) {
        dos::remove_file(draft_path);
        return status;
    }
    successor = std::move(draft);
    return status_ok;
}

kit_status create_file(std::string_view name, std::string_view bytes, std::int64_t length) {
    const auto path = dos::real_path(name);
    if (!path) return error_cannot_create;

    // Held until the return, so the old file stays denied to others through the rename.
    const dos::File old_file(*path, old_file_mode);
    if (!old_file && dos::error_is_sharing_violation()) return error_in_use;
    if (!old_file && !dos::error_is_not_found()) return error_cannot_open;

    const auto write = [bytes, length](dos::File& draft) {
        // With 32 bytes and a length of 512 the draft is set to 512 first; with length 0 it is not
        // resized.
        const bool grown = std::ssize(bytes) >= length || draft.set_length(length);
        return draft.write(bytes) && grown ? status_ok : error_cannot_write;
    };
    dos::File created;
    return replace_file(*path, write, created);
}

}  // namespace dbase
