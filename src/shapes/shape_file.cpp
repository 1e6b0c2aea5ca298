#include "shapes/shape_file.h"

#include <cerrno>
#include <charconv>
#include <filesystem>

#include "common/run_time_error.h"

namespace qrv {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(int c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void Raise(ErrorCode code) { throw RunTimeError(code); }

}  // namespace

double FieldNumber(std::string_view field) {
  const std::string_view text = Trimmed(field);
  if (text.empty()) return 0.0;

  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

  std::string number;  // the unsigned number in the form from_chars reads
  bool digits = false;
  bool wholePartNonZero = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    number.push_back(text[i]);
    digits = true;
    wholePartNonZero = wholePartNonZero || text[i] != '0';
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      number.push_back(text[i]);
      digits = true;
    }
  }
  if (!digits) Raise(ErrorCode::TypeMismatch);

  bool negativeExponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    number.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      number.push_back(text[i++]);
    }
    if (i == text.size() || !IsDigit(text[i])) Raise(ErrorCode::TypeMismatch);
    for (; i < text.size() && IsDigit(text[i]); ++i) number.push_back(text[i]);
  }
  if (i != text.size()) Raise(ErrorCode::TypeMismatch);

  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too small for a double reads as zero; too large is an overflow.
    if (negativeExponent || !wholePartNonZero) return 0.0;
    Raise(ErrorCode::Overflow);
  }
  if (error != std::errc() || end != number.data() + number.size()) Raise(ErrorCode::TypeMismatch);
  if (value == 0.0) return 0.0;  // no negative zero
  return negative ? -value : value;
}

void ShapeFile::Open(const std::string& name) {
  namespace fs = std::filesystem;
  file_.reset();
  position_ = size_ = 0;
  if (name.empty() || name.find('\0') != std::string::npos) Raise(ErrorCode::BadFileNameOrNumber);

  std::error_code ignored;
  const fs::path path(name);
  // Only a plain file is read: a folder, a device or a pipe (which would wait
  // for a writer) is no data file.
  const fs::file_status status = fs::status(path, ignored);
  if (fs::exists(status) && !fs::is_regular_file(status)) Raise(ErrorCode::BadFileNameOrNumber);
  errno = 0;
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) {
    if (errno == ENOENT || errno == ENOTDIR) {
      const fs::path folder = path.parent_path();
      Raise(folder.empty() || fs::is_directory(folder, ignored) ? ErrorCode::FileNotFound
                                                                : ErrorCode::PathNotFound);
    }
    Raise(ErrorCode::BadFileNameOrNumber);  // no permission, name too long...
  }
  file_.reset(file);
  buffer_.resize(kBufferSize);

  // A byte order mark, as spreadsheet programs write, is no part of the first field.
  if (Fill() && size_ >= 3 && buffer_[0] == '\xEF' && buffer_[1] == '\xBB' && buffer_[2] == '\xBF') {
    position_ = 3;
  }
}

bool ShapeFile::Fill() {
  position_ = 0;
  size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  return size_ > 0;
}

int ShapeFile::Peek() {
  if (position_ == size_ && !Fill()) return EOF;
  return static_cast<unsigned char>(buffer_[position_]);
}

int ShapeFile::Get() {
  const int c = Peek();
  if (c != EOF) ++position_;
  return c;
}

std::string ShapeFile::ReadText() {
  if (!file_) Raise(ErrorCode::BadFileNameOrNumber);
  int c = Peek();
  while (IsBlank(c) || IsLineBreak(c)) {
    Get();
    c = Peek();
  }
  if (c == EOF) Raise(ErrorCode::InputPastEndOfFile);

  std::string field;
  if (c == '"') {
    Get();
    // A quote left open ends at the line break, so that one bad line cannot
    // swallow the rest of the file.
    while ((c = Get()) != EOF && c != '"' && !IsLineBreak(c)) field.push_back(static_cast<char>(c));
    if (c == '"') {
      while ((c = Peek()) != EOF && c != ',' && !IsLineBreak(c)) Get();
      if (c == ',') Get();
    }
    return field;
  }
  while ((c = Get()) != EOF && c != ',' && !IsLineBreak(c)) field.push_back(static_cast<char>(c));
  while (!field.empty() && IsBlank(field.back())) field.pop_back();
  return field;
}

double ShapeFile::ReadNumber() { return FieldNumber(ReadText()); }

}  // namespace qrv
