#pragma once
// Wire and sheet metal gages: the equivalent thickness in inches of a gage
// number in one of three gage systems.

#include <string>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"

namespace qrv {

enum GageSystem { kSteelWire = 1, kUncoatedSheet = 2, kGalvanizedSheet = 3 };
inline constexpr int kGageSystemCount = 3;

class Gages {
 public:
  // Caption of the option of gage system 1 to 3.
  static std::string SystemCaption(int system);
  // What the window and the command line show: "system" (the current system,
  // the caption of the options' panel), "gage" (the selected gage, the
  // heading of the gage list) and "thickness".
  static const std::vector<FaceValue<Gages>>& Face();

  // Window load: the steel wire system with its list, nothing selected.
  void Load();

  // The option of gage system 1 to 3 clicked: makes it current and refills the list.
  void SelectSystem(int system);
  // Lists the gages of `system`, nothing selected, and empties the thickness.
  void FillGageList(int system);
  // A click on list position p (from 0): shows the thickness of that gage in
  // the current system, "0.000" for steel wire, "0.0000" for the sheet gages.
  void ClickGage(int position);

  int currentSystem() const { return currentSystem_; }
  const ListState& gageList() const { return gageList_; }
  const std::string& thickness() const { return thickness_; }

 private:
  int currentSystem_ = kSteelWire;
  ListState gageList_;
  std::string thickness_;
};

}  // namespace qrv
