// The browser's X command.
#pragma once

namespace door {

// Asks which records and in what form, as far as the download level leaves a choice, and sends
// them.
void offer_download();

}  // namespace door
