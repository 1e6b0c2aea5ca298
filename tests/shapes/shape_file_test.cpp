/*
 * Checks a reader that treats a CSV file as one stream of fields, and the number parser for such
 * fields, down to the error code that each kind of bad input raises. The parser is tested on plain
 * text, while the reader's tests open a file, in general one written to a temporary folder, and
 * read it field by field. ErrorOf turns a thrown error into a value, so success and failure can
 * stand in one table. Reaching the end of the file is itself an error code, and the helper Fields
 * relies on it to stop.
 */
#include "shapes/shape_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "common/run_time_error.h"
#include "support/test_platform.h"
#include "temp_folder.h"

namespace qrv {
namespace {

// The error a call raises, or nothing.
template <class Call>
std::optional<ErrorCode> ErrorOf(Call&& call) {
  // Only RunTimeError is turned into a value. Any other exception passes through and fails the
  // test that made the call.
  try {
    call();
  } catch (const RunTimeError& error) {
    return error.code();
  }
  return std::nullopt;
}

struct NumberCase {
  const char* name;
  const char* text;
  double expected;
};

TEST(FieldNumber, ReadsPlainDecimalNumbers) {
  const NumberCase cases[] = {
      {"whole number", "12", 12.0},
      {"decimal", "10.3", 10.3},
      {"no digit before the point", ".23", 0.23},
      {"point without decimals", "7.", 7.0},
      {"negative", "-1.5", -1.5},
      {"explicit plus", "+4", 4.0},
      {"exponent", "1.35E3", 1350.0},
      {"negative exponent", "25e-2", 0.25},
      {"D exponent", "2D2", 200.0},
      {"blanks around", "  3.5  ", 3.5},
      {"empty field", "", 0.0},
      {"only blanks", "   ", 0.0},
      {"negative zero reads as zero", "-0", 0.0},
      {"too small for a double", "1e-400", 0.0},
      {"many zeros after the point",
       "0.000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000001",
       0.0},
  };
  for (const NumberCase& c : cases) {
    // The comparison is exact, so the parser has to return the very double that the compiler makes
    // of the same literal, for instance for 10.3.
    EXPECT_EQ(FieldNumber(c.text), c.expected) << c.name;
    // -0.0 compares equal to 0.0, so the line above cannot tell them apart and the sign bit is
    // tested separately.
    EXPECT_FALSE(std::signbit(FieldNumber(c.text)) && c.expected == 0.0) << c.name;
  }
}

struct BadNumberCase {
  const char* name;
  const char* text;
  ErrorCode expected;
};

TEST(FieldNumber, RefusesWhatIsNoNumber) {
  // TypeMismatch is for text that is not a number, Overflow for a well-formed number that does not
  // fit. The largest double is about 1.8e308, so -2e308 is already too large.
  const BadNumberCase cases[] = {
      {"letters", "abc", ErrorCode::TypeMismatch},
      {"number then letters", "12abc", ErrorCode::TypeMismatch},
      {"decimal comma", "10,3", ErrorCode::TypeMismatch},
      {"two points", "1.2.3", ErrorCode::TypeMismatch},
      {"lone point", ".", ErrorCode::TypeMismatch},
      {"lone sign", "-", ErrorCode::TypeMismatch},
      {"exponent without digits", "1e", ErrorCode::TypeMismatch},
      {"exponent sign without digits", "1e+", ErrorCode::TypeMismatch},
      {"two numbers", "1 2", ErrorCode::TypeMismatch},
      {"not a number", "nan", ErrorCode::TypeMismatch},
      {"infinity", "inf", ErrorCode::TypeMismatch},
      {"too large for a double", "1e400", ErrorCode::Overflow},
      {"too large negative", "-2e308", ErrorCode::Overflow},
  };
  for (const BadNumberCase& c : cases) {
    // If the call raises nothing, ErrorOf gives an empty optional, which equals no error code, so
    // accepted text fails the case.
    EXPECT_EQ(ErrorOf([&] { FieldNumber(c.text); }), c.expected) << c.name;
  }
}

TEST(FieldNumber, JudgesANumberOutOfRangeByItsSize) {
  const std::string zeros400(400, '0');
  struct Case {
    const char* name;
    std::string text;
    std::optional<ErrorCode> error;  // none: reads as 0
  };
  // Neither the exponent nor the number of digits settles the matter alone. A 1 with 400 zeros and
  // e-10 is 1e390 and overflows despite its negative exponent; 100e-330 is 1e-328, below the
  // smallest double, and reads as 0; and a zero stays zero whatever exponent follows.
  const Case cases[] = {
      {"fraction with a large exponent", ".8e989", ErrorCode::Overflow},
      {"below one with a large exponent", "0.5e400", ErrorCode::Overflow},
      {"long whole part, negative exponent", "1" + zeros400 + "e-10", ErrorCode::Overflow},
      {"negative, long whole part", "-1" + zeros400 + "e-10", ErrorCode::Overflow},
      {"exponent beyond any integer", "1e99999999999999999999999", ErrorCode::Overflow},
      {"large whole part, tiny exponent", "100e-330", std::nullopt},
      {"fraction, tiny exponent", "0.0001e-320", std::nullopt},
      {"long fraction of zeros", "0." + zeros400 + "1", std::nullopt},
      {"negative exponent beyond any integer", "5e-99999999999999999999999", std::nullopt},
      {"zero with a large exponent", "0.000e999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { FieldNumber(c.text); }), c.error) << c.name;
    // Only the cases without an error are parsed again for their value, since a second call on the
    // others would throw.
    if (!c.error) {
      EXPECT_EQ(FieldNumber(c.text), 0.0) << c.name;
    }
  }
  // In range however it is written: a long whole part brought back by its exponent.
  EXPECT_DOUBLE_EQ(FieldNumber("1" + std::string(300, '0') + "e-290"), 1e10);
}

// Every field of a stream, read as text until the end of the file.
std::vector<std::string> Fields(const std::string& contents, std::size_t limit = kMaxTextField) {
  // Declared before the file, so it is destroyed after it: the folder outlives the reader that has
  // a file in it open.
  test::TempFolder folder;
  ShapeFile file;
  file.Open(folder.Write("F.CSV", contents));
  std::vector<std::string> fields;
  // The loop has no other exit than the error raised at the end of the stream. A different error
  // is reported as a failure but also ends the loop, so a faulty reader cannot keep it running on
  // errors.
  for (;;) {
    try {
      fields.push_back(file.ReadText(limit));
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::InputPastEndOfFile);
      return fields;
    }
  }
}

struct StreamCase {
  const char* name;
  std::string contents;
  std::vector<std::string> fields;
};

TEST(ShapeFile, ReadsOneStreamOfFields) {
  // Some literals are split after a hex escape because C++ would take a following hex digit, such
  // as the 5 after \xBF, as part of the escape. In the code page cases a byte sequence that is not
  // valid UTF-8 is read byte by byte: \xC3 opens a two-byte sequence, but a parenthesis cannot
  // continue it, so the result is Ã and the parenthesis.
  const StreamCase cases[] = {
      {"commas and line breaks end fields", "3,a,b\n1,2\n", {"3", "a", "b", "1", "2"}},
      {"line layout carries no meaning", "1\n2,3\n\n\n4", {"1", "2", "3", "4"}},
      {"blanks before a field are skipped", "  1,\t 2 ,3  \n", {"1", "2", "3"}},
      {"quoted field holds commas", "\"W 8, special\",2.96\n", {"W 8, special", "2.96"}},
      {"quoted field keeps its blanks", "\"  W8X10 \",1", {"  W8X10 ", "1"}},
      {"text after a closing quote is ignored", "\"W8\"x ,1", {"W8", "1"}},
      {"empty field between commas", "1,,2", {"1", "", "2"}},
      {"empty quoted field", "\"\",2", {"", "2"}},
      {"comma at the end of a line ends the field", "1,\n2", {"1", "2"}},
      {"windows line breaks", "1,2\r\n3\r\n", {"1", "2", "3"}},
      {"old mac line breaks", "1\r2\r", {"1", "2"}},
      {"open quote ends at the line break", "\"W8X10,1\n2", {"W8X10,1", "2"}},
      {"byte order mark is skipped",
       "\xEF\xBB\xBF"
       "5,x",
       {"5", "x"}},
      {"UTF-8 text stays as it is", "\"L4×4×½\",1", {"L4×4×½", "1"}},
      {"Windows code page text reads as UTF-8",
       "\"L4\xD7"
       "4\xD7\xBD\",\x93W8\x94",
       {"L4×4×½", "“W8”"}},
      {"byte without a character in the code page",
       "W\x81"
       "8",
       {"W\uFFFD"
        "8"}},
      {"broken UTF-8 sequence reads as the code page", "\xC3(", {"Ã("}},
      {"encoded surrogate reads as the code page", "\xED\xA0\x80", {"í\u00A0€"}},
      {"sequence cut off at the end reads as the code page", "W\xE2\x82", {"Wâ‚"}},
      {"empty file", "", {}},
      {"only blank lines", "\n \r\n\t\n", {}},
      {"no line break at the end", "7", {"7"}},
  };
  // An empty file gives no field at all, whereas an empty place between commas gives an empty
  // string. A comma followed by a line break ends just one field, so no empty one appears between
  // 1 and 2.
  for (const StreamCase& c : cases) EXPECT_EQ(Fields(c.contents), c.fields) << c.name;
}

TEST(ShapeFile, ReadsAFieldLongerThanItsBuffer) {
  const std::string designation(200000, 'W');
  // The limit is set to exactly the field's length, so nothing is refused and the test is purely
  // about joining the pieces of a long field.
  EXPECT_EQ(Fields(designation + ",1", designation.size()),
            (std::vector<std::string>{designation, "1"}));
}

// A refused field must still be consumed up to its end. Otherwise the next read would return the
// rest of it and every later value would land in the wrong place.
TEST(ShapeFile, RefusesAFieldBeyondItsLimitAndStaysInStep) {
  const std::string longest(kMaxTextField, 'W');
  const std::string tooLong(kMaxTextField + 1, 'W');
  const std::string huge(3'000'000, 'W');
  struct Case {
    const char* name;
    std::string contents;
    std::vector<std::optional<std::string>> fields;  // none: refused
  };
  // Blanks after an unquoted field are dropped and do not count towards the limit, while blanks
  // inside quotes belong to the text: the longest field plus one quoted blank is refused.
  const Case cases[] = {
      {"the longest field kept", longest + ",1", {longest, "1"}},
      {"blanks after the longest field", longest + "   ,1", {longest, "1"}},
      {"one byte more", tooLong + ",1", {std::nullopt, "1"}},
      {"quoted", "\"" + tooLong + "\",2\n3", {std::nullopt, "2", "3"}},
      {"quoted blanks count", "\"" + longest + " \",2", {std::nullopt, "2"}},
      {"huge field, then the next", huge + "\n4,5", {std::nullopt, "4", "5"}},
      {"huge quote left open ends at the line break", "\"" + huge + "\n6", {std::nullopt, "6"}},
      {"huge field at the end of the file", "7," + huge, {"7", std::nullopt}},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    ShapeFile file;
    file.Open(folder.Write("F.CSV", c.contents));
    for (const std::optional<std::string>& expected : c.fields) {
      if (expected) {
        EXPECT_EQ(file.ReadText(), *expected) << c.name;
      } else {
        EXPECT_EQ(ErrorOf([&] { file.ReadText(); }), ErrorCode::OutOfStringSpace) << c.name;
      }
    }
    // One more read has to hit the end of the file, which shows that a refused field left no
    // remainder behind as an extra field.
    EXPECT_EQ(ErrorOf([&] { file.ReadText(); }), ErrorCode::InputPastEndOfFile) << c.name;
  }
}

TEST(ShapeFile, NumbersMayBeLongerThanText) {
  // A long number is judged by its value, not refused for its length.
  test::TempFolder folder;
  ShapeFile file;
  // The first field is a 1, 400 zeros and e-390, 406 characters in all, with the value 1e400 /
  // 1e390 = 1e10. The second is one character beyond the limit for numbers and is refused, after
  // which the 3 is still read correctly.
  file.Open(folder.Write("F.CSV", "1" + std::string(400, '0') + "e-390," +
                                      std::string(kMaxNumberField + 1, '1') + ",3"));
  EXPECT_DOUBLE_EQ(file.ReadNumber(), 1e10);
  EXPECT_EQ(ErrorOf([&] { file.ReadNumber(); }), ErrorCode::OutOfStringSpace);
  EXPECT_EQ(file.ReadNumber(), 3.0);
}

TEST(ShapeFile, SkipsAFieldOfAnyLength) {
  test::TempFolder folder;
  ShapeFile file;
  file.Open(
      folder.Write("F.CSV", std::string(100000, 'H') + ",\"" + std::string(1000, 'x') + "\",5"));
  // Skipping keeps no text, so no length limit applies. The quoted field has to be skipped
  // together with its closing quote for the 5 to come next.
  file.SkipText();
  file.SkipText();
  EXPECT_EQ(file.ReadNumber(), 5.0);
}

TEST(ShapeFile, AFileTheUserMayNotReadIsPermissionDenied) {
  if (!test::FileModesDenyReading()) GTEST_SKIP() << "file modes here do not deny reading";
  test::TempFolder folder;
  const std::string name = folder.Write("I.CSV", "1");
  // The child process reports through its exit code: 0 for permission denied with the file left
  // closed, 1 for any other outcome, 2 if it could not change user. It leaves by _Exit, which runs
  // no destructors, so the child does not clean up the folder that the parent still uses.
  std::filesystem::permissions(name, std::filesystem::perms::none);
  // Root reads every file: the check runs as an ordinary user in a child process.
  EXPECT_EXIT(
      {
        if (!test::BecomeOrdinaryUser()) std::_Exit(2);
        ShapeFile file;
        const std::optional<ErrorCode> error = ErrorOf([&] { file.Open(name); });
        std::_Exit(error == ErrorCode::PermissionDenied && !file.IsOpen() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ShapeFile, NamesWhyAFileCannotBeOpened) {
  test::TempFolder folder;
  folder.Write("sub/I.CSV", "1");
  folder.Write("plain.txt", "1");
  // Opening a named pipe would wait for a writer.
  if (test::kPosixSpecialFiles) {
    ASSERT_TRUE(test::MakeNamedPipe(folder.path("fifo")));
  }
  struct OpenCase {
    const char* name;
    std::string file;
    ErrorCode expected;
  };
  // A missing file and a missing folder on the way to it have different codes, and so does a name
  // that exists but is no regular file. A path through plain.txt counts as a missing folder.
  const OpenCase cases[] = {
      {"no such file in an existing folder", folder.path("I.CSV"), ErrorCode::FileNotFound},
      {"no such file in the current folder", "NO_SUCH_FILE.CSV", ErrorCode::FileNotFound},
      {"folder missing", folder.path("missing/I.CSV"), ErrorCode::PathNotFound},
      {"a file where a folder should be", folder.path("plain.txt/I.CSV"), ErrorCode::PathNotFound},
      {"a folder where the file should be", folder.path("sub"), ErrorCode::BadFileNameOrNumber},
      {"a pipe where the file should be", folder.path("fifo"), ErrorCode::BadFileNameOrNumber},
      {"a device where the file should be", test::NullDevice(), ErrorCode::BadFileNameOrNumber},
      {"empty name", "", ErrorCode::BadFileNameOrNumber},
  };
  for (const OpenCase& c : cases) {
    // Where no pipe could be made, the name would simply not exist and give a different code, so
    // the case is left out.
    if (c.file == folder.path("fifo") && !test::kPosixSpecialFiles) continue;
    ShapeFile file;
    EXPECT_EQ(ErrorOf([&] { file.Open(c.file); }), c.expected) << c.name;
    EXPECT_FALSE(file.IsOpen()) << c.name;
    // After a failed open the reader is merely closed: reading gives the error for a file that is
    // not open, not the end-of-file error.
    EXPECT_EQ(ErrorOf([&] { file.ReadText(); }), ErrorCode::BadFileNameOrNumber) << c.name;
  }
  ShapeFile file;
  // The counterpart to the refusals: a proper file in the same folder opens and reads, so the
  // errors above come from the names and not from the folder.
  EXPECT_EQ(ErrorOf([&] { file.Open(folder.path("sub/I.CSV")); }), std::nullopt);
  EXPECT_EQ(file.ReadNumber(), 1.0);
  EXPECT_EQ(ErrorOf([&] { file.ReadNumber(); }), ErrorCode::InputPastEndOfFile);
}

TEST(ShapeFile, NeverWritesTheFileItReads) {
  test::TempFolder folder;
  const std::string name = folder.Write("I.CSV", "1,a\n");
  const auto before = std::filesystem::last_write_time(name);
  {
    // The scope destroys the reader before the checks, so a write made on closing would show up as
    // well.
    ShapeFile file;
    file.Open(name);
    file.ReadText();
  }
  EXPECT_EQ(std::filesystem::last_write_time(name), before);
  // The contents are compared in addition to the time, since a write soon after the first one
  // could leave a coarse file time unchanged.
  std::ostringstream contents;
  contents << std::ifstream(name).rdbuf();
  EXPECT_EQ(contents.str(), "1,a\n");
}

}  // namespace
}  // namespace qrv
