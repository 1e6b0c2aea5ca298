#pragma once
// The steel shape browser ("STEEL SHAPE DATA"): six family buttons load a
// family's data file into up to four lists; a click in a list shows that
// shape's properties and hands its Ix, Iy and area to other tools.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "common/program_state.h"
#include "common/refusal.h"
#include "common/report_output.h"
#include "common/services.h"
#include "shapes/shape_data.h"

namespace qrv {

inline constexpr const char* kFolderPrompt = "ENTER PATH TO KORVA.EXE, i.e. C:\\KELDAN\\";
inline constexpr const char* kFolderTitle = "RESET PATH";

// The setting that remembers the data folder between runs.
inline constexpr const char* kDataFolderSetting = "shapes/dataFolder";

// The folder the shape tables are read from, by the window and the command
// line alike: `given` (--data FOLDER) alone; else the remembered folder
// (kDataFolderSetting) when it holds "I.CSV"; else the current folder when it
// holds one; else the first shipped sample folder that does; else the current
// folder (the window then asks the user).
std::string FindDataFolder(Services& services, const std::optional<std::string>& given);
// The same with the program's --data folder (none when empty).
std::string FindDataFolder(Services& services, const ProgramState& state);

// Whether `folder` is one of the sample folders shipped with the program.
bool IsSampleFolder(Services& services, const std::string& folder);
// Why the tables are not imported into `folder`, a sample folder.
std::string SampleFolderRefusal(const std::string& folder);
// A data folder as a message names it: "the current folder" for "".
std::string FolderInWords(const std::string& folder);

// The folder an import suggests: the data folder in use when it holds tables
// of the user's own (so that an import of a newer edition replaces them),
// else "Quorvane shapes/" in the user's documents, where the user finds, keeps
// and backs up the tables (never the installed, read-only sample).
std::string ImportFolderSuggestion(Services& services, const std::string& dataFolder);

// A property value as the browser shows it: general number format with up to
// seven significant digits, a blank or "-" before it, no zero before the point.
std::string NumberText(float value);

// The entry that typing `typed` into a list goes to: the entry that is
// exactly the text (letters in any case), else the first that starts with
// it from entry `current` on (round to the top); -1 for none. So "L8X8X1"
// lands on L8X8X1, not on the L8X8X1-1/8 before it.
int TypedSearchRow(std::span<const std::string> entries, std::string_view typed, int current);

class ShapeBrowser {
 public:
  ShapeBrowser(Services& services, ProgramState& state, std::string dataFolder);

  // What the window shows besides its shape lists: the list "properties"
  // (named "Shape properties" until a shape is shown).
  static const std::vector<FaceList<ShapeBrowser>>& ListFace();

  // The window's load step: sets the printer font size to 10.
  void Load();

  // Family button `index` (0 = "W,M,S,HP" ... 5 = "Tube", in ShapeFamilies order).
  void PressFamily(int index) { static_cast<void>(LoadFamily(index)); }
  // The same, answering what refused the load: the messages it showed (each
  // once in a row, one a line), or "<file>: the file cannot be opened" when
  // the folder prompt was cancelled (the lists then stay empty).
  Refusal LoadFamily(int index);
  // Loads "I.CSV" into the W, M, S and HP lists.
  void LoadIShapes() { PressFamily(0); }
  // A click in list k (1 to 4) on entry `position` (0 = the blank first entry).
  // A click that selects no entry changes nothing.
  void ClickList(int k, int position);
  // Shows the shape selected in list k and hands its values over.
  void ShowShape(int k);
  void PrintShape(ReportOutput how = ReportOutput::Printer);
  void ChoosePrinterFont();  // "Fonts": the printer font, with effects
  void Done();               // "DONE": sets shapeReady; the window then closes

  // Imports the published shapes database: asks for its file, then for the
  // folder to write the family files into (asking before replacing any),
  // remembers that folder, shows its tables at once and says what was
  // written. Returns whether the tables were written.
  bool ImportDatabase();
  // Shows a shape picked in the selection as a click in its list would,
  // loading its family first when another one (or another file) is shown.
  void ShowPick(int family, int k, int position, const std::string& designation);
  // Shows the shape named `designation` of the database's type `type` as a
  // click in its list would (loading its family first); says so and refuses
  // when the browser lists no such shape (2L, round HSS).
  Refusal ShowNamed(const std::string& type, const std::string& designation);
  // Whether the data folder is the shipped sample.
  bool UsesSample() { return IsSampleFolder(services_, dataFolder_); }

  const std::string& dataFolder() const { return dataFolder_; }
  void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
  const std::string& shapeFamily() const { return shapeFamily_; }
  const ListState& list(int k) const { return lists_.at(k - 1); }
  const std::string& listCaption(int k) const { return listCaptions_.at(k - 1); }
  const ShapeSection& section(int k) const { return sections_.at(k - 1); }
  const ListState& propertyList() const { return propertyList_; }
  const std::string& propertyCaption() const { return propertyCaption_; }
  // Counts the loads, so that a window refills its lists only after one.
  int loadCount() const { return loadCount_; }

 private:
  void ClearDisplay();
  // Reads the family's file into the lists; returns the messages it showed.
  std::vector<std::string> ReadFamilyFile(const ShapeFamily& family);

  Services& services_;
  ProgramState& state_;
  std::string dataFolder_;
  std::string shapeFamily_;
  std::array<ShapeSection, kShapeLists> sections_;
  std::array<ListState, kShapeLists> lists_;
  std::array<std::string, kShapeLists> listCaptions_;
  ListState propertyList_;
  std::string propertyCaption_;
  int loadCount_ = 0;
};

}  // namespace qrv
