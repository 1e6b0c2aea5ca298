#include "frequency/natural_frequency.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "shapes/shape_browser.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

using Strings = std::vector<std::string>;

class NaturalFrequencyTest : public ::testing::Test {
 protected:
  void SetUp() override { model.Load(); }

  // The beam of the worked examples: E 30000000 psi, I 100 in^4, 20 ft.
  void EnterBeam(const std::string& w = "50", const std::string& lengthFeet = "20") {
    static_cast<void>(model.ChangeUniformWeight(w));
    model.ChangeYoungsModulus("30000000");
    model.ChangeInertia("100");
    static_cast<void>(model.ChangeLength(lengthFeet));
  }

  void EnterMass(const std::string& feet, const std::string& pounds) {
    model.ChangeDistance(feet);
    model.ChangeWeight(pounds);
    static_cast<void>(model.EnterMass());
  }

  // Enters `count` masses of 10 lb, each at 10 ft, from mass 1 on.
  void FillMasses(int count) {
    for (int k = 1; k <= count; ++k) {
      EnterMass("10", "10");
      if (k < count) static_cast<void>(model.NextMass());
    }
  }

  // Runs the worked beam in `beamCase` and adds the result to the combination list.
  void AddRun(int beamCase) {
    model.SelectCase(beamCase);
    static_cast<void>(model.RunSpecificFrequency());
    static_cast<void>(model.AddToCombinationList());
  }

  int Circles() const {
    int n = 0;
    for (const DrawItem& item : model.sketch().items()) n += item.kind == DrawItem::Kind::Circle;
    return n;
  }

  test::RecordingServices services;
  ProgramState state;
  NaturalFrequency model{services, state};
};

// --- Load --------------------------------------------------------------------

TEST_F(NaturalFrequencyTest, LoadFillsTheMaterialsAndSetsTheDefaults) {
  ProgramState fresh;
  fresh.shapeReady = true;
  NaturalFrequency loaded(services, fresh);
  loaded.Load();
  EXPECT_EQ(loaded.materials().entries,
            (Strings{"Carbon Steel", "Stainless Steel", "Cast Iron", "Aluminum", "Copper",
                     "Douglas Fir", "Red Oak", "Glass", "Concrete"}));
  EXPECT_EQ(loaded.materials().selected, -1);
  EXPECT_FALSE(fresh.shapeReady);
  EXPECT_EQ(fresh.printerFont.size, 12.0);
  EXPECT_EQ(loaded.youngsModulusText(), "30000000");
  EXPECT_EQ(loaded.materialDensity(), 0.283);
  EXPECT_EQ(loaded.beamCase(), kSimplySupported);
  EXPECT_EQ(loaded.massNumberText(), "1");
  EXPECT_TRUE(loaded.massPanelVisible());
  EXPECT_TRUE(loaded.strongAxis());
  EXPECT_EQ(loaded.uniformWeightText(), "");
  EXPECT_EQ(loaded.sketch().items().size(), 7u);  // beam and two pinned supports
  EXPECT_TRUE(services.messages.empty());
}

// --- Runs ----------------------------------------------------------------------

TEST_F(NaturalFrequencyTest, UniformWeightAloneGivesTheWorkedFrequencyOfEachCase) {
  const struct {
    const char* name;
    int beamCase;
    const char* expected;
  } cases[] = {
      {"simply supported", kSimplySupported, "Fund. Natural freq. = 14.38 hz"},
      {"fixed at both ends", kFixedBothEnds, "Fund. Natural freq. = 32.36 hz"},
      {"fixed and pinned", kFixedPinned, "Fund. Natural freq. = 22.48 hz"},
      {"cantilever", kCantilever, "Fund. Natural freq. = 5.13 hz"},
      {"two or more spans", kContinuousSpans, "Fund. Natural freq. = 14.38 hz"},
  };
  EnterBeam();
  for (const auto& c : cases) {
    model.SelectCase(c.beamCase);
    static_cast<void>(model.RunSpecificFrequency());
    EXPECT_EQ(model.results().entries, Strings{c.expected}) << c.name;
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, MassAtMidspanGivesTheWorkedStiffnessAndFrequencies) {
  EnterBeam("");
  EnterMass("10", "1000");
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(FormatFixed(model.mass(1).stiffness, 2), "10416.67");
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 10.10 hz"});  // the mass alone

  static_cast<void>(model.ChangeUniformWeight("50"));
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 8.26 hz"});
  EXPECT_EQ(model.mass(1).frequency, 0.0);  // reset after the run
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, PointStiffnessOfEachCaseMatchesTheTextbookCoefficients) {
  // Midspan: 48, 192 and 768/7 EI/L^3; cantilever tip: 3 EI/L^3.
  const double EI = 30000000.0 * 100.0, L = 240.0, L3 = L * L * L;
  const struct {
    const char* name;
    int beamCase;
    double a;
    double expected;
    const char* line;  // the mass of 1000 lb alone, no uniform weight
  } cases[] = {
      {"simply supported, midspan", kSimplySupported, 120, 48 * EI / L3,
       "Fund. Natural freq. = 10.10 hz"},
      {"fixed both ends, midspan", kFixedBothEnds, 120, 192 * EI / L3,
       "Fund. Natural freq. = 20.19 hz"},
      {"fixed and pinned, midspan", kFixedPinned, 120, 768.0 / 7.0 * EI / L3,
       "Fund. Natural freq. = 15.27 hz"},
      // Off midspan: 12 EI L^3 / (a^3 b^2 (3 L + b)), b = L - a.
      {"fixed and pinned, 5 ft from the fixed end", kFixedPinned, 60, 6400000.0 / 81.0,
       "Fund. Natural freq. = 27.81 hz"},
      {"fixed and pinned, 5 ft from the pinned end", kFixedPinned, 180,
       12.0 * EI * L3 / 1.6376256e13, "Fund. Natural freq. = 17.25 hz"},
      {"cantilever, free end", kCantilever, 240, 3 * EI / L3, "Fund. Natural freq. = 2.52 hz"},
      {"cantilever, midspan", kCantilever, 120, 24 * EI / L3, "Fund. Natural freq. = 7.14 hz"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PointStiffness(c.beamCase, 30000000.0, 100.0, L, c.a), c.expected,
                c.expected * 1e-12)
        << c.name;
    model.ClearAll();
    model.SelectCase(c.beamCase);
    EnterBeam("");
    EnterMass(std::to_string(c.a / 12.0), "1000");
    static_cast<void>(model.RunSpecificFrequency());
    EXPECT_EQ(model.results().entries, Strings{c.line}) << c.name;
  }
  EXPECT_TRUE(services.messages.empty());
}

// The fixed and pinned beam is a cantilever propped at its free end: the
// deflection under a load is the cantilever's less that of the prop's reaction.
TEST(PointStiffness, FixedAndPinnedIsTheCantileverLessItsProp) {
  const double E = 30000000.0, I = 100.0, L = 240.0;
  for (const double a : {1.0, 12.0, 60.0, 120.0, 180.0, 228.0, 239.0}) {
    const double reaction = a * a * (3 * L - a) / (2 * L * L * L);  // per unit load
    const double deflection = (a * a * a / 3 - reaction * a * a * (3 * L - a) / 6) / (E * I);
    EXPECT_NEAR(PointStiffness(kFixedPinned, E, I, L, a), 1.0 / deflection, 1e-9 / deflection)
        << "a = " << a;
  }
}

TEST_F(NaturalFrequencyTest, SeveralMassesAndTheBeamCombineByDunkerley) {
  EnterBeam();
  EnterMass("10", "1000");
  static_cast<void>(model.NextMass());
  EnterMass("5", "500");
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 7.58 hz"});
}

TEST_F(NaturalFrequencyTest, MassesAfterAZeroWeightSlotAreIgnored) {
  EnterBeam();
  EnterMass("10", "1000");
  static_cast<void>(model.NextMass());
  EnterMass("5", "500");
  model.PreviousMass();
  EnterMass("10", "0");
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 14.38 hz"});
  EXPECT_EQ(Circles(), 0);
}

TEST_F(NaturalFrequencyTest, ReadBeamInputsChecksInertiaThenModulusThenLength) {
  const struct {
    const char* name;
    const char* inertia;
    const char* modulus;
    const char* length;
    const char* message;
  } cases[] = {
      {"all missing", "", "", "", "YOU NEED A VALUE FOR MOMENT OF INERTIA"},
      {"inertia zero", "0", "30000000", "20", "YOU NEED A VALUE FOR MOMENT OF INERTIA"},
      {"inertia negative", "-100", "30000000", "20", "YOU NEED A VALUE FOR MOMENT OF INERTIA"},
      {"inertia letters", "abc", "30000000", "20", "YOU NEED A VALUE FOR MOMENT OF INERTIA"},
      {"modulus and length missing", "100", "", "", "YOU NEED A VALUE FOR YOUNGS MODULUS"},
      {"modulus negative", "100", "-1", "20", "YOU NEED A VALUE FOR YOUNGS MODULUS"},
      {"length missing", "100", "30000000", "", "YOU NEED A VALUE FOR LENGTH"},
      {"length negative", "100", "30000000", "-20", "YOU NEED A VALUE FOR LENGTH"},
  };
  for (const auto& c : cases) {
    services.messages.clear();
    static_cast<void>(model.ChangeUniformWeight("50"));
    model.ChangeInertia(c.inertia);
    model.ChangeYoungsModulus(c.modulus);
    static_cast<void>(model.ChangeLength(c.length));
    static_cast<void>(model.RunSpecificFrequency());
    EXPECT_EQ(services.messages, Strings{c.message}) << c.name;
    EXPECT_TRUE(model.results().entries.empty()) << c.name;
  }
}

TEST_F(NaturalFrequencyTest, FieldTooLargeToReadStopsTheRunAfterItsMessage) {
  EnterBeam();
  static_cast<void>(model.RunSpecificFrequency());
  const Strings earlier = model.results().entries;

  const struct {
    const char* name;
    std::function<void(NaturalFrequency&, const std::string&)> change;
    Strings messages;
  } cases[] = {
      {"inertia",
       &NaturalFrequency::ChangeInertia,
       {"Overflow", "YOU NEED A VALUE FOR MOMENT OF INERTIA"}},
      {"modulus",
       &NaturalFrequency::ChangeYoungsModulus,
       {"Overflow", "YOU NEED A VALUE FOR YOUNGS MODULUS"}},
      // The uniform weight and the length: once on typing, once when the run reads them.
      {"uniform weight", &NaturalFrequency::ChangeUniformWeight, {"Overflow", "Overflow"}},
      {"length",
       &NaturalFrequency::ChangeLength,
       {"Overflow", "Overflow", "YOU NEED A VALUE FOR LENGTH"}},
  };
  for (const auto& c : cases) {
    EnterBeam();
    services.messages.clear();
    c.change(model, "1e400");
    static_cast<void>(model.RunSpecificFrequency());
    EXPECT_EQ(services.messages, c.messages) << c.name;
    EXPECT_EQ(model.results().entries, earlier) << c.name;
  }
}

TEST_F(NaturalFrequencyTest, RunWithoutAnyWeightAsksForOneAndKeepsTheEarlierResult) {
  EnterBeam();
  static_cast<void>(model.RunSpecificFrequency());
  static_cast<void>(model.ChangeUniformWeight(""));
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(services.messages, Strings{"ENTER A UNIFORM WEIGHT OR A CONCENTRATED WEIGHT"});
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 14.38 hz"});
}

TEST_F(NaturalFrequencyTest, ArithmeticFailuresShowTheirErrorAndKeepTheEarlierResult) {
  EnterBeam();
  static_cast<void>(model.RunSpecificFrequency());

  // E I beyond the double range: the beam frequency cannot be computed.
  model.ChangeYoungsModulus("1e300");
  model.ChangeInertia("1e300");
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(services.messages, Strings{"Overflow"});
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 14.38 hz"});

  // The same with a mass: its stiffness overflows and the run stops.
  services.messages.clear();
  EnterMass("10", "1000");
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(services.messages, Strings{"Overflow"});
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 14.38 hz"});
}

// --- Mass entry ------------------------------------------------------------------

TEST_F(NaturalFrequencyTest, MassAtTheRightEndIsOnASupportExceptOnTheCantilever) {
  const struct {
    const char* name;
    int beamCase;
    Strings messages;
    double location;
    const char* distanceText;
  } cases[] = {
      {"simply supported", kSimplySupported, {"YOUR MASS IS ON A SUPPORT"}, 0.0, "0"},
      {"fixed at both ends", kFixedBothEnds, {"YOUR MASS IS ON A SUPPORT"}, 0.0, "0"},
      {"fixed and pinned", kFixedPinned, {"YOUR MASS IS ON A SUPPORT"}, 0.0, "0"},
      {"cantilever free end", kCantilever, {}, 240.0, "20"},
  };
  for (const auto& c : cases) {
    services.messages.clear();
    model.ClearAll();
    model.SelectCase(c.beamCase);
    EnterBeam();
    EnterMass("20", "1000");
    EXPECT_EQ(services.messages, c.messages) << c.name;
    EXPECT_EQ(model.mass(1).weight, 1000.0) << c.name;  // the weight stays stored
    EXPECT_EQ(model.mass(1).location, c.location) << c.name;
    EXPECT_EQ(model.distanceText(), c.distanceText) << c.name;
    EXPECT_EQ(model.massNumberText(), "1") << c.name;  // Enter does not advance
  }
}

TEST_F(NaturalFrequencyTest, EnterRefusesMassesOffTheBeamOrOnTheLeftSupport) {
  const struct {
    const char* name;
    const char* length;
    const char* distance;
    const char* weight;
    const char* message;
  } cases[] = {
      {"no length", "", "10", "1000", "ENTER A VALUE FOR L"},
      {"negative length", "-20", "10", "1000", "ENTER A VALUE FOR L"},
      {"beyond the length", "20", "20.01", "1000", "Your mass is off the beam !"},
      {"negative distance", "20", "-1", "1000", "Your mass is off the beam !"},
      {"huge distance", "20", "1e308", "1000", "Your mass is off the beam !"},
      {"at the left end", "20", "0", "1000", "Your mass is on a support !"},
      {"empty distance", "20", "", "1000", "Your mass is on a support !"},
      {"letters for distance", "20", "ten", "1000", "Your mass is on a support !"},
      {"unreadable distance", "20", "1e400", "1000", "Overflow"},
      {"unreadable weight", "20", "10", "1e400", "Overflow"},
      {"negative weight", "20", "10", "-5", "THE WEIGHT OF A MASS CANNOT BE NEGATIVE"},
  };
  for (int beamCase = kSimplySupported; beamCase <= kCantilever; ++beamCase) {
    model.SelectCase(beamCase);
    for (const auto& c : cases) {
      services.messages.clear();
      static_cast<void>(model.ChangeLength(c.length));
      EnterMass(c.distance, c.weight);
      EXPECT_EQ(services.messages.back(), c.message) << c.name << ", case " << beamCase;
      EXPECT_EQ(model.mass(1).weight, 0.0) << c.name << ", case " << beamCase;
    }
  }
  EXPECT_EQ(Circles(), 0);
}

TEST_F(NaturalFrequencyTest, EnteredMassIsDrawnAtItsShareOfTheLength) {
  EnterBeam();
  EnterMass("5", "1000");
  ASSERT_EQ(Circles(), 1);
  const DrawItem& circle = model.sketch().items().back();
  EXPECT_EQ(circle, (DrawItem{.kind = DrawItem::Kind::Circle,
                              .x1 = 3167.0 * 60 / 240,
                              .y1 = 509,
                              .x2 = 100,
                              .colour = kGreen,
                              .width = 3}));
}

TEST_F(NaturalFrequencyTest, ArrowsMoveBetweenMassesButNotPastAnEmptySlot) {
  EnterBeam();
  static_cast<void>(model.NextMass());  // mass 1 is empty
  EXPECT_EQ(model.massNumberText(), "1");

  EnterMass("5", "1000");
  static_cast<void>(model.NextMass());
  EXPECT_EQ(model.massNumberText(), "2");
  EXPECT_EQ(model.distanceText(), "0.00");
  EXPECT_EQ(model.weightText(), "0.00");
  static_cast<void>(model.NextMass());  // mass 2 is empty
  EXPECT_EQ(model.massNumberText(), "2");

  model.PreviousMass();
  EXPECT_EQ(model.massNumberText(), "1");
  EXPECT_EQ(model.distanceText(), "5.00");
  EXPECT_EQ(model.weightText(), "1000.00");
  model.PreviousMass();  // not below 1
  EXPECT_EQ(model.massNumberText(), "1");
  EXPECT_EQ(model.distanceText(), "5.00");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, NoMovingPastTheHundredthMass) {
  EnterBeam();
  FillMasses(kMaxMasses);
  EXPECT_EQ(model.massNumberText(), "100");
  static_cast<void>(model.NextMass());
  EXPECT_EQ(services.messages, Strings{"NO MORE THAN 100 MASSES CAN BE ENTERED"});
  EXPECT_EQ(model.massNumberText(), "100");
  EXPECT_EQ(Circles(), 100);
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().count(), 1);
}

TEST_F(NaturalFrequencyTest, ClearAllEmptiesEverySlotUpToTheHundredth) {
  EnterBeam();
  FillMasses(kMaxMasses);
  model.ClearAll();
  EXPECT_EQ(model.massNumberText(), "1");
  EXPECT_EQ(model.distanceText(), "");
  EXPECT_EQ(model.weightText(), "");
  EXPECT_EQ(Circles(), 0);
  EXPECT_EQ(model.mass(kMaxMasses).weight, 0.0);

  // Entering 99 masses again brings no stale hundredth mass back.
  FillMasses(99);
  static_cast<void>(model.NextMass());
  EXPECT_EQ(model.massNumberText(), "100");
  EXPECT_EQ(model.weightText(), "0.00");
  EXPECT_EQ(Circles(), 99);
}

// --- Masses that no longer fit ------------------------------------------------------

TEST_F(NaturalFrequencyTest, RunRefusesMassesThatNoLongerFitTheBeam) {
  EnterBeam();
  static_cast<void>(model.RunSpecificFrequency());
  const Strings earlier = model.results().entries;

  static_cast<void>(model.NextMass());
  EnterMass("5", "100");
  static_cast<void>(model.NextMass());
  EnterMass("15", "100");
  static_cast<void>(model.ChangeLength("12"));
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(services.messages, Strings{"MASS 2 IS OFF THE BEAM: IT LIES BEYOND THE TOTAL LENGTH"});
  EXPECT_EQ(model.results().entries, earlier);

  services.messages.clear();
  model.ClearAll();
  static_cast<void>(model.ChangeLength("20"));
  model.SelectCase(kCantilever);
  EnterMass("20", "100");
  model.SelectCase(kFixedPinned);
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(services.messages,
            Strings{"MASS 1 IS ON THE RIGHT SUPPORT: MOVE IT OR CHOOSE THE CANTILEVER"});
  EXPECT_EQ(model.results().entries, earlier);

  services.messages.clear();
  model.SelectCase(kCantilever);
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, MassMovedToTheSupportIsMissingItsLocation) {
  EnterBeam();
  EnterMass("20", "1000");  // refused onto location 0, weight kept
  services.messages.clear();
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(services.messages, Strings{"YOUR ARE MISSING A MASS LOCATION VALUE"});
  EXPECT_TRUE(model.results().entries.empty());
}

// --- Cases ---------------------------------------------------------------------------

TEST_F(NaturalFrequencyTest, ContinuousCaseClearsTheMassesAndHidesTheirPanel) {
  EnterBeam();
  EnterMass("10", "1000");
  static_cast<void>(model.NextMass());
  EnterMass("5", "500");
  model.SelectCase(kContinuousSpans);
  EXPECT_FALSE(model.massPanelVisible());
  EXPECT_EQ(Circles(), 0);
  EXPECT_EQ(model.mass(1).weight, 0.0);
  EXPECT_EQ(model.mass(2).location, 0.0);

  model.SelectCase(kFixedBothEnds);
  EXPECT_TRUE(model.massPanelVisible());
  EXPECT_EQ(model.massNumberText(), "1");
  EXPECT_EQ(model.distanceText(), "");
  EXPECT_EQ(model.weightText(), "");
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 32.36 hz"});
}

TEST_F(NaturalFrequencyTest, OtherCaseChangesKeepTheMasses) {
  EnterBeam();
  EnterMass("10", "1000");
  model.SelectCase(kCantilever);
  model.SelectCase(kSimplySupported);
  EXPECT_TRUE(model.massPanelVisible());
  EXPECT_EQ(Circles(), 1);
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 8.26 hz"});
}

// --- Uniform weight field and sketch ------------------------------------------------------

TEST_F(NaturalFrequencyTest, NonPositiveUniformWeightEmptiesItsField) {
  const struct {
    const char* typed;
    const char* shown;
    bool load;
  } cases[] = {
      {"0", "", false},     {"-5", "", false},  {"-", "", false},   {"abc", "", false},
      {"0.000", "", false}, {"50", "50", true}, {".5", ".5", true}, {"7 lb", "7 lb", true},
  };
  for (const auto& c : cases) {
    static_cast<void>(model.ChangeUniformWeight(c.typed));
    EXPECT_EQ(model.uniformWeightText(), c.shown) << c.typed;
    EXPECT_EQ(model.sketch().items().size(), c.load ? 15u : 7u) << c.typed;
  }
  static_cast<void>(model.ChangeUniformWeight("1e400"));
  EXPECT_EQ(services.messages, Strings{"Overflow"});
  EXPECT_EQ(model.uniformWeightText(), "1e400");
}

DrawItem L(double x1, double y1, double x2, double y2, Rgb colour, int width) {
  return {.kind = DrawItem::Kind::Line,
          .x1 = x1,
          .y1 = y1,
          .x2 = x2,
          .y2 = y2,
          .colour = colour,
          .width = width};
}

std::vector<DrawItem> Triangle(std::vector<std::pair<double, double>> p, int width) {
  std::vector<DrawItem> lines;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    lines.push_back(L(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, kRed, width));
  }
  return lines;
}

void Append(std::vector<DrawItem>& to, const std::vector<DrawItem>& items) {
  to.insert(to.end(), items.begin(), items.end());
}

TEST_F(NaturalFrequencyTest, SketchDrawsEachCaseFromItsFixedCoordinates) {
  constexpr Rgb kMagenta{255, 0, 255};
  const std::vector<DrawItem> beam = {L(106, 509, 3267, 509, kBlue, 3)};
  const auto pinLeft = Triangle({{136, 524}, {30, 756}, {257, 756}, {121, 524}}, 1);
  const auto pinRight = Triangle({{3040, 771}, {3312, 771}, {3176, 540}, {3040, 771}}, 1);
  const std::vector<DrawItem> fixedLeft = {
      L(91, 278, 91, 740, kRed, 1), L(91, 278, 0, 432, kRed, 1), L(91, 463, 0, 571, kRed, 1),
      L(76, 601, 0, 725, kRed, 1), L(91, 725, 0, 864, kRed, 1)};
  const std::vector<DrawItem> fixedRight = {
      L(3267, 355, 3267, 679, kRed, 1), L(3282, 370, 3418, 432, kRed, 1),
      L(3297, 463, 3403, 524, kRed, 1), L(3282, 586, 3403, 648, kRed, 1),
      L(3282, 663, 3418, 740, kRed, 1)};
  std::vector<DrawItem> load = {{.kind = DrawItem::Kind::Rect,
                                 .x1 = 106,
                                 .y1 = 401,
                                 .x2 = 3237,
                                 .y2 = 478,
                                 .colour = kMagenta,
                                 .width = 1}};
  for (double x : {363, 741, 1134, 1543, 2042, 2541})
    load.push_back(L(x, 401, x, 478, kMagenta, 1));
  load.push_back(L(2995, 401, 2995, 494, kMagenta, 1));

  std::vector<DrawItem> spans = {L(514, 524, 3418, 524, kBlue, 2)};
  Append(spans, Triangle({{514, 540}, {454, 663}, {605, 663}, {529, 540}}, 2));
  Append(spans, Triangle({{3388, 524}, {3312, 663}, {3464, 663}, {3388, 540}}, 2));
  Append(spans, Triangle({{1906, 540}, {1830, 663}, {1997, 663}, {1906, 524}}, 2));
  spans.push_back({.kind = DrawItem::Kind::Rect,
                   .x1 = 529,
                   .y1 = 432,
                   .x2 = 3388,
                   .y2 = 494,
                   .colour = kMagenta,
                   .width = 2});
  for (double x : {847, 1286, 1770, 2223, 2662}) spans.push_back(L(x, 432, x, 494, kMagenta, 2));
  spans.push_back(L(3040, 432, 3040, 509, kMagenta, 2));

  const struct {
    const char* name;
    int beamCase;
    std::vector<const std::vector<DrawItem>*> parts;
  } cases[] = {
      {"simply supported", kSimplySupported, {&beam, &pinLeft, &pinRight}},
      {"fixed at both ends", kFixedBothEnds, {&beam, &fixedLeft, &fixedRight}},
      {"fixed and pinned", kFixedPinned, {&beam, &pinRight, &fixedLeft}},
      {"cantilever", kCantilever, {&beam, &fixedLeft}},
      {"two or more spans", kContinuousSpans, {&spans}},
  };
  for (const bool loaded : {false, true}) {
    static_cast<void>(model.ChangeUniformWeight(loaded ? "50" : ""));
    for (const auto& c : cases) {
      model.SelectCase(c.beamCase);
      std::vector<DrawItem> expected;
      for (const auto* part : c.parts) Append(expected, *part);
      if (loaded && c.beamCase != kContinuousSpans) Append(expected, load);
      EXPECT_EQ(model.sketch().scale(), (UserScale{0, 0, 3615, 1095})) << c.name;
      EXPECT_EQ(model.sketch().items(), expected) << c.name << (loaded ? ", loaded" : "");
    }
  }
}

TEST_F(NaturalFrequencyTest, MassMarkersThatCannotBePlacedShowOneMessage) {
  EnterBeam();
  FillMasses(3);
  static_cast<void>(model.ChangeLength(""));
  static_cast<void>(model.ChangeUniformWeight("60"));
  EXPECT_EQ(services.messages, Strings{"Division by zero"});
  EXPECT_EQ(Circles(), 0);
  EXPECT_EQ(model.uniformWeightText(), "60");
}

// --- Shape import ---------------------------------------------------------------------------

TEST_F(NaturalFrequencyTest, ActivationImportsAHandedOverShape) {
  EnterBeam();
  state.selectedShape = {100.5f, 20.25f, 10.3f};
  model.Activate();  // nothing handed over yet
  EXPECT_EQ(model.inertiaText(), "100");

  state.shapeReady = true;
  model.Activate();
  EXPECT_EQ(model.inertiaText(), "100.500");
  EXPECT_EQ(model.uniformWeightText(), "34.979");  // 10.3 in^2 x 12 x 0.283 lb/in^3
  EXPECT_FALSE(state.shapeReady);
  EXPECT_EQ(model.sketch().items().size(), 15u);  // redrawn with the load

  model.SelectAxis(false);
  EXPECT_FALSE(model.strongAxis());
  EXPECT_EQ(model.inertiaText(), "20.25");
  model.SelectAxis(true);
  EXPECT_EQ(model.inertiaText(), "100.500");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, MaterialClickSetsModulusAndDensityAndReimports) {
  const struct {
    int row;
    const char* modulus;
    double density;
    const char* weight;  // of a 10.3 in^2 shape
  } cases[] = {
      {0, "30000000", 0.283, "34.979"}, {1, "28000000", 0.284, "35.102"},
      {2, "26400000", 0.266, "32.878"}, {3, "10000000", 0.098, "12.113"},
      {4, "17000000", 0.323, "39.923"}, {5, "1700000", 0.02, "2.472"},
      {6, "1800000", 0.025, "3.090"},   {7, "10000000", 0.15, "18.540"},
      {8, "2000000", 0.087, "10.753"},
  };
  state.selectedShape = {100.5f, 20.25f, 10.3f};
  model.SelectAxis(false);
  for (const auto& c : cases) {
    model.ChangeInertia("1");
    model.ClickMaterial(c.row);
    EXPECT_EQ(model.materials().selected, c.row);
    EXPECT_EQ(model.youngsModulusText(), c.modulus) << c.row;
    EXPECT_EQ(model.materialDensity(), c.density) << c.row;
    EXPECT_EQ(model.uniformWeightText(), c.weight) << c.row;
    EXPECT_EQ(model.inertiaText(), "20.25") << c.row;
  }
  model.ClickMaterial(9);  // past the list: nothing
  model.ClickMaterial(-1);
  EXPECT_EQ(model.materials().selected, 8);
  EXPECT_EQ(model.youngsModulusText(), "2000000");
}

TEST_F(NaturalFrequencyTest, WithoutASelectedShapeTheTypedValuesStay) {
  EnterBeam();
  state.shapeReady = true;  // left the browser without selecting a shape
  model.Activate();
  EXPECT_FALSE(state.shapeReady);
  model.ClickMaterial(3);
  model.SelectAxis(false);
  model.SelectAxis(true);
  EXPECT_EQ(model.inertiaText(), "100");
  EXPECT_EQ(model.uniformWeightText(), "50");
  EXPECT_EQ(model.youngsModulusText(), "10000000");
  EXPECT_EQ(model.materialDensity(), 0.098);
}

TEST_F(NaturalFrequencyTest, ShapeWithoutAreaEmptiesTheUniformWeight) {
  state.selectedShape = {12.0f, 3.0f, 0.0f};
  static_cast<void>(model.ChangeUniformWeight("50"));
  model.SelectAxis(true);
  EXPECT_EQ(model.inertiaText(), "12.000");
  EXPECT_EQ(model.uniformWeightText(), "");
}

// The steel shape browser on a small "I.CSV" of two W shapes, sharing the
// program-wide state with the frequency tool.
class ShapeHandOverTest : public NaturalFrequencyTest {
 protected:
  void SetUp() override {
    NaturalFrequencyTest::SetUp();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "I.CSV")
        << "2,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
           "\"W12X26\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,37.2,8.17\n"
           "\"W18X35\",10.3,17.7,.300,6.00,.425,1.50,510,57.6,7.04,15.3,5.12,1.22,66.5,8.06\n"
           "0\n0\n0\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Opens the browser, clicks entry `position` of the W list, and leaves with
  // DONE or with the close box; then this window is activated again.
  void Browse(int position, bool done) {
    ShapeBrowser browser(services, state, folder.string() + "/");
    browser.Load();
    browser.LoadIShapes();
    browser.ClickList(1, position);
    if (done) browser.Done();
    model.Activate();
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qrv_frequency_" + std::to_string(::getpid()));
};

TEST_F(ShapeHandOverTest, LeavingTheBrowserWithDoneHandsTheSelectedShapeOver) {
  EnterBeam();
  const struct {
    const char* name;
    int position;  // in the W list; 0 is its blank entry
    bool done;
    bool strong;
    const char* inertia;
    const char* weight;
  } cases[] = {
      {"close box: nothing taken", 2, false, true, "100", "50"},
      {"DONE: Ix and the weight of the area", 2, true, true, "510.000", "34.979"},
      {"close box after another shape", 1, false, true, "510.000", "34.979"},
      {"Weak takes the last selected shape", 1, false, false, "17.30", "25.979"},
      {"DONE on the weak axis", 2, true, false, "15.30", "34.979"},
      {"DONE on the blank entry: typed values stay", 0, true, false, "15.30", "34.979"},
  };
  for (const auto& c : cases) {
    Browse(c.position, c.done);
    if (c.strong != model.strongAxis()) model.SelectAxis(c.strong);
    EXPECT_EQ(model.inertiaText(), c.inertia) << c.name;
    EXPECT_EQ(model.uniformWeightText(), c.weight) << c.name;
    EXPECT_FALSE(state.shapeReady) << c.name;  // taken at once, or never set
  }
  EXPECT_TRUE(services.messages.empty());
}

// --- Combination list --------------------------------------------------------------------------

TEST_F(NaturalFrequencyTest, AddingTwiceAfterOneRunAddsTheResultOnce) {
  static_cast<void>(model.AddToCombinationList());  // nothing run yet
  EXPECT_TRUE(model.combinationList().entries.empty());
  EnterBeam();
  static_cast<void>(model.RunSpecificFrequency());
  static_cast<void>(model.AddToCombinationList());
  static_cast<void>(model.AddToCombinationList());
  EXPECT_EQ(model.combinationList().entries, Strings{"Nat. freq = 14.38"});
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, DeletingTheMiddleOfThreeEntriesCompactsAndRewords) {
  EnterBeam();
  AddRun(kSimplySupported);
  AddRun(kFixedBothEnds);
  AddRun(kFixedPinned);
  EXPECT_EQ(model.combinationList().entries,
            (Strings{"Nat. freq = 14.38", "Nat. freq = 32.36", "Nat. freq = 22.48"}));
  static_cast<void>(model.DeleteCombinationEntry(1));
  EXPECT_EQ(model.combinationList().entries, (Strings{"Nat. Freq. = 14.38", "Nat. Freq. = 22.48"}));
  EXPECT_EQ(FormatFixed(model.combinationEntry(2), 2), "22.48");
  EXPECT_EQ(model.combinationEntry(3), 0.0);

  static_cast<void>(model.RunSystemFrequency());
  EXPECT_EQ(model.results().entries, Strings{"System Freq = 12.12 hz"});
}

TEST_F(NaturalFrequencyTest, ResultNotYetAddedSurvivesADeletion) {
  EnterBeam();
  AddRun(kSimplySupported);
  AddRun(kFixedBothEnds);
  model.SelectCase(kCantilever);
  static_cast<void>(model.RunSpecificFrequency());  // 5.13, not added
  static_cast<void>(model.DeleteCombinationEntry(0));
  static_cast<void>(model.AddToCombinationList());
  EXPECT_EQ(model.combinationList().entries, (Strings{"Nat. Freq. = 32.36", "Nat. freq = 5.13"}));
}

TEST_F(NaturalFrequencyTest, SystemFrequencyCombinesEveryEntry) {
  static_cast<void>(model.RunSystemFrequency());  // empty list: nothing happens
  EXPECT_TRUE(model.results().entries.empty());
  EnterBeam();
  AddRun(kSimplySupported);
  static_cast<void>(model.RunSystemFrequency());
  EXPECT_EQ(model.results().entries, Strings{"System Freq = 14.38 hz"});
  AddRun(kFixedBothEnds);
  AddRun(kFixedPinned);
  static_cast<void>(model.RunSystemFrequency());
  EXPECT_EQ(model.results().entries, Strings{"System Freq = 11.35 hz"});
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(NaturalFrequencyTest, DoubleClickWithoutARowIsRefused) {
  EnterBeam();
  static_cast<void>(model.DeleteCombinationEntry(-1));
  AddRun(kSimplySupported);
  static_cast<void>(model.DeleteCombinationEntry(-1));
  static_cast<void>(model.DeleteCombinationEntry(1));
  EXPECT_EQ(services.messages, Strings(3, "DOUBLE CLICK THE ENTRY YOU WANT TO DELETE"));
  EXPECT_EQ(model.combinationList().entries, Strings{"Nat. freq = 14.38"});
}

TEST_F(NaturalFrequencyTest, FullCombinationListStillRunsButAddsNoMore) {
  EnterBeam();
  for (int i = 0; i < kMaxCombinationEntries; ++i) AddRun(kSimplySupported);
  ASSERT_EQ(model.combinationList().count(), 100);
  EXPECT_TRUE(services.messages.empty());

  model.SelectCase(kFixedBothEnds);
  static_cast<void>(model.RunSpecificFrequency());
  EXPECT_EQ(model.results().entries, Strings{"Fund. Natural freq. = 32.36 hz"});
  static_cast<void>(model.AddToCombinationList());
  EXPECT_EQ(services.messages, Strings{"NO MORE THAN 100 ENTRIES FIT IN THE COMBINATION LIST"});
  EXPECT_EQ(model.combinationList().count(), 100);

  // A deletion makes room for the result that was waiting.
  static_cast<void>(model.DeleteCombinationEntry(99));
  static_cast<void>(model.AddToCombinationList());
  EXPECT_EQ(model.combinationList().entries.back(), "Nat. freq = 32.36");
  static_cast<void>(model.RunSystemFrequency());
  EXPECT_EQ(model.results().entries, Strings{"System Freq = 1.44 hz"});  // 99 x 14.38 and 32.36

  // Deleting it again leaves no copy of it waiting to be added.
  static_cast<void>(model.DeleteCombinationEntry(99));
  static_cast<void>(model.AddToCombinationList());
  EXPECT_EQ(model.combinationList().count(), 99);
}

}  // namespace
}  // namespace qrv
