#pragma once
// Selection of shapes by required properties: every shape of one list whose
// properties lie within given minimums and maximums, lightest first (by
// AREA, which is proportional to the weight per foot). Plain C++: the
// selection window and the command-line calculator both call it.
//
//   FamilyTables tables = ReadFamilyTables("/home/me/shapes/", 0);  // I.CSV
//   const Requirement needs[] = {{12, 100.0, std::nullopt}, {1, std::nullopt, 16.0}};
//   for (int i : SelectShapes(tables.lists[0], needs))
//   puts(tables.lists[0][i].designation.c_str());

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "shapes/shape_data.h"

namespace qrv {

// The lists of one family file, each with its blank first entry (record k of
// a list is entry k of the browser's list).
struct FamilyTables {
  std::array<ShapeSection, kShapeLists> lists;
  std::string error;  // empty when the file was read whole
  bool ok() const { return error.empty(); }
};

// Reads family `family` (ShapeFamilies order) from `folder` + its file name.
// Any fault (a missing file, a field that is no number, a file shorter than
// its counts) stops the read with a message naming the file, the list and
// the record.
FamilyTables ReadFamilyTables(const std::string& folder, int family);

// A requirement on one property (its position in the family's labels).
struct Requirement {
  int property = 0;
  std::optional<double> minimum;  // the value must be at least this
  std::optional<double> maximum;  // and at most this
};

// Why no shape can meet `requirements` (a minimum above its maximum, a
// property the family does not have), naming the property by its label;
// empty when they can be met.
std::string RequirementProblem(const ShapeFamily& family,
                               std::span<const Requirement> requirements);

// The positions in `section` (1 and up; 0 is the blank entry) of the shapes
// that meet every requirement, lightest first: by AREA (property
// `areaProperty`), equal areas in list order.
std::vector<int> SelectShapes(const ShapeSection& section,
                              std::span<const Requirement> requirements, int areaProperty = 0);

// The properties a selection shows beside each designation: AREA, then each
// property with a requirement, in the requirements' order, each once.
std::vector<int> ShownProperties(const ShapeFamily& family,
                                 std::span<const Requirement> requirements);

// The rows as the selection window lists them: the designation, then "AREA = 17.9"
// and each shown property, each column padded to its widest entry.
std::vector<std::string> SelectionRows(const ShapeFamily& family,
                                       std::span<const ShapeRecord* const> shapes,
                                       std::span<const Requirement> requirements);

// What a selection says of the `count` shapes of `lists` ("W", "W, M, S or
// HP") that meet its requirements (`required`: there are some): "No W shape
// meets these requirements.", "1 W shape meets these requirements.",
// "12 W shapes meet these requirements, lightest first."; without
// requirements "12 W shapes, lightest first.".
std::string SelectionStatus(const std::string& lists, std::size_t count, bool required);
// What it says when the lists hold no shapes at all: "The W list holds no
// shapes.", for `several` lists "The W, M, S or HP lists hold no shapes.".
std::string EmptyListsStatus(const std::string& lists, bool several);
// Where the tables come from: "Tables from FOLDER" ("the current folder"
// for ""), and for the sample shipped with the program that it is not complete.
std::string TablesSource(const std::string& dataFolder, bool isSample);

// One of the browser's lists: family (ShapeFamilies order) and list (1 to 4).
struct ShapeListRef {
  int family = 0;
  int list = 1;
};
// Every list of every family, in the order of the browser's buttons and lists.
std::vector<ShapeListRef> SelectableLists();
// Its short name ("W", "Pipe XS", "HSS rectangular").
std::string ListName(ShapeListRef ref);

// A shape picked in the selection, as the browser finds it.
struct ShapePick {
  ShapeListRef where;
  int position = 0;  // entry in the browser's list
  std::string designation;
};

// The model of the shape selection window: the chosen list, a minimum and a
// maximum text per property, and the shapes that meet them.
class ShapeSelection {
 public:
  // `dataFolder` as the browser uses it; `isSample`: it is the sample shipped
  // with the program, which the status says is not complete.
  ShapeSelection(std::string dataFolder, bool isSample);

  // What the window shows: the value boxes "status" and "source", the list
  // "results" and the heading of the table TableText copies.
  static const std::vector<FaceValue<ShapeSelection>>& Face();
  static const std::vector<FaceList<ShapeSelection>>& ListFace();
  static constexpr std::string_view kShapeHeading = "Shape";

  // The window's load step: reads the tables of the first list and selects.
  void Load();

  // Reads the tables again, from this folder (also after an import).
  void SetDataFolder(std::string dataFolder, bool isSample);
  // Chooses list `index` of SelectableLists(); the requirement texts stay.
  void ChooseList(int index);
  // A requirement text: blank for none; a text that is not wholly a number
  // is refused (its note says so) and not used.
  void SetMinimum(int property, std::string text);
  void SetMaximum(int property, std::string text);
  // A click on row `row` of the results selects it (Pick gives its shape).
  void ClickResult(int row);

  int listIndex() const { return listIndex_; }
  const ShapeFamily& family() const;
  // The property names of the chosen list ("AREA", "D" ...).
  std::vector<std::string> PropertyNames() const;
  // The requirement texts of property `property` of the chosen list. They are
  // kept by property name, so that Zx at least 100 stays when the list changes
  // to another that has a Zx.
  std::string minimumText(int property) const;
  std::string maximumText(int property) const;
  // Why a requirement text is not used ("not a number: not used"); "" for a
  // blank text and a number.
  std::string minimumNote(int property) const;
  std::string maximumNote(int property) const;
  const std::string& dataFolder() const { return dataFolder_; }
  // The rows: designation, then AREA and every property with a requirement;
  // the row clicked last is selected.
  const ListState& results() const { return results_; }
  // How many shapes meet the requirements, or why none can.
  const std::string& status() const { return status_; }
  // The folder the tables come from, and whether that is the sample.
  const std::string& source() const { return source_; }

  // The results as a table: a header row ("Shape", "AREA" and each property
  // asked about), then one shape a line, tab-separated, the values as shown.
  std::string TableText() const;

  // The shape in row `row` of the results; empty for no such row.
  std::optional<ShapePick> Pick(int row) const;

 private:
  // Reads the family file of the chosen list, unless it is the one read last.
  void ReadChosenFamily();
  void Update();

  std::string dataFolder_;
  bool isSample_ = false;
  int listIndex_ = 0;
  int loadedFamily_ = -1;
  FamilyTables tables_;
  std::map<std::string, std::string> minimum_, maximum_;  // by property name
  std::vector<int> positions_;                            // the rows' positions in the chosen list
  std::vector<int> shown_;                                // the properties the rows show
  ListState results_;
  std::string status_;
  std::string source_;
};

}  // namespace qrv
