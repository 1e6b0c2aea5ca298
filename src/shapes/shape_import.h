#pragma once
// The importer of the published steel shapes database (saved as CSV from the
// publisher's spreadsheet) into the six family files of the steel shape
// browser. Plain C++: the browser window and the command-line calculator
// both call it.
//
//   ShapeDatabaseRead read = ReadShapeDatabase("aisc-shapes-database-v15.0.csv");
//   if (!read.ok()) puts(read.error.c_str());
//   std::string error = WriteShapeTables(read.database, "/home/me/shapes/");
//
// or in one step: ImportShapeDatabase(csvPath, folder, replaceExisting).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shapes/published_properties.h"
#include "shapes/shape_data.h"
#include "shapes/shape_table_set.h"

namespace qrv {

inline constexpr int kFamilyCount = 6;
// A file larger than this is no shapes database (the published one is 1.6 MB).
inline constexpr std::uintmax_t kMaxDatabaseBytes = 64u << 20;

// The shapes of a database sorted into the browser's lists.
struct ShapeDatabase {
  // lists[f][k]: the records of list k (0-based) of family f (ShapeFamilies
  // order), in the order of the database, without the blank first entry.
  std::array<std::array<std::vector<ShapeRecord>, kShapeLists>, kFamilyCount> lists;
  // Shapes read, by the database's Type ("W", "HSS", "2L" ...), including
  // those left out.
  std::map<std::string, int> typeCounts;
  // Shapes that have no list in the browser, by kind ("round HSS", "2L" ...).
  std::map<std::string, int> leftOut;
  // Every shape of every type with every published property (PROPERTIES.CSV).
  PublishedTable published;

  int written() const;  // shapes in the lists
  int leftOutCount() const;
};

struct ShapeDatabaseRead {
  ShapeDatabase database;
  // Empty on success; otherwise one message naming the file, and the row and
  // the column where there is one.
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads a shapes database in CSV: one header row; columns found by name, the
// U.S. customary block first and the metric block from the first column
// whose name repeats an earlier one (the browser's tables read only the
// U.S. block; a column they need that it lacks is refused by name, and so is
// a property of one block that the other lacks); the family in "Type", the
// designation in "AISC_Manual_Label"; an en dash for a value that does not
// apply. Every row holds as many fields as the header; a designation is
// listed once per type and holds no control characters. Fields are separated by commas (or
// by semicolons or tabs, when the header row holds those instead), and may be
// quoted as spreadsheet programs write them. Rt of the I-shapes, which the
// database does not list, is computed from d, bf, tf and tw. The rows are
// read in `pieces` pieces side by side (0: one per processor to be had, for
// a file large enough); the result is the same for every count.
ShapeDatabaseRead ReadShapeDatabase(const std::string& path, unsigned pieces = 0);

// Rt of an I-shape: the radius of gyration, about the web axis, of the
// compression flange plus one third of the compression web (the web between
// the flange and mid-depth). Dimensions in inches; NaN when they give no area.
double ComputeRt(double d, double bf, double tf, double tw);

// The database column behind property `property` (ShapeFamily labels order)
// of family `family`: "A" for AREA, "d" for D; "" for Rt, which is computed,
// and for no such property.
std::string_view DatabaseColumn(int family, int property);
// The family whose lists hold the database's type `type` ("W" is 0, "HSS" 5);
// -1 for a type the browser has no list of ("2L").
int FamilyOfType(std::string_view type);

// The names of the six family files ("I.CSV" ...) that `folder` already holds.
std::vector<std::string> ExistingShapeTables(const std::string& folder);

// The files an import writes: the six family files, then PROPERTIES.CSV.
std::vector<TableFile> ShapeTableFiles(const ShapeDatabase& database);

// Writes the six family files and PROPERTIES.CSV into `folder` (a prefix
// ending with "/"; created when missing) as one set (ReplaceTableSet):
// imports into one folder take turns, and a reader finds every old file or
// every new one, also after a crash. Tables there are replaced only when
// `mayReplace`. Returns an error message, or empty on success.
std::string WriteShapeTables(const ShapeDatabase& database, const std::string& folder,
                             bool mayReplace = true);
// The same, saying whether the tables were changed (also on an error).
TableSetReplace ReplaceShapeTables(const ShapeDatabase& database, const std::string& folder,
                                   bool mayReplace, const ReplaceStop& stop = {});

struct ImportResult {
  ShapeDatabase database;
  std::string error;            // empty on success
  bool replaceRefused = false;  // the folder holds tables and replacing was not allowed
  bool changed = false;         // the new tables were committed (also with a late error)
  bool ok() const { return error.empty(); }
};

// Reads `csvPath` and writes the six files into `folder`. Family files
// already there are replaced only when `replaceExisting` is true.
ImportResult ImportShapeDatabase(const std::string& csvPath, const std::string& folder,
                                 bool replaceExisting);

// The browser's last sentence after an import.
inline constexpr std::string_view kBrowserReadsTheFolder =
    "The steel shape browser now reads its tables from this folder.";

// What an import wrote, for the user: shapes per list, what was left out,
// and `closing` (what reads the folder now).
std::string ImportSummary(const ShapeDatabase& database, const std::string& csvPath,
                          const std::string& folder,
                          std::string_view closing = kBrowserReadsTheFolder);

}  // namespace qrv
