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
double FieldNumber(std::string_view text);

class ShapeFile {
 public:
  // Opens `name` for reading. Raises FileNotFound (no such file in an
  // existing folder), PathNotFound (the folder does not exist) or
  // BadFileNameOrNumber (an empty name, a folder, a device or pipe, a file
  // that cannot be read).
  void Open(const std::string& name);
  bool IsOpen() const { return file_ != nullptr; }

  // The next field, in UTF-8. Raises BadFileNameOrNumber when no file is open and
  // InputPastEndOfFile when no field is left.
  std::string ReadText();
  // The next field as a number (see FieldNumber).
  double ReadNumber();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  int Peek();
  int Get();
  bool Fill();

  std::unique_ptr<std::FILE, Closer> file_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
};

}  // namespace qrv
