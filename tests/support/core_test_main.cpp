// GoogleTest main for the Qt-free tests: the locale is taken from the
// environment, as the program's start takes it, so that a run under a locale
// with a decimal comma runs the core under it too.

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
