#pragma once
// The steel shape data files, read as one stream of fields: commas and line
// breaks end a field, blanks and line breaks before a field are skipped, a
// field may be enclosed in double quotes (and then may hold commas). Text is
// UTF-8, or else the Windows code page 1252 of older files. Files are only
// ever opened for reading.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qrv {

// The value of a numeric field: an optional sign, digits with at most one
// point, an optional exponent (E or D); an empty field is 0. Independent of
// the user's locale. Raises TypeMismatch for anything else and Overflow for a
// number beyond the range of a double; a number too small for one reads as 0.
double FieldNumber(std::string_view field);

// The longest text field kept (a designation is about ten characters) and
// the longest numeric field read; a longer field is read to its end, so that
// the fields after it stay in step, and raises OutOfStringSpace.
inline constexpr std::size_t kMaxTextField = 255;
inline constexpr std::size_t kMaxNumberField = 4096;

class ShapeFile {
 public:
  // Opens `name` for reading. Raises FileNotFound (no such file in an
  // existing folder), PathNotFound (the folder does not exist),
  // PermissionDenied (a file the user may not read) or BadFileNameOrNumber
  // (an empty name, a folder, a device or pipe, a file that cannot be read).
  void Open(const std::string& name);
  // Opens table `name` of data folder `folder` (a prefix), through a replace
  // of the folder's tables that was cut short (PrepareTableRead); raises as
  // Open does for folder + name.
  void OpenTable(const std::string& folder, std::string_view name);
  bool IsOpen() const { return file_ != nullptr; }

  // The next field, in UTF-8. Raises BadFileNameOrNumber when no file is open,
  // InputPastEndOfFile when no field is left and OutOfStringSpace (after
  // reading the whole field) when it is longer than `limit`.
  std::string ReadText(std::size_t limit = kMaxTextField);
  // Reads the next field and keeps nothing of it, however long it is.
  void SkipText();
  // The next field as a number (see FieldNumber).
  double ReadNumber();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  int Peek();
  int Get();
  bool Fill();
  // Reads the next field into `field`, keeping at most `limit` bytes; false
  // when it was longer.
  bool ReadField(std::string& field, std::size_t limit);

  std::unique_ptr<std::FILE, Closer> file_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
};

}  // namespace qrv
