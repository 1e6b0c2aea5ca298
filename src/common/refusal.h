#pragma once
// What a model event answers to an input: nothing when it took it, else the
// message that refused it. The model shows the message through its services
// as it refuses (the window's message box); the command line prints the
// returned message and exits 1, and never reads message boxes to learn it.

#include <optional>
#include <string>
#include <utility>

namespace qrv {

class [[nodiscard]] Refusal {
 public:
  // Taken.
  Refusal() = default;
  // Refused, saying why.
  static Refusal Because(std::string message) {
    Refusal refusal;
    refusal.message_ = std::move(message);
    return refusal;
  }

  // Whether the input was refused.
  explicit operator bool() const { return message_.has_value(); }
  // Why; empty when the input was taken.
  const std::string& message() const {
    static const std::string none;
    return message_ ? *message_ : none;
  }
  bool operator==(const Refusal&) const = default;

 private:
  std::optional<std::string> message_;
};

}  // namespace qrv
