#pragma once
// The refusals of a model event, shown through its services as they happen
// and handed back as the event's Refusal (common/refusal.h).

#include <string>
#include <utility>
#include <vector>

#include "common/refusal.h"
#include "common/run_time_error.h"
#include "common/services.h"

namespace qrv {

// Shows `message` and returns it as a refusal.
inline Refusal Refuse(Services& services, std::string message) {
  services.ShowMessage(message);
  return Refusal::Because(std::move(message));
}

// Runs one step under the common error handler (ErrorReport::Run): a step
// that raises RunTimeError shows its description, which comes back refused.
template <class Step>
Refusal RefusedStep(Services& services, Step&& step) {
  try {
    step();
    return {};
  } catch (const RunTimeError& error) {
    ErrorReport(services).Show(error);
    return Refusal::Because(error.what());
  }
}

// Several refusals told as one: their messages a line each, a message that
// repeats the one before it said once (as one message box after another).
class Refusals {
 public:
  // Adds `refusal`; returns whether it refused.
  bool Add(const Refusal& refusal) {
    if (!refusal) return false;
    if (messages_.empty() || messages_.back() != refusal.message()) {
      messages_.push_back(refusal.message());
    }
    return true;
  }
  // The refusal of them all; taken when none refused.
  Refusal result() const {
    if (messages_.empty()) return {};
    std::string joined = messages_.front();
    for (std::size_t i = 1; i < messages_.size(); ++i) joined += "\n" + messages_[i];
    return Refusal::Because(std::move(joined));
  }

 private:
  std::vector<std::string> messages_;
};

}  // namespace qrv
