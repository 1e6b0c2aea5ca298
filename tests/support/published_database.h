#pragma once
// Where tests find the published steel shapes database, which the project does
// not hold: QRV_PUBLISHED_DATABASE names the file, else the copy beside the
// project (../shared/data/). A test that needs it starts with
//   QRV_REQUIRE_PUBLISHED_DATABASE(path);
// which skips the test, saying where it looked, when neither is there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qrv::test {

// The default place, beside the project; set by the build.
#ifndef QRV_PUBLISHED_DATABASE_BESIDE
#define QRV_PUBLISHED_DATABASE_BESIDE ""
#endif

// The places looked at, in order: the variable's file (when set), then the
// copy beside the project.
inline std::string PublishedDatabasePlaces() {
  std::string places;
  if (const char* named = std::getenv("QRV_PUBLISHED_DATABASE"); named != nullptr && *named != '\0')
    places = std::string("QRV_PUBLISHED_DATABASE=") + named + ", then ";
  return places + QRV_PUBLISHED_DATABASE_BESIDE;
}

// The database's path, or "" when it is in none of the places.
inline std::string PublishedDatabasePath() {
  std::error_code error;
  if (const char* named = std::getenv("QRV_PUBLISHED_DATABASE");
      named != nullptr && *named != '\0') {
    if (std::filesystem::is_regular_file(named, error)) return named;
  }
  const std::string beside = QRV_PUBLISHED_DATABASE_BESIDE;
  if (!beside.empty() && std::filesystem::is_regular_file(beside, error)) return beside;
  return {};
}

}  // namespace qrv::test

#define QRV_REQUIRE_PUBLISHED_DATABASE(path)                              \
  const std::string path = ::qrv::test::PublishedDatabasePath();          \
  if (path.empty())                                                       \
  GTEST_SKIP() << "The published shapes database is not here; looked at " \
               << ::qrv::test::PublishedDatabasePlaces()                  \
               << " (set QRV_PUBLISHED_DATABASE to the file to run this test)"
