#include "common/qt/print_job_outcome.h"

#include <QLibrary>

namespace qrv {
namespace {

// IPP status codes (RFC 8011, 4.1.6; the CUPS codes in its IPP extensions).
constexpr int kLastSuccess = 0x00ff;
constexpr int kNotFound = 0x0406;
constexpr int kServiceUnavailable = 0x0502;

}  // namespace

std::optional<OutputResult::Status> RefusalOfIppStatus(int status) {
  if (status >= 0 && status <= kLastSuccess) return std::nullopt;
  if (status == kNotFound || status == kServiceUnavailable) return OutputResult::Status::NotReady;
  return OutputResult::Status::Rejected;
}

std::optional<OutputResult::Status> LastPrintJobRefusal() {
  // The library Qt's print support sends the job through: the status of the
  // last request it made for this thread, which is the job's. Loaded here by
  // name, as its interface is small and stable and no headers are needed.
  static QLibrary cups("cups", 2);
  using LastError = int (*)();
  static const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastError"));
  if (lastError == nullptr) return std::nullopt;
  return RefusalOfIppStatus(lastError());
}

}  // namespace qrv
