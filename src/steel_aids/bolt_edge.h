#pragma once
// Minimum bolt edge distance: for a nominal bolt diameter, the minimum distance
// from the centre of a standard hole to a sheared edge and to a rolled, gas cut
// or saw cut edge. Seven standard sizes come from a table; for a bolt over
// 1 1/4 in the distances are 1.75 and 1.25 times the typed diameter.

#include <array>
#include <string>
#include <vector>

#include "common/drawing.h"
#include "common/face.h"
#include "common/refusal.h"

namespace qrv {

class Services;

inline constexpr int kBoltButtonCount = 8;
inline constexpr int kOverSizeButton = 8;  // "Over 1 1/4": the typed diameter

class BoltEdge {
 public:
  explicit BoltEdge(Services& services) : services_(services) {}

  // Caption of bolt button 1 to 8 (the nominal bolt size, inches).
  static std::string Caption(int n);
  // What the window and the command line show: "boltSize" (the size shown,
  // the caption of the bolt buttons' panel), "shearedEdge" and "rolledEdge".
  static const std::vector<FaceValue<BoltEdge>>& Face();
  // The "Yes" and "No" options of the angle edge panel.
  static const std::vector<FaceOption<BoltEdge>>& OptionFace();
  // The caption of the angle edge panel, and of the diameter entry.
  static constexpr const char* kAngleEdgeCaption = "Edge of Beam Connection Angle ?";
  static constexpr const char* kDiameterCaption = "Enter Size, in dec. form !";

  // Window load: no current button, empty value boxes, the diameter entry
  // hidden with "1.5" in it, "No" selected, every caption blue.
  void Load();

  // Bolt button n (1 to 8) pressed.
  void ClickBoltButton(int n);
  // The diameter box text changed: as pressing "Over 1 1/4". Refuses a
  // diameter of 1.25 in or less, or one whose distances overflow.
  Refusal DiameterChanged(const std::string& text);
  // "Yes" (true) or "No" (false) clicked: shows the current row again.
  void ClickOption(bool yes);

  // Marks button n red and the others blue; shows the diameter entry for
  // button 8 and hides it for the others.
  void MarkBoltButton(int n);
  // Writes the two value boxes for row n; n = 0 writes nothing. Row 8 reads the
  // typed diameter and refuses one of 1.25 in or less, or one whose distances
  // overflow ("Overflow"), with a message, keeping the boxes as they were.
  void ShowEdgeDistance(int n);

  int currentButton() const { return currentButton_; }
  Rgb captionColour(int n) const;
  bool diameterEntryVisible() const { return diameterEntryVisible_; }
  const std::string& diameterText() const { return diameterText_; }
  bool yesSelected() const { return yesSelected_; }
  // The size on show: the caption of the current button, or for "Over 1 1/4"
  // the typed diameter without its surrounding blanks.
  std::string boltSize() const;
  const std::string& shearedEdge() const { return shearedEdge_; }
  const std::string& rolledEdge() const { return rolledEdge_; }

 private:
  // Shows `message` and returns it refused.
  Refusal Refuse(const std::string& message);
  Refusal PressBoltButton(int n);
  Refusal WriteEdgeDistance(int n);

  Services& services_;
  int currentButton_ = 0;
  std::array<Rgb, kBoltButtonCount> captionColours_{};
  bool diameterEntryVisible_ = false;
  std::string diameterText_;
  double typedDiameter_ = 0.0;  // inches
  bool yesSelected_ = false;
  std::string shearedEdge_, rolledEdge_;
};

}  // namespace qrv
