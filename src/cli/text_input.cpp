#include "cli/text_input.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "common/platform/utf8_path.h"

namespace qrv::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Digits with at most one point, at least one digit; returns the characters used.
std::size_t Mantissa(std::string_view text) {
  std::size_t i = 0, digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  return digits > 0 ? i : 0;
}

bool IsPlainNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t mantissa = Mantissa(text.substr(i));
  if (mantissa == 0) return false;
  i += mantissa;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == start) return false;
  }
  return i == text.size();
}

}  // namespace

std::string Folded(std::string_view text) {
  std::string folded;
  for (char c : Trimmed(text)) {
    if (IsBlank(c)) {
      if (folded.back() != ' ') folded += ' ';
    } else {
      folded += AsciiLower(c);
    }
  }
  return folded;
}

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

std::optional<std::string> NumberError(std::string_view field, std::string_view text) {
  if (text.size() > kMaxNumberText) {
    return std::string(field) + ": the number is longer than " + std::to_string(kMaxNumberText) +
           " characters";
  }
  if (IsPlainNumber(Trimmed(text))) return std::nullopt;
  return std::string(field) + ": \"" + Shown(text) + "\" is not a number";
}

std::optional<std::string> WholeNumberError(std::string_view field, std::string_view text,
                                            int& value) {
  if (text.size() > kMaxNumberText) {
    return std::string(field) + ": the number is longer than " + std::to_string(kMaxNumberText) +
           " characters";
  }
  const std::string_view digits = Trimmed(text);
  const std::size_t start = !digits.empty() && digits.front() == '-' ? 1 : 0;
  if (digits.size() == start ||
      digits.find_first_not_of("0123456789", start) != std::string_view::npos) {
    return std::string(field) + ": \"" + Shown(text) + "\" is not a whole number";
  }
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::string(field) + ": " + std::string(digits) + " is out of range";
  }
  value = number;
  return std::nullopt;
}

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }

std::optional<std::string> ReadListText(const std::string& path, std::istream& in,
                                        std::string& error, std::size_t limit) {
  std::ifstream file;
  const bool standardInput = path == "-";
  const std::string name = InputName(path);
  if (!standardInput) {
    file.open(PathFromUtf8(path), std::ios::binary);
    if (!file) {
      error = path + ": the file cannot be opened";
      return std::nullopt;
    }
  }
  std::istream& stream = standardInput ? in : file;
  // Read in blocks up to one byte past the limit, so that a small file costs
  // little and an endless stream stops there.
  std::string text;
  char block[1 << 16];
  while (text.size() <= limit && stream) {
    const std::size_t want = std::min(sizeof block, limit + 1 - text.size());
    stream.read(block, static_cast<std::streamsize>(want));
    text.append(block, static_cast<std::size_t>(stream.gcount()));
  }
  if (stream.bad()) {
    error = name + ": read error";
    return std::nullopt;
  }
  if (text.size() > limit) {
    error = name + ": larger than " + std::to_string(limit / 1024) + " KiB, not read";
    return std::nullopt;
  }
  return text;
}

std::string Shown(std::string_view typed) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::size_t kMaxShown = 64;
  std::string shown;
  for (std::size_t i = 0; i < typed.size() && i < kMaxShown; ++i) {
    const auto c = static_cast<unsigned char>(typed[i]);
    if (c < 0x20 || c >= 0x7f) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0xf];
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (typed.size() > kMaxShown) shown += "...";
  return shown;
}

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (IsBlank(c) || c == ',') {
      if (!field.empty()) fields.push_back(std::move(field));
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(std::move(field));
  return fields;
}

bool ForEachRecord(const std::string& text, const std::string& fileName, std::size_t count,
                   const std::string& expected, std::string& error,
                   const std::function<bool(const ListRecord&)>& take) {
  // Lines end at LF, CR LF or a CR alone, as the shapes database importer reads them.
  std::string_view rest(text);
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view content = Trimmed(rest.substr(0, end));
    std::size_t next = end == std::string_view::npos ? rest.size() : end + 1;
    if (next < rest.size() && rest[end] == '\r' && rest[next] == '\n') ++next;
    rest.remove_prefix(next);
    if (content.empty() || content.front() == '#') continue;
    ListRecord record{fileName + ", line " + std::to_string(number), Fields(content)};
    if (record.fields.size() != count) {
      error = record.where + ": expected " + expected + ", found " +
              std::to_string(record.fields.size()) +
              (record.fields.size() == 1 ? " field" : " fields");
      return false;
    }
    if (!take(record)) return false;
  }
  return true;
}

std::string OneOf(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace qrv::cli
