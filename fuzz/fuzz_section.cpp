// The section calculator driven by any sequence of typed lines, closings,
// undos, limits, iteration counts and mouse strokes, then RUN: the fast scan
// and the straightforward scan must agree exactly, in every table and result.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/number_entry.h"
#include "common/program_state.h"
#include "common/run_time_error.h"
#include "fuzz_input.h"
#include "section_calc/section_calc.h"

namespace {

using qrv::fuzz::Check;

// Iteration counts beyond this are left out, so that the straightforward
// scan (count x lines²) stays within milliseconds.
constexpr double kMaxFuzzIterations = 400;

// Texts as a user types them: numbers written out most of the time.
std::string NumberText(qrv::fuzz::Input& input) {
  switch (input.Choice(4)) {
    case 0: return std::to_string(input.Choice(21) * 0.5);
    case 1: return std::to_string(static_cast<int>(input.Byte()) - 128) + "." +
                   std::to_string(input.Byte());
    case 2: return std::to_string(input.Raw<float>());
    default: return input.Text(12);
  }
}

bool SameResults(const qrv::SectionResults& a, const qrv::SectionResults& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Pair {
  qrv::fuzz::QuietServices services;
  qrv::ProgramState state;
  qrv::SectionCalc fast{services, state, qrv::ScanActiveLines};
  qrv::fuzz::QuietServices referenceServices;
  qrv::ProgramState referenceState;
  qrv::SectionCalc reference{referenceServices, referenceState, qrv::ScanByTestingEveryLine};

  template <class Event>
  void Both(Event&& event) {
    event(fast);
    event(reference);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qrv::fuzz::Input input(data, size);
  Pair pair;
  int steps = 0;
  while (!input.empty() && ++steps < 400) {
    switch (input.Choice(9)) {
      case 0: {  // a typed line, then ENTER
        const std::string x1 = NumberText(input), y1 = NumberText(input);
        const std::string x2 = NumberText(input), y2 = NumberText(input);
        pair.Both([&](qrv::SectionCalc& calc) {
          calc.x1Text = x1;
          calc.y1Text = y1;
          calc.x2Text = x2;
          calc.y2Text = y2;
          calc.Enter();
        });
        break;
      }
      case 1: pair.Both([](qrv::SectionCalc& calc) { calc.CloseLine(); }); break;
      case 2: pair.Both([](qrv::SectionCalc& calc) { calc.Undo(); }); break;
      case 3: pair.Both([](qrv::SectionCalc& calc) { calc.ClearAll(); }); break;
      case 4: {  // a new limit, then CHANGE
        const std::string limit = NumberText(input);
        pair.Both([&](qrv::SectionCalc& calc) {
          calc.limitText = limit;
          calc.Change();
        });
        break;
      }
      case 5: {  // an iteration count within the bound
        const std::string text = NumberText(input);
        double count = 0.0;
        try {
          count = qrv::LeadingNumber(text);
        } catch (const qrv::RunTimeError&) {
        }
        if (!(std::fabs(count) <= kMaxFuzzIterations)) break;
        pair.Both([&](qrv::SectionCalc& calc) { calc.IterationsChange(text); });
        break;
      }
      case 6: {  // a mouse stroke in the drawing area
        const double limit = pair.fast.workSpaceLimit();
        const double x1 = input.Byte() / 255.0 * limit, y1 = input.Byte() / 255.0 * limit;
        const double x2 = input.Byte() / 255.0 * limit, y2 = input.Byte() / 255.0 * limit;
        const bool shift = input.Choice(2);
        const auto button = input.Choice(2) ? qrv::MouseButton::Left : qrv::MouseButton::Right;
        pair.Both([&](qrv::SectionCalc& calc) {
          calc.MouseDown(button, x1, y1, shift);
          calc.MouseMove(x2, y2);
          calc.MouseUp(button, x2, y2);
        });
        break;
      }
      case 7: pair.Both([](qrv::SectionCalc& calc) { calc.Change(); }); break;
      default: {
        pair.Both([](qrv::SectionCalc& calc) { calc.Run(); });
        Check(pair.fast.horizontalStrips() == pair.reference.horizontalStrips(),
              "horizontal strips differ");
        Check(pair.fast.verticalStrips() == pair.reference.verticalStrips(), "vertical strips differ");
        Check(SameResults(pair.fast.results(), pair.reference.results()), "results differ");
        Check(pair.fast.resultsList().entries == pair.reference.resultsList().entries,
              "results lists differ");
        Check(pair.services.messages == pair.referenceServices.messages, "messages differ");
        break;
      }
    }
    Check(pair.fast.lineCount() == pair.reference.lineCount(), "outlines differ");
    Check(pair.fast.lineCount() >= 0 && pair.fast.lineCount() <= qrv::kMaxLines,
          "line count out of range");
  }
  return 0;
}
