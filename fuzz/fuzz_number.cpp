// Number entry and number text: any text reads as a number or "Overflow";
// every finite number formats, and its text reads back as the same number
// within the digits shown.

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "fuzz_input.h"
#include "shapes/shape_file.h"

namespace {

using qrv::fuzz::Check;

// The largest number whose 15 significant digits stay within a double: the
// digits shown for anything larger round up beyond the range.
constexpr double kLargestShown = 1.797693134862315e308;

void CheckShown(const std::string& text, double value, double tolerance, const char* format) {
  Check(!text.empty() && text.find_first_of(",\n") == std::string::npos,
        std::string(format) + " gave \"" + text + "\"");
  double back = 0.0;
  try {
    back = qrv::LeadingNumber(text);
  } catch (const qrv::RunTimeError&) {
    Check(std::fabs(value) > kLargestShown, "shown text does not read back: \"" + text + "\"");
    return;
  }
  Check(std::fabs(back - value) <= tolerance,
        std::string(format) + ": \"" + text + "\" for " + std::to_string(value));
}

void CheckDouble(double d) {
  if (!std::isfinite(d)) return;
  CheckShown(qrv::FormatGeneral(d), d, std::fabs(d) * 1e-14, "general");
  for (int decimals = 0; decimals <= 6; ++decimals) {
    if (std::fabs(d) > 1e300) break;  // hundreds of digits: the general format covers them
    const double step = std::pow(10.0, -decimals);
    CheckShown(qrv::FormatFixed(d, decimals), d, 0.5 * step * (1 + 1e-9) + std::fabs(d) * 1e-14,
               "fixed");
  }
}

void CheckFloat(float f) {
  if (!std::isfinite(f)) return;
  CheckShown(qrv::FormatGeneral(f), f, std::fabs(f) * 1e-6, "general single");
  for (int decimals = 0; decimals <= 6; ++decimals) {
    const double step = std::pow(10.0, -decimals);
    CheckShown(qrv::FormatFixed(f, decimals), f, 0.5 * step * (1 + 1e-6) + std::fabs(f) * 1e-6,
               "fixed single");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qrv::fuzz::Input input(data, size);
  const std::string text(reinterpret_cast<const char*>(data), size);

  // Any text: a number, or Overflow; never anything else.
  try {
    const double value = qrv::LeadingNumber(text);
    Check(std::isfinite(value), "entry read a number that is not finite");
    CheckDouble(value);
    CheckFloat(static_cast<float>(value));
  } catch (const qrv::RunTimeError& error) {
    Check(error.code() == qrv::ErrorCode::Overflow, "entry raised another error");
  }
  try {
    const double value = qrv::FieldNumber(text);
    Check(std::isfinite(value), "field read a number that is not finite");
  } catch (const qrv::RunTimeError& error) {
    Check(error.code() == qrv::ErrorCode::Overflow || error.code() == qrv::ErrorCode::TypeMismatch,
          "field raised another error");
  }

  // The same bytes as binary numbers.
  CheckDouble(input.Raw<double>());
  CheckFloat(input.Raw<float>());
  return 0;
}
