// The end of an add command, where the caller sends the files that the records name.
#pragma once

namespace door {

// Receives until every file on the upload list is in its job's archive, or until the caller gives
// up, which gives false. It leaves the list empty.
bool run_upload_batch();

// For a call that ends during the batch: as if the caller gave up there.
void give_up_upload_batch();

}  // namespace door
