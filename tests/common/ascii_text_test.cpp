#include "common/ascii_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/dotless_i_locale.h"

namespace qrv {
namespace {

TEST(AsciiText, DigitsAndLettersAreAsciiOnly) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(IsDigit(c)) << c;
  for (const char32_t c : {U'/', U':', U'a', U' ', U'\u0660', U'\uFF11', U'\u00B2'}) {
    EXPECT_FALSE(IsDigit(c)) << static_cast<unsigned>(c);
  }
  EXPECT_FALSE(IsDigit('\xB2')) << "a byte above 0x7F, read as a signed char";
  EXPECT_TRUE(IsAsciiLetter('A') && IsAsciiLetter('z'));
  for (const char32_t c : {U'@', U'[', U'`', U'{', U'\u00C9', U'\u0131'}) {
    EXPECT_FALSE(IsAsciiLetter(c)) << static_cast<unsigned>(c);
  }
}

TEST(AsciiText, LowerCaseIgnoresTheLocale) {
  const test::DotlessILocale turkish;
  EXPECT_EQ(AsciiLowered("KSI IN"), "ksi in");
  EXPECT_EQ(AsciiLowered("AZaz@[09"), "azaz@[09");
  EXPECT_EQ(AsciiLowered("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89") << "UTF-8 bytes kept";
  EXPECT_EQ(AsciiLower('\xC9'), '\xC9');
}

TEST(AsciiText, TrimmedRemovesTheGivenBlanksAtBothEnds) {
  const struct {
    const char* text;
    std::string_view blanks;
    const char* trimmed;
  } cases[] = {
      {"  a b \t", kBlanksAndLineEnds, "a b"},
      {"\r\n a\r\n", kBlanksAndLineEnds, "a"},
      {"\r\n a\r\n", kBlanks, "\r\n a\r\n"},
      {" \t a\n\t ", kBlanks, "a\n"},
      {"", kBlanks, ""},
      {" \t\r\n", kBlanksAndLineEnds, ""},
      {"x", kBlanks, "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trimmed(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
  }
  EXPECT_EQ(Trimmed(" \n1.5\t"), "1.5") << "line ends are trimmed unless told";
}

}  // namespace
}  // namespace qrv
