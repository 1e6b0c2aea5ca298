#pragma once
// What the print system made of a job that Qt's printer has just sent.

#include <optional>

#include "common/services.h"

namespace qrv {

// Whether the print system refused the job that a QPrinter on a system
// printer sent last from this thread (Qt hands the finished pages to CUPS
// when its painter ends, and says nothing of the answer): NotReady for a
// printer that is gone or a print service that cannot be reached, Rejected
// for any other refusal (a queue that does not accept jobs, a job it will not
// take); nothing when the job was taken, or where printing does not go
// through CUPS. Call it right after the painter ends, before anything else
// speaks to the print system.
std::optional<OutputResult::Status> LastPrintJobRefusal();

// The outcome named by an IPP status code (RFC 8011, 4.1.6): nothing for the
// successful codes, otherwise as LastPrintJobRefusal says.
std::optional<OutputResult::Status> RefusalOfIppStatus(int status);

}  // namespace qrv
