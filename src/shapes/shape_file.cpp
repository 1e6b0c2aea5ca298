#include "shapes/shape_file.h"

#include <cerrno>
#include <filesystem>

#include "common/ascii_text.h"
#include "common/number_entry.h"
#include "common/platform/file_open.h"
#include "common/platform/utf8_path.h"
#include "common/run_time_error.h"
#include "shapes/shape_table_set.h"

namespace qrv {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(int c) { return c == '\n' || c == '\r'; }

[[noreturn]] void Raise(ErrorCode code) { throw RunTimeError(code); }

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code
// points beyond U+10FFFF).
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 1;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else if (lead >= 0x80) {
      return false;
    }
    if (text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

// Bytes 0x80 to 0x9F of the Windows code page 1252; 0 where it has none.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Text that is no UTF-8 is taken as written in the Windows code page 1252,
// as older programs write their files, and turned into UTF-8.
void MakeUtf8(std::string& text) {
  if (IsUtf8(text)) return;
  std::string utf8;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    char32_t code = c;
    if (c >= 0x80 && c <= 0x9F) code = kWindows1252[c - 0x80] ? kWindows1252[c - 0x80] : 0xFFFD;
    if (code < 0x80) {
      utf8.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
      utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  text = std::move(utf8);
}

}  // namespace

double FieldNumber(std::string_view field) {
  const std::string_view text = Trimmed(field, kBlanks);
  if (text.empty()) return 0.0;

  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

  std::string number;  // the unsigned number in the form DecimalValue reads
  bool digits = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    number.push_back(text[i]);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      number.push_back(text[i]);
      digits = true;
    }
  }
  if (!digits) Raise(ErrorCode::TypeMismatch);

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    number.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
    if (i == text.size() || !IsDigit(text[i])) Raise(ErrorCode::TypeMismatch);
    for (; i < text.size() && IsDigit(text[i]); ++i) number.push_back(text[i]);
  }
  if (i != text.size()) Raise(ErrorCode::TypeMismatch);

  // The digits are well formed here: only the size can fail, judged from the value.
  const double value = DecimalValue(number);
  if (value == 0.0) return 0.0;  // no negative zero
  return negative ? -value : value;
}

void ShapeFile::Open(const std::string& name) {
  namespace fs = std::filesystem;
  file_.reset();
  position_ = size_ = 0;
  if (name.empty() || name.find('\0') != std::string::npos) Raise(ErrorCode::BadFileNameOrNumber);

  std::error_code ignored;
  const fs::path path = PathFromUtf8(name);
  // Only a plain file is read: a folder, a device or a pipe (which would wait
  // for a writer) is no data file.
  const fs::file_status status = fs::status(path, ignored);
  if (fs::exists(status) && !fs::is_regular_file(status)) Raise(ErrorCode::BadFileNameOrNumber);
  errno = 0;
  std::FILE* file = OpenFile(name, "rb");
  if (!file) {
    if (errno == ENOENT || errno == ENOTDIR) {
      const fs::path folder = path.parent_path();
      Raise(folder.empty() || fs::is_directory(folder, ignored) ? ErrorCode::FileNotFound
                                                                : ErrorCode::PathNotFound);
    }
    if (errno == EACCES || errno == EPERM) Raise(ErrorCode::PermissionDenied);
    Raise(ErrorCode::BadFileNameOrNumber);  // name too long, too many open files...
  }
  file_.reset(file);
  // Windows' devices (NUL, CON) are no files, whatever the folder they are named in.
  if (!IsPlainFile(file)) {
    file_.reset();
    Raise(ErrorCode::BadFileNameOrNumber);
  }
  buffer_.resize(kBufferSize);

  // A byte order mark, as spreadsheet programs write, is no part of the first field.
  if (Fill() && size_ >= 3 && buffer_[0] == '\xEF' && buffer_[1] == '\xBB' &&
      buffer_[2] == '\xBF') {
    position_ = 3;
  }
}

void ShapeFile::OpenTable(const std::string& folder, std::string_view name) {
  const std::string table = folder + std::string(name);
  const std::string path = PrepareTableRead(folder, name);
  if (path != table) {
    try {
      Open(path);
      return;
    } catch (const RunTimeError&) {
      // Put in place meanwhile: the table is the new one.
    }
  }
  Open(table);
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

bool ShapeFile::ReadField(std::string& field, std::size_t limit) {
  if (!file_) Raise(ErrorCode::BadFileNameOrNumber);
  int c = Peek();
  while (IsBlank(c) || IsLineBreak(c)) {
    Get();
    c = Peek();
  }
  if (c == EOF) Raise(ErrorCode::InputPastEndOfFile);

  field.clear();
  bool fits = true;
  const bool quoted = c == '"';
  const auto keep = [&](int byte) {
    if (field.size() < limit) {
      field.push_back(static_cast<char>(byte));
    } else if (quoted || !IsBlank(byte)) {  // blanks after a plain field are no part of it
      fits = false;
    }
  };
  if (quoted) {
    Get();
    // A quote left open ends at the line break, so that one bad line cannot
    // swallow the rest of the file.
    while ((c = Get()) != EOF && c != '"' && !IsLineBreak(c)) keep(c);
    if (c == '"') {
      while ((c = Peek()) != EOF && c != ',' && !IsLineBreak(c)) Get();
      if (c == ',') Get();
    }
    return fits;
  }
  while ((c = Get()) != EOF && c != ',' && !IsLineBreak(c)) keep(c);
  while (!field.empty() && IsBlank(field.back())) field.pop_back();
  return fits;
}

std::string ShapeFile::ReadText(std::size_t limit) {
  std::string field;
  if (!ReadField(field, limit)) Raise(ErrorCode::OutOfStringSpace);
  MakeUtf8(field);
  return field;
}

void ShapeFile::SkipText() {
  std::string field;
  ReadField(field, 0);
}

double ShapeFile::ReadNumber() { return FieldNumber(ReadText(kMaxNumberField)); }

}  // namespace qrv
