#include "cli/outcome.h"

#include <charconv>
#include <cmath>

#include "cli/text_input.h"

namespace qrv::cli {
namespace {

std::optional<double> Decimal(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "7/8", "1 1/4": digits only, a non-zero denominator.
std::optional<double> Fraction(std::string_view text) {
  double whole = 0.0;
  const std::size_t blank = text.find(' ');
  if (blank != std::string_view::npos) {
    const std::string_view head = text.substr(0, blank);
    if (!AllDigits(head)) return std::nullopt;
    whole = *Decimal(head);
    text = Trimmed(text.substr(blank + 1));
  }
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view top = text.substr(0, slash), bottom = text.substr(slash + 1);
  if (!AllDigits(top) || !AllDigits(bottom)) return std::nullopt;
  const double denominator = *Decimal(bottom);
  if (denominator == 0.0) return std::nullopt;
  return whole + *Decimal(top) / denominator;
}

}  // namespace

std::string PlainCaption(std::string_view caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) {
    caption.remove_suffix(1);
  }
  return std::string(caption);
}

void Outcome::Value(const std::string& key, const std::string& caption, const std::string& text) {
  lines.push_back(caption + " = " + text);
  Field(key, caption, text);
}

void Outcome::Field(const std::string& key, const std::string& caption, const std::string& text) {
  Json box = {{"caption", caption}, {"text", text}};
  if (const std::optional<double> number = ShownNumber(text)) box["value"] = *number;
  json[key] = std::move(box);
}

void Outcome::List(const std::string& key, const std::vector<std::string>& entries) {
  lines.insert(lines.end(), entries.begin(), entries.end());
  json[key] = entries;
}

void Outcome::Refuse(std::string message) {
  exitCode = kRefused;
  lines.clear();
  json = Json::object();
  notes.clear();
  errors.push_back(std::move(message));
}

std::optional<double> ShownNumber(std::string_view text) {
  text = Trimmed(text);
  if (const std::optional<double> number = Decimal(text)) return number;
  return Fraction(text);
}

}  // namespace qrv::cli
