/*
 * Sets up a table with one field for each detail of the caller, and the sysop's keys that go
 * through it.
 */
#include "bench/fuzz/harness/caller_details.h"

namespace fuzz {

void serve_caller_details(const test::Board& board) {
    std::vector<test::Field> fields;
    std::vector<test::Link> links;
    for (const char* keyword : {"NAME", "SID", "COMPANY", "PHONE1", "PHONE2", "PID"}) {
        fields.push_back({keyword});
        links.push_back({.keyword = keyword});
    }
    board.serve(fields, {}, links);
    board.write("BULLETIN.BBS", "A\r\nshort\r\nbulletin");
}

Keys caller_details_tour() {
    namespace key = pc::key;
    Keys keys = keys_from("\rI\r\rA\rN\rD\r\r");
    // F8 stays last: it ends the call, and keys after it would be lost.
    keys.insert(keys.end(), {key::alt_h, key::alt_h, key::alt_h, key::alt_n, key::function(3),
                             key::function(9), key::function(9), key::function(8)});
    return keys;
}

}  // namespace fuzz
