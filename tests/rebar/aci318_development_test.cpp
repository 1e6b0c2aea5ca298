// Development and lap splice lengths by ACI 318-19, against values worked by
// hand from its equations:
//   ld  = (3/40) (fy / (lambda sqrt(fc'))) (psi_t psi_e psi_s psi_g / ((cb + Ktr)/db)) db
//         (25.4.2.4), psi_t psi_e <= 1.7, (cb + Ktr)/db <= 2.5, sqrt(fc') <= 100, ld >= 12 in;
//   ldh = (fy psi_e psi_r psi_o psi_c / (55 lambda sqrt(fc'))) db^1.5 (25.4.3.1),
//         ldh >= 8 db and >= 6 in;
//   Class A = 1.0 ld, Class B = 1.3 ld (25.5.2.1), ld without its minimum, each >= 12 in.
// db from the bar table: #3 0.375, #4 0.5, #5 0.625, #6 0.75, #8 1.0, #11 1.41, #14 1.693 in.

#include "rebar/aci318_development.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "support/recording_services.h"

namespace qrv {
namespace {

// Checks ACI 318-19 lengths at two levels. ComputeAci318 takes a filled input and returns a
// variant, either the lengths with their factors and notes or a refusal text, and is held against
// tables of inputs and expected numbers. Aci318Development gives the same lengths from typed text
// and choices: its setters are called first, and its readers then give figures, refusals, marks
// and the printed report. Inputs come from Bar, altered by With where a row differs from a plain
// bar. Bars are passed as codes, not sizes: 9 is #11, 11 is #18 and 0 is the blank entry.
constexpr int kBar3 = 1, kBar4 = 2, kBar5 = 3, kBar6 = 4, kBar8 = 6, kBar11 = 9, kBar14 = 10,
              kBar18 = 11;

// Fields not set here keep the defaults of Aci318Input, and the expected numbers rest on them:
// bottom bar, uncoated, normal weight, (cb + Ktr)/db of 1.5, and a hook neither confined nor in
// the core, so psi_r is 1.6 and psi_o 1.25. A changed default would shift the rows that do not set
// that field.
Aci318Input Bar(int bar, double fy, double fc) {
  Aci318Input input;
  input.bar = bar;
  input.fy = fy;
  input.fc = fc;
  return input;
}

// Lengths are in inches. lapA and lapB are given together or both left empty: the test compares
// the presence of Class A alone and then reads both, so a row with lapA but no lapB would
// dereference an empty optional.
struct WorkedCase {
  const char* name;
  Aci318Input input;
  double ld, ldh;
  std::optional<double> lapA, lapB;
};

// Sets `change` on a copy of `input`.
template <class Change>
Aci318Input With(Aci318Input input, Change change) {
  change(input);
  return input;
}

// Must stay above kWorked. Objects of one source file are initialised in the order they are
// defined, and the rows below copy k8 while the table is being built.
const Aci318Input k8 = Bar(kBar8, 60000, 4000);  // sqrt(4000) = 63.2456, psi_c = 0.866667

// The numbers in a row are ld, ldh, Class A and Class B. Limits are tried on both sides where a
// factor jumps: Fy 80000 gives 47.4342 x 80000 / 60000 x 1.15 = 72.7324, and taking 1.3 already at
// 80000 would give 82.2192, so a comparison changed from "up to" to "below" fails here.
const WorkedCase kWorked[] = {
    // 0.075 x 60000 / 54.7723 / 1.5 = 54.7723; ldh 60000 x 1.6 x 1.25 x 0.8 / (55 x 54.7723)
    {"#8 bottom, Fc' 3000", Bar(kBar8, 60000, 3000), 54.7723, 31.8675, 54.7723, 71.2039},
    // x 0.8 x 0.625 = 27.3861; ldh x 0.625^1.5
    {"#5 psi_s 0.8", Bar(kBar5, 60000, 3000), 27.3861, 15.7459, 27.3861, 35.6020},
    // 0.075 x 60000 / 63.2456 x 0.8 / 1.5 x 0.75 = 28.4605
    {"#6 psi_s 0.8", Bar(kBar6, 60000, 4000), 28.4605, 19.4193, 28.4605, 36.9986},
    // 0.075 x 60000 / 63.2456 / 1.5 = 47.4342; ldh 60000 x 2 x 0.866667 / (55 x 63.2456)
    {"#8 uncoated bottom", k8, 47.4342, 29.8979, 47.4342, 61.6644},
    {"#8 top, psi_t 1.3", With(k8, [](auto& i) { i.top = true; }), 61.6644, 29.8979, 61.6644,
     80.1637},
    // psi_e 1.2 for ld and for the hook
    {"#8 epoxy, psi_e 1.2", With(k8, [](auto& i) { i.coating = Coating::Epoxy; }), 56.9210, 35.8775,
     56.9210, 73.9973},
    // psi_e 1.5 for ld, 1.2 for the hook
    {"#8 epoxy, small cover, psi_e 1.5",
     With(k8, [](auto& i) { i.coating = Coating::EpoxySmallCover; }), 71.1512, 35.8775, 71.1512,
     92.4966},
    // 1.3 x 1.2 = 1.56 is under the cap
    {"#8 top epoxy, 1.56",
     With(k8,
          [](auto& i) {
            // The bar position enters ld but not ldh, so the hook stays at 29.8979 x 1.2 =
            // 35.8775, the same as in the epoxy row without a top bar.
            i.top = true;
            i.coating = Coating::Epoxy;
          }),
     73.9973, 35.8775, 73.9973, 96.1965},
    // 1.3 x 1.5 = 1.95 is taken as 1.7: 47.4342 x 1.7 = 80.6381
    {"#8 top epoxy small cover, the 1.7 cap",
     With(k8,
          [](auto& i) {
            // Without the cap ld would be 47.4342 x 1.95 = 92.4967. The hook takes neither the cap
            // nor the 1.5: its coating factor is 1.2 for both epoxy choices.
            i.top = true;
            i.coating = Coating::EpoxySmallCover;
          }),
     80.6381, 35.8775, 80.6381, 104.8295},
    // psi_g 1.0 up to 60000, 1.15 above and up to 80000, 1.3 above and up to 100000
    {"#8 Fy 60001, psi_g 1.15", Bar(kBar8, 60001, 4000), 54.5502, 29.8984, 54.5502, 70.9153},
    {"#8 Fy 80000, psi_g 1.15", Bar(kBar8, 80000, 4000), 72.7324, 39.8639, 72.7324, 94.5521},
    {"#8 Fy 80001, psi_g 1.3", Bar(kBar8, 80001, 4000), 82.2202, 39.8644, 82.2202, 106.8863},
    {"#8 Fy 100000, psi_g 1.3", Bar(kBar8, 100000, 4000), 102.7740, 49.8298, 102.7740, 133.6062},
    // lambda 0.75 divides ld and ldh
    {"#8 lightweight", With(k8, [](auto& i) { i.lightweight = true; }), 63.2456, 39.8639, 63.2456,
     82.2192},
    // (cb + Ktr)/db 2.5, and 3.0 taken as 2.5: 0.075 x 60000 / 63.2456 / 2.5 = 28.4605
    {"#8 (cb + Ktr)/db 2.5", With(k8, [](auto& i) { i.cbKtr = 2.5; }), 28.4605, 29.8979, 28.4605,
     36.9986},
    {"#8 (cb + Ktr)/db 3.0, the 2.5 cap", With(k8, [](auto& i) { i.cbKtr = 3.0; }), 28.4605,
     29.8979, 28.4605, 36.9986},
    // Table 25.4.2.3's cases: 1.5, 1.5, 1.0 (the given 2.0 ignored)
    {"#8 spacing and cover db with stirrups",
     With(k8,
          [](auto& i) {
            // The ratio 2.0 is there to be ignored. If it were read, ld would be 71.1512 / 2.0 =
            // 35.5756 instead of the 47.4342 that the case's own 1.5 gives.
            i.cbKtr = 2.0;
            i.confinement = Confinement::SpacingAndCoverWithStirrups;
          }),
     47.4342, 29.8979, 47.4342, 61.6644},
    {"#8 spacing 2db",
     With(k8,
          [](auto& i) {
            i.cbKtr = 2.0;
            i.confinement = Confinement::WideSpacing;
          }),
     47.4342, 29.8979, 47.4342, 61.6644},
    {"#8 other cases, 1.0",
     With(k8,
          [](auto& i) {
            // With a ratio of 1.0, ld is one and a half times that of the plain #8 row, 47.4342 x
            // 1.5 = 71.1512. The hook equation has no such ratio, so ldh stays at 29.8979.
            i.cbKtr = 2.0;
            i.confinement = Confinement::OtherCases;
          }),
     71.1512, 29.8979, 71.1512, 92.4966},
    // sqrt(10000) = 100 exactly; sqrt(12100) = 110 is taken as 100. psi_c 1.0 from 6000.
    // ld 0.075 x 60000 / 100 / 1.5 = 30; ldh 60000 x 2 / 5500 = 21.8182
    {"#8 Fc' 10000", Bar(kBar8, 60000, 10000), 30.0, 21.8182, 30.0, 39.0},
    {"#8 Fc' 12100, the 100 psi cap", Bar(kBar8, 60000, 12100), 30.0, 21.8182, 30.0, 39.0},
    // psi_c = fc'/15000 + 0.6 below 6000 psi: 0.999933 at 5999, 1.0 at 6000
    {"#8 Fc' 5999", Bar(kBar8, 60000, 5999), 38.7331, 28.1676, 38.7331, 50.3530},
    {"#8 Fc' 6000", Bar(kBar8, 60000, 6000), 38.7298, 28.1672, 38.7298, 50.3488},
    // psi_r 1.0 and psi_o 1.0 for #11 and smaller: 29.8979 / 2 = 14.9489
    {"#8 hook confined, in the core",
     With(k8,
          [](auto& i) {
            i.hookConfined = true;
            i.hookInCore = true;
          }),
     47.4342, 14.9489, 47.4342, 61.6644},
    {"#11 hook confined, in the core",
     With(Bar(kBar11, 60000, 4000),
          [](auto& i) {
            // #11 is the largest bar that still gets the hook reductions and a lap splice, so this
            // row and the #14 row below hold both sides of that limit. By the equations ld is
            // 47.4342 x 1.41 = 66.8822 and ldh is 14.9489 x 1.41^1.5 = 25.0288.
            i.hookConfined = true;
            i.hookInCore = true;
          }),
     66.8822, 25.0288, 66.8822, 86.9468},
    // #14: psi_r 1.6, psi_o 1.25 whatever is asked; no lap splice
    {"#14 hook asked confined, in the core",
     With(Bar(kBar14, 60000, 4000),
          [](auto& i) {
            // Both reductions are asked for and neither is given: ldh is 29.8979 x 1.693^1.5 =
            // 65.8607, where the reduced factors would halve it.
            i.hookConfined = true;
            i.hookInCore = true;
          }),
     80.3060, 65.8607, std::nullopt, std::nullopt},
    {"#18 Fy 75000 Fc' 5000", Bar(kBar18, 75000, 5000), 137.6498, 122.0612, std::nullopt,
     std::nullopt},
    // The 12 in minimum: 0.075 x 40000 / 100 x 0.8 / 2.5 x 0.375 = 3.6; laps at 12.
    // ldh 40000 x 2 / 5500 x 0.375^1.5 = 3.3402: 8db = 3 in, 6 in governs.
    {"#3, the 12 in and 6 in minimums",
     With(Bar(kBar3, 40000, 10000), [](auto& i) { i.cbKtr = 2.5; }), 12.0, 6.0, 12.0, 12.0},
    // ldh 40000 / 5500 = 7.2727 with psi_r psi_o 1.0: 8db = 8 in governs.
    {"#8, the 8db minimum",
     With(Bar(kBar8, 40000, 10000),
          [](auto& i) {
            // Both hook reductions are needed to bring ldh under 8 in. With the default factors it
            // would be 7.2727 x 2 = 14.5455, and the minimum would not come into play.
            i.hookConfined = true;
            i.hookInCore = true;
          }),
     20.0, 8.0, 20.0, 26.0},
    // ld by the equation 0.075 x 60000 / 70.7107 x 0.8 / 2.5 x 0.5 = 10.1823: ld and Class A
    // 12 in, Class B 1.3 x 10.1823 = 13.2370. ldh 60000 x 2 x 0.933333 / (55 x 70.7107) x 0.5^1.5.
    {"#4, Class A at its minimum, Class B above it",
     With(Bar(kBar4, 60000, 5000), [](auto& i) { i.cbKtr = 2.5; }), 12.0, 10.1818, 12.0, 13.2370},
};

TEST(Aci318Development, WorkedCasesFollowTheEquations) {
  for (const WorkedCase& c : kWorked) {
    const auto result = ComputeAci318(c.input);
    // Fatal, because std::get on a refusal would throw. It ends the whole test, so rows after a
    // refused one are not checked in that run; the row's name is printed to find it.
    ASSERT_TRUE(std::holds_alternative<Aci318Lengths>(result)) << c.name;
    const Aci318Lengths& l = std::get<Aci318Lengths>(result);
    // The expected lengths are written to four decimals, so 5e-5 is half a unit in the last place:
    // enough for their rounding and no more.
    EXPECT_NEAR(l.ld, c.ld, 5e-5) << c.name;
    EXPECT_NEAR(l.ldh, c.ldh, 5e-5) << c.name;
    // Catches a splice given for #14 or #18 as well as one missing for a smaller bar, and keeps
    // the dereferences below from reading an empty optional on the result's side.
    ASSERT_EQ(l.lapClassA.has_value(), c.lapA.has_value()) << c.name;
    if (c.lapA) {
      EXPECT_NEAR(*l.lapClassA, *c.lapA, 5e-5) << c.name;
      EXPECT_NEAR(*l.lapClassB, *c.lapB, 5e-5) << c.name;
    }
  }
}

TEST(Aci318Development, FactorsAreThoseOfTheTables) {
  // std::get throws if the input is refused, which GoogleTest reports as a failure of this test,
  // so the inputs passed here must be ones that ComputeAci318 accepts.
  const auto factors = [](const Aci318Input& input) {
    return std::get<Aci318Lengths>(ComputeAci318(input));
  };
  Aci318Lengths l = factors(k8);
  // Factors taken straight from a table are compared exactly. psi_c is computed, 4000 / 15000 +
  // 0.6, and so gets a tolerance for the last bits of the division and sum.
  EXPECT_EQ(l.psiT, 1.0);
  EXPECT_EQ(l.psiE, 1.0);
  EXPECT_EQ(l.psiS, 1.0);
  EXPECT_EQ(l.psiG, 1.0);
  EXPECT_EQ(l.lambda, 1.0);
  EXPECT_EQ(l.psiR, 1.6);
  EXPECT_EQ(l.psiO, 1.25);
  EXPECT_NEAR(l.psiC, 4000.0 / 15000.0 + 0.6, 1e-15);

  // Three limits are passed at once. psiT and psiE keep their own values while psiTE carries the
  // capped product; cbKtr and rootFc hold the values after capping, and the notes tell what was
  // given. The notes are compared as a whole list, so an extra note or a changed order fails too.
  l = factors(With(k8, [](auto& i) {
    i.top = true;
    i.coating = Coating::EpoxySmallCover;
    i.cbKtr = 4.0;
    i.fc = 12100;
  }));
  EXPECT_EQ(l.psiT, 1.3);
  EXPECT_EQ(l.psiE, 1.5);
  EXPECT_EQ(l.psiTE, 1.7);
  EXPECT_EQ(l.psiEHook, 1.2);
  EXPECT_EQ(l.cbKtr, 2.5);
  EXPECT_EQ(l.rootFc, 100.0);
  EXPECT_EQ(l.psiC, 1.0);
  EXPECT_EQ(l.notes, (std::vector<std::string>{
                         "\u03c8t \u03c8e = 1.95 is taken as 1.7 (Table 25.4.2.5).",
                         "(cb + Ktr)/db = 4.0 is taken as 2.5 (25.4.2.4).",
                         "\u221afc' = 110.00 psi is taken as 100 psi (25.4.1.4).",
                     }));

  // #6 is the last size with psi_s 0.8 and #7 the first with 1.0, so these two bars hold both
  // sides of that limit.
  l = factors(Bar(kBar6, 100000, 4000));
  EXPECT_EQ(l.psiS, 0.8);
  EXPECT_EQ(l.psiG, 1.3);
  EXPECT_EQ(factors(Bar(5, 60000, 4000)).psiS, 1.0);  // #7

  l = factors(With(Bar(kBar18, 60000, 4000), [](auto& i) {
    i.hookConfined = true;
    i.hookInCore = true;
  }));
  EXPECT_EQ(l.psiR, 1.6);
  EXPECT_EQ(l.psiO, 1.25);
  EXPECT_EQ(l.notes, (std::vector<std::string>{
                         "For #14 and #18 hooks \u03c8r is 1.6 and \u03c8o is 1.25 whatever is "
                         "chosen (Table 25.4.3.2).",
                         "Bars larger than #11 are not lap spliced (25.5.1.1).",
                     }));

  // ld is 20 in and the laps are 20 and 26 in, all above their minimum, so the hook's note must
  // stand alone.
  EXPECT_EQ(
      factors(With(Bar(kBar8, 40000, 10000),
                   [](auto& i) {
                     i.hookConfined = true;
                     i.hookInCore = true;
                   }))
          .notes,
      (std::vector<std::string>{"ldh is raised to its minimum, 8db = 8.00 in (25.4.3.1(b))."}));
  // The unrounded ld is 3.6 in and Class B is 1.3 x 3.6 = 4.68 in. Both laps are below 12 in, and
  // one note speaks for the two.
  EXPECT_EQ(factors(With(Bar(kBar3, 40000, 10000), [](auto& i) { i.cbKtr = 2.5; })).notes,
            (std::vector<std::string>{
                "ld is raised to its minimum, 12 in (25.4.2.1(b)).",
                "ldh is raised to its minimum, 6 in (25.4.3.1(c)).",
                "Both lap splices are raised to their minimum, 12 in (25.5.2.1).",
            }));
  // Class B is worked from the 10.1823 in before the minimum, not from the raised 12 in, which
  // would give 15.6. At 13.2370 it needs no raising, so the note names Class A alone. ldh, 10.1818
  // in, is above both its minimums.
  EXPECT_EQ(factors(With(Bar(kBar4, 60000, 5000), [](auto& i) { i.cbKtr = 2.5; })).notes,
            (std::vector<std::string>{
                "ld is raised to its minimum, 12 in (25.4.2.1(b)).",
                "The Class A lap splice is raised to its minimum, 12 in (25.5.2.1).",
            }));
}

TEST(Aci318Development, RefusesWhatTheCodeDoesNotCover) {
  // Inputs with the exact refusal text expected. Fy 100001 is the partner of the 100000 row in
  // kWorked, which is accepted, and bar 12 is one past the last code.
  const struct {
    const char* name;
    Aci318Input input;
    const char* message;
  } cases[] = {
      {"Fc' 0", Bar(kBar8, 60000, 0), "Fc' must be more than 0 psi."},
      {"Fc' negative", Bar(kBar8, 60000, -4000), "Fc' must be more than 0 psi."},
      {"Fy 0", Bar(kBar8, 0, 4000), "Fy must be more than 0 psi."},
      {"Fy negative", Bar(kBar8, -60000, 4000), "Fy must be more than 0 psi."},
      {"Fy above 100000", Bar(kBar8, 100001, 4000),
       "Fy above 100000 psi is beyond ACI 318-19: its grade factor ends at Grade 100."},
      {"the blank bar", Bar(0, 60000, 4000), "No such bar size."},
      {"bar 12", Bar(12, 60000, 4000), "No such bar size."},
      {"(cb + Ktr)/db 0", With(k8, [](auto& i) { i.cbKtr = 0; }),
       "(cb + Ktr)/db must be more than 0."},
  };
  for (const auto& c : cases) {
    const auto result = ComputeAci318(c.input);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
    EXPECT_EQ(std::get<std::string>(result), c.message) << c.name;
  }
  // A simplified case does not read the given ratio.
  EXPECT_TRUE(std::holds_alternative<Aci318Lengths>(ComputeAci318(With(k8, [](auto& i) {
    // The same zero is refused in the table above, where the given ratio is read. Here the case
    // supplies 1.0, so the zero is never divided by and must not cause a refusal.
    i.cbKtr = 0;
    i.confinement = Confinement::OtherCases;
  }))));
}

TEST(Aci318Development, LengthsRoundUpToTheNextQuarterInch) {
  // Rows cover a length already on a quarter, which must not move (12.0), one barely past it
  // (12.0001 to 12.25), and a carry into the next foot (35.76 to 36.0, shown as 3 ft 0 in and not
  // 2 ft 12 in).
  const struct {
    double inches, rounded;
    const char* feet;
  } cases[] = {
      {12.0, 12.0, "1 ft 0 in"},        {12.0001, 12.25, "1 ft 0 1/4 in"},
      {34.64, 34.75, "2 ft 10 3/4 in"}, {47.4342, 47.5, "3 ft 11 1/2 in"},
      {6.0, 6.0, "0 ft 6 in"},          {7.2727, 7.5, "0 ft 7 1/2 in"},
      {35.76, 36.0, "3 ft 0 in"},       {102.774, 103.0, "8 ft 7 in"},
  };
  for (const auto& c : cases) {
    // Exact comparison is sound, since multiples of a quarter of this size are held without error
    // in a double.
    EXPECT_EQ(RoundUpToQuarterInch(c.inches), c.rounded) << c.inches;
    EXPECT_EQ(FeetAndInches(RoundUpToQuarterInch(c.inches)), c.feet) << c.inches;
  }
  // An excess of 1e-12 is taken as floating-point noise and does not cost another quarter inch,
  // while the 0.0001 in the table does. Any tolerance in the rounding has to stay between the two.
  EXPECT_EQ(RoundUpToQuarterInch(47.5 + 1e-12), 47.5);
  // Neighbouring doubles this large lie far more than a quarter inch apart, so the test asks just
  // that the result is not shorter than the length.
  EXPECT_GE(RoundUpToQuarterInch(3e153), 3e153);
  // A length beyond any drawing, from an Fc' near 0, in feet alone.
  EXPECT_EQ(FeetAndInches(1.2e13), "1000000000000.00 ft");
}

// The model as the window and the command line read it.
TEST(Aci318Development, FiguresShowTheLengthsFourWaysAndTheFactors) {
  Aci318Development model;
  // Takes the bar as a code and the strengths as text, as they stand in the boxes of the bar data
  // window.
  model.CarryOver(kBar8, "60000", "3000");
  EXPECT_EQ(model.refusal(), "");
  // Holds the model by reference, so the calls after the setters below read the new state.
  const auto text = [&](const char* key) { return model.Text(Aci318Development::Figure(key)); };
  EXPECT_EQ(text("ld"), "54.77");
  // The feet figure comes from the unrounded length, 54.7723 / 12 = 4.56, whereas ldRoundedFeet is
  // 55 in put as feet and inches.
  EXPECT_EQ(text("ldFeet"), "4.56");
  EXPECT_EQ(text("ldRounded"), "55.00");
  EXPECT_EQ(text("ldRoundedFeet"), "4 ft 7 in");
  EXPECT_EQ(text("ldh"), "31.87");
  EXPECT_EQ(text("ldhRounded"), "32.00");
  EXPECT_EQ(text("lapClassB"), "71.20");
  EXPECT_EQ(text("lapClassBRounded"), "71.25");
  EXPECT_EQ(text("lapClassBRoundedFeet"), "5 ft 11 1/4 in");
  EXPECT_EQ(text("psi_s"), "1.0");
  EXPECT_EQ(text("psi_c"), "0.8");
  EXPECT_EQ(text("sqrt_fc"), "54.77");
  EXPECT_EQ(model.Line(Aci318Development::Figure("ld")), "ld, straight bar = 54.77 in (25.4.2.4)");
  EXPECT_EQ(model.Line(Aci318Development::Figure("ldRoundedFeet")),
            "ld, straight bar, rounded up = 4 ft 7 in (25.4.2.4)");
  EXPECT_EQ(model.Line(Aci318Development::Figure("psi_g")),
            "\u03c8g, reinforcement grade = 1.0 (Table 25.4.2.5)");

  model.SetTop(true);
  model.SetCoating(Coating::Epoxy);
  model.SetLightweight(true);
  EXPECT_EQ(text("psi_t"), "1.3");
  EXPECT_EQ(text("psi_e"), "1.2");
  EXPECT_EQ(text("psi_t_psi_e"), "1.56");
  EXPECT_EQ(text("lambda"), "0.75");
  // 54.77226 x 1.56 / 0.75 = 113.92630
  EXPECT_EQ(text("ld"), "113.93");
  EXPECT_NEAR(*model.Value(Aci318Development::Figure("ld")), 113.9263, 5e-5);
  EXPECT_EQ(*model.Value(Aci318Development::Figure("ldRounded")), 114.0);

  model.ChooseBar(kBar14);
  // A splice that does not exist shows words in place of a number. Value is then empty, so callers
  // must test it before use, and the line leaves out the unit.
  EXPECT_EQ(text("lapClassA"), "not lap spliced");
  EXPECT_FALSE(model.Value(Aci318Development::Figure("lapClassB")).has_value());
  EXPECT_EQ(model.Line(Aci318Development::Figure("lapClassA")),
            "Lap splice, Class A = not lap spliced (25.5.2.1)");

  // Each key once; each caption and unit pair once.
  const auto& figures = Aci318Development::Figures();
  // Keys must be unique because Figure looks an entry up by its key. Two figures may share a
  // caption as long as their units differ, since the pair is what tells them apart for a reader.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    for (std::size_t j = i + 1; j < figures.size(); ++j) {
      EXPECT_NE(figures[i].key, figures[j].key);
      EXPECT_FALSE(figures[i].caption == figures[j].caption && figures[i].unit == figures[j].unit)
          << figures[i].key << " " << figures[j].key;
    }
    EXPECT_FALSE(figures[i].clause.empty()) << figures[i].key;
  }
}

TEST(Aci318Development, TextsThatAreNotNumbersAreRefusedAndMarked) {
  Aci318Development model;
  // Each row pairs a setter with the mark of the same box. The whole text has to be a number: a
  // unit after it, a thousands comma, a fraction or the letter O typed for a zero refuses it, and
  // so does an empty text.
  const struct {
    void (Aci318Development::*set)(std::string);
    const char* text;
    const char* refusal;
    const std::string& (Aci318Development::*mark)() const;
  } cases[] = {
      {&Aci318Development::SetFyText, "60000 psi", "Fy (psi) is not a number.",
       &Aci318Development::fyMark},
      {&Aci318Development::SetFyText, "", "Fy (psi) is not a number.", &Aci318Development::fyMark},
      {&Aci318Development::SetFcText, "4,000", "Fc' (psi) is not a number.",
       &Aci318Development::fcMark},
      {&Aci318Development::SetFcText, "4OOO", "Fc' (psi) is not a number.",
       &Aci318Development::fcMark},
      {&Aci318Development::SetCbKtrText, "3/2", "(cb + Ktr)/db is not a number.",
       &Aci318Development::cbKtrMark},
  };
  for (const auto& c : cases) {
    // A new model for each row, so a bad text from an earlier row cannot be the cause of the
    // refusal seen.
    Aci318Development fresh;
    (fresh.*c.set)(c.text);
    EXPECT_EQ(fresh.refusal(), c.refusal) << c.text;
    EXPECT_EQ((fresh.*c.mark)(), "not a number") << c.text;
    EXPECT_FALSE(fresh.lengths().has_value()) << c.text;
    EXPECT_EQ(fresh.Text(Aci318Development::Figure("ld")), "") << c.text;
  }
  // A ratio that is not read is not refused.
  model.SetCbKtrText("abc");
  EXPECT_EQ(model.cbKtrMark(), "not a number");
  model.SetConfinement(Confinement::OtherCases);
  EXPECT_EQ(model.refusal(), "");
  EXPECT_EQ(model.cbKtrMark(), "");
  // A value refusal leaves the box unmarked.
  model.SetFyText("120000");
  EXPECT_EQ(model.fyMark(), "");
  EXPECT_EQ(model.refusal(),
            "Fy above 100000 psi is beyond ACI 318-19: its grade factor ends at Grade 100.");
}

TEST(Aci318Development, CarriesOverTheBarDataWindowsInputsAndNamesBars) {
  Aci318Development model;
  model.CarryOver(kBar5, "50000", "3500");
  EXPECT_EQ(model.barName(), "#5");
  EXPECT_EQ(model.fyText(), "50000");
  EXPECT_EQ(model.fcText(), "3500");
  model.CarryOver(0, "40000", "3000");  // the blank entry keeps the bar
  EXPECT_EQ(model.barName(), "#5");
  // An empty optional means the bar was chosen; otherwise the result is the message to show. The
  // "#" may be left out, and the name is a size, not a code: "#11" gives code 9 and "18" gives
  // code 11.
  EXPECT_EQ(model.ChooseBarNamed("#11"), std::nullopt);
  EXPECT_EQ(model.bar(), kBar11);
  EXPECT_EQ(model.ChooseBarNamed("18"), std::nullopt);
  EXPECT_EQ(model.bar(), kBar18);
  // "12" is refused as a size that does not exist, and "8.0" and "#08" because a name must match
  // as written, not by its numeric value. The message quotes the text as it was given.
  for (const char* name : {"12", "#", "", "8.0", "#08"}) {
    EXPECT_EQ(model.ChooseBarNamed(name),
              "no bar size \"" + std::string(name) +
                  "\"; use #3, #4, #5, #6, #7, #8, #9, #10, #11, #14 or #18")
        << name;
  }
}

TEST(Aci318Development, TheReportPrintsTheInputsFiguresAndNotes) {
  test::RecordingServices services;
  ProgramState state;
  Aci318Development model;
  // This input raises ld, ldh and both laps to their minimums, so the report has notes to end
  // with.
  model.CarryOver(kBar3, "40000", "10000");
  model.SetCbKtrText("2.5");
  model.PrintReport(services, state);
  const std::vector<std::string> lines = services.LastReportLines();
  // Fatal, so that the fixed positions and back() below are not read from a report that is too
  // short.
  ASSERT_GT(lines.size(), 40u);
  EXPECT_EQ(lines[1], "DEVELOPMENT LENGTH, ACI 318-19");
  EXPECT_EQ(lines[3], "\tBar = #3, db = 0.375 in");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\tld, straight bar = 12.00 in (25.4.2.4)"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "\tldh, standard hook, rounded up = 0 ft 6 in (25.4.3.1)"),
            lines.end());
  EXPECT_EQ(lines.back(), "\tBoth lap splices are raised to their minimum, 12 in (25.5.2.1).");
}

}  // namespace
}  // namespace qrv
