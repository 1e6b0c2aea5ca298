// The faces of the four steel aids: every row's key finds it, its getter
// shows what the model's own getter shows, and keys are unique.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/face.h"
#include "steel_aids/bolt_edge.h"
#include "steel_aids/gages.h"
#include "steel_aids/k_values.h"
#include "steel_aids/weld_sizes.h"
#include "support/face_checks.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using test::ExpectFace;

// Worked rows of the aids' tables (their model tests cite them).
TEST(SteelAidsFace, ShowsWhatTheModelsShow) {
  KValues kValues;
  kValues.Load();
  kValues.ShowKCase(5);
  ExpectFace(kValues, {{"case", "5"}, {"theoreticalK", "2.0"}, {"recommendedK", "2.1"}});

  Gages gages;
  gages.Load();
  gages.SelectSystem(kGalvanizedSheet);
  gages.ClickGage(12);  // gage 20
  ExpectFace(gages, {{"system", "Galvanized Sheet Gage"}, {"gage", "20"}, {"thickness", "0.0396"}});

  WeldSizes weld;
  weld.Load();
  weld.ShowWeldSize(3);
  ExpectFace(weld, {{"thickness", "Over 1/2 to 3/4"}, {"legSize", "1/4"}});

  test::RecordingServices services;
  BoltEdge bolt(services);
  bolt.Load();
  bolt.ClickBoltButton(4);
  ExpectFace(bolt, {{"boltSize", "7/8"}, {"shearedEdge", "1 1/2"}, {"rolledEdge", "1 1/8"}});
}

TEST(SteelAidsFace, TheBoltSizeOverTheTableIsTheTypedDiameter) {
  test::RecordingServices services;
  BoltEdge bolt(services);
  bolt.Load();
  EXPECT_EQ(Shown(bolt, "boltSize"), "");  // no button pressed yet
  EXPECT_FALSE(bolt.DiameterChanged(" 2 "));
  EXPECT_EQ(Shown(bolt, "boltSize"), "2");
  EXPECT_EQ(Shown(bolt, "shearedEdge"), "3.50");  // 1.75 x 2
  // A refused diameter still shows as typed; the distances stay.
  EXPECT_EQ(bolt.DiameterChanged("1").message(),
            "You need to enter a bolt dia., over 1 1/4 inches!");
  EXPECT_EQ(Shown(bolt, "boltSize"), "1");
  EXPECT_EQ(Shown(bolt, "shearedEdge"), "3.50");
}

TEST(SteelAidsFace, TheBoltOptionsAreExclusive) {
  test::RecordingServices services;
  BoltEdge bolt(services);
  bolt.Load();
  const auto& options = BoltEdge::OptionFace();
  for (bool yes : {true, false}) {
    bolt.ClickOption(yes);
    EXPECT_EQ(FaceRow(options, "yes").chosen(bolt), yes);
    EXPECT_EQ(FaceRow(options, "no").chosen(bolt), !yes);
  }
}

}  // namespace
}  // namespace qrv
