// section: the section property calculator, on an outline read from a file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/ascii_text.h"
#include "common/refusal.h"
#include "section_calc/section_builder.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_dxf.h"
#include "section_calc/section_exact_view.h"
#include "section_calc/section_torsion_view.h"

namespace qrv::cli {
namespace {

// The EXACT FIGURES block, after a blank line when it follows the scan's
// lines, and the same figures under "exact" with the scan's value and error.
void AddExactFigures(const SectionExactView& exact, Outcome& outcome, bool afterScan) {
  if (afterScan) outcome.lines.emplace_back();
  outcome.lines.insert(outcome.lines.end(), {std::string(kExactFiguresHeading), ""});
  const std::vector<std::string> lines = ExactLines(exact.section());
  outcome.lines.insert(outcome.lines.end(), lines.begin(), lines.end());
  Json figures = Json::array();
  for (int f = 0; f < kExactFigureCount; ++f) {
    const ComparisonRow& row = exact.rows()[f];
    Json figure = {{"label", row.label}, {"text", row.exact}};
    if (!row.exact.empty())
      figure["value"] = FigureValue(exact.section(), static_cast<ExactFigure>(f));
    if (const auto scan = ShownNumber(row.scan)) {
      figure["scan"] = *scan;
      figure["scanText"] = row.scan;
    }
    // "+0.25": the sign the window writes before a positive error.
    const std::string_view shownError = row.error.starts_with('+')
                                            ? std::string_view(row.error).substr(1)
                                            : std::string_view(row.error);
    if (const auto percent = ShownNumber(shownError)) {
      figure["scanErrorPercent"] = *percent;
      figure["scanErrorText"] = row.error;
    }
    figures.push_back(std::move(figure));
  }
  outcome.json["exact"] = {
      {"lines", lines}, {"figures", std::move(figures)}, {"note", exact.note()}};
}

// The outcome of a command refused before it ran.
Outcome Refused(const Refusal& refusal) {
  Outcome outcome;
  outcome.Refuse(refusal.message());
  return outcome;
}

// The name of the calculator's text box `key`, as a refusal names it ("X1").
std::string BoxName(std::string_view key) {
  return std::string(Trimmed(FaceRow(SectionCalc::Face(), key).caption, " "));
}

// --limit and --iterations are numbers, when given.
Refusal NumberOptions(const SectionArgs& args) {
  for (const auto& [field, text] :
       {std::pair{"--limit", args.limit}, {"--iterations", args.iterations}}) {
    if (!text) continue;
    if (std::optional<std::string> error = NumberError(field, *text)) {
      return Refusal::Because(std::move(*error));
    }
  }
  return {};
}

// The window as it opens, with the work space and iterations typed and changed.
Refusal OpenWindow(SectionCalc& model, const SectionArgs& args) {
  model.Load();
  model.Activate();
  Refusal refusal;
  if (args.limit) {
    model.ChangeLimitText(*args.limit);
    refusal = model.Change();
  }
  if (args.iterations) model.ChangeIterationsText(*args.iterations);
  return refusal;
}

// A line of the outline file is four numbers, for the boxes X1, Y1, X2, Y2.
constexpr const char* kLineBoxes[] = {"x1", "y1", "x2", "y2"};

Refusal LineNumbers(const ListRecord& record) {
  for (int i = 0; i < 4; ++i) {
    if (std::optional<std::string> bad =
            NumberError(record.where + ": " + BoxName(kLineBoxes[i]), record.fields[i])) {
      return Refusal::Because(std::move(*bad));
    }
  }
  return {};
}

// One line of the outline per text line, typed into the four boxes and
// entered; blank lines and lines starting with '#' are skipped. False when a
// line was refused (the outcome says why).
bool EnterLines(SectionCalc& model, const std::string& text, const std::string& fileName,
                Outcome& outcome) {
  std::string error;
  std::string expected = "four numbers";
  for (const char* box : kLineBoxes) expected += " " + BoxName(box);
  const bool whole =
      ForEachRecord(text, fileName, 4, expected, error, [&](const ListRecord& record) {
        if (const Refusal refusal = LineNumbers(record)) {
          outcome.Refuse(refusal.message());
          return false;
        }
        model.ChangeX1Text(record.fields[0]);
        model.ChangeY1Text(record.fields[1]);
        model.ChangeX2Text(record.fields[2]);
        model.ChangeY2Text(record.fields[3]);
        return !Refuse(outcome, model.Enter(), record.where);
      });
  if (!whole && !error.empty()) outcome.Refuse(error);
  return whole;
}

// Beside a refused run: the exact figures of a closed outline, which need no
// scan, or the note saying where the outline is open.
void AddExactBesideRefusal(const SectionExactView& exact, const SectionArgs& args,
                           Outcome& outcome) {
  if (!args.exact) return;
  const ExactStatus status = exact.section().status;
  if (status == ExactStatus::Closed) {
    outcome.json["command"] = "section";
    AddExactFigures(exact, outcome, false);
  } else if (status != ExactStatus::NoLines) {
    outcome.errors.push_back(ExactNote(exact.section()));
  }
}

// The run's results list, and its outline, work space and iterations in JSON.
void AddScan(const SectionCalc& model, Outcome& outcome) {
  outcome.json["command"] = "section";
  outcome.json["lines"] = model.lineCount();
  outcome.json["limit"] = model.workSpaceLimit();
  outcome.json["iterations"] = model.iterationCount();
  outcome.List(std::string(FaceRow(SectionCalc::ListFace(), "results").key),
               model.resultsList().entries);
}

}  // namespace

Outcome RunSection(const SectionArgs& args, ConsoleServices& services, std::istream& in) {
  if (const Refusal refusal = NumberOptions(args)) return Refused(refusal);
  std::string error;
  const std::optional<std::string> text = ReadListText(args.file, in, error);
  if (!text) return Refused(Refusal::Because(error));

  Outcome outcome;
  ProgramState state;
  SectionCalc model(services, state);
  if (Refuse(outcome, OpenWindow(model, args))) return outcome;
  if (!EnterLines(model, *text, InputName(args.file), outcome)) return outcome;

  const Refusal run = model.Run();
  SectionExactView exact;
  if (args.exact) exact.Follow(model);
  if (Refuse(outcome, run)) {
    AddExactBesideRefusal(exact, args, outcome);
    return outcome;
  }
  AddScan(model, outcome);
  // After the scan's lines, as the section report prints them.
  if (args.exact) AddExactFigures(exact, outcome, true);
  return outcome;
}

namespace {

// section build: the section builder's file. FILE of the section command is
// needed only without it.
void AddSectionBuildOptions(CLI::App* section, CLI::Option* file, Commands& commands) {
  auto build = std::make_shared<SectionBuildArgs>();
  CLI::App* b = AddCommand(
      *section, "build", "Exact figures of a section built from plates, outlines, circles, shapes",
      "FILE is the section builder's JSON file, or a DXF file (*.dxf) of closed\n"
      "loops; \"-\" reads JSON from standard input. Lengths in inches (a DXF file's\n"
      "$INSUNITS is converted; without it, inches). Shape parts read the shape\n"
      "tables of --data FOLDER. --dxf writes the section as DXF.\n\n"
      "Example:\n"
      "  echo '{\"parts\": [{\"plate\": {\"width\": 12, \"thickness\": 1}}]}' |\n"
      "    quorvane-calc section build -");
  b->add_option("FILE", build->file, "Section file (.json or .dxf), or - for standard input")
      ->required();
  b->add_option("--data", build->dataFolder, "Folder of the shape tables")->type_name("FOLDER");
  b->add_option("--dxf", build->dxf, "Also write the section as DXF")->type_name("OUT.dxf");
  b->add_flag("--torsion", build->torsion,
              "Also J, Cw and the shear centre (xs, ys) by finite elements");
  section->final_callback([b, file] {
    if (!b->parsed() && file->count() == 0) throw CLI::RequiredError(file->get_name());
  });
  commands.push_back({b, [build](ConsoleServices& s, std::istream& in) {
                        return RunSectionBuild(*build, s, in);
                      }});
}

}  // namespace

void AddSectionOptions(CLI::App* c, Commands& commands) {
  auto section = std::make_shared<SectionArgs>();
  c->footer(
      "FILE holds one line of the outline per text line, X1 Y1 X2 Y2 separated by\n"
      "blanks or commas (\"-\" reads standard input); blank lines and lines starting\n"
      "with # are skipped. At most " +
      std::to_string(kMaxLines) + " lines, a file of at most 1 MiB, and 1 to\n" +
      std::to_string(static_cast<long>(kMaxIterations)) +
      " iterations; the window's first values are limit 10 and 500\niterations.\n\n"
      "--exact adds the exact figures of the outline after the scan's lines, as the\n"
      "section report prints them: integrated without scan lines, in six significant\n"
      "digits, with the principal axes and the plastic moduli; --json gives each\n"
      "figure with the scan's value and its error in percent.\n\n"
      "Example:\n  quorvane-calc section outline.txt --iterations 5000\n"
      "  printf '0 0 4 0\\n4 0 4 6\\n4 6 0 6\\n0 6 0 0\\n' | quorvane-calc section - --exact");
  CLI::Option* file = c->add_option("FILE", section->file, "Outline file, or - for standard input");
  c->add_option("--limit", section->limit, "Work space limit L")->type_name("L");
  c->add_option("--iterations", section->iterations, "Iterations N")->type_name("N");
  c->add_flag("--exact", section->exact, "Also print the exact figures");
  // More options of the section calculator are added here, beside these.
  AddSectionBuildOptions(c, file, commands);
  commands.push_back(
      {c, [section](ConsoleServices& s, std::istream& in) { return RunSection(*section, s, in); }});
}

}  // namespace qrv::cli

namespace qrv::cli {
namespace {

// Larger than an outline list: a DXF of fine arcs.
constexpr std::size_t kMaxSectionBytes = std::size_t{64} << 20;

bool EndsWithDxf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".dxf";
}

// The parts of a section file: a DXF file's closed loops in inches, else the
// section builder's JSON.
Refusal ReadParts(const std::string& path, const std::string& text, const std::string& source,
                  std::vector<SectionPart>& parts) {
  std::string error;
  if (EndsWithDxf(path)) {
    std::optional<DxfSection> dxf = ReadSectionDxf(text, source, error);
    if (!dxf) return Refusal::Because(error);
    // Without $INSUNITS the drawing is in inches.
    ScaleParts(dxf->parts, dxf->inchesPerUnit.value_or(1.0));
    parts = std::move(dxf->parts);
    return {};
  }
  std::optional<std::vector<SectionPart>> read = ReadSectionJson(text, source, error);
  if (!read) return Refusal::Because(error);
  parts = std::move(*read);
  return {};
}

// The shape tables of --data, else the shipped ones.
std::unique_ptr<ShapeLibrary> ShapeTables(const SectionBuildArgs& args, ConsoleServices& services) {
  if (args.dataFolder) return OpenShapeTables({*args.dataFolder});
  return OpenShapeTables(services.ShippedDataFolders());
}

// J, Cw and the shear centre, when --torsion asks for them.
Refusal WorkOutTorsion(const SectionBuildArgs& args, const BuiltSection& built,
                       const std::string& source, std::optional<TorsionResult>& torsion) {
  if (!args.torsion) return {};
  torsion = ComputeTorsion(built.region);
  if (!HasTorsionFigures(*torsion)) return Refusal::Because(source + ": " + TorsionNote(*torsion));
  return {};
}

// Every figure of the faces under its key in "properties", its unit in "units".
template <class Face, class Figures>
void AddFigures(const std::vector<Face>& faces, const Figures& figures, Json& properties,
                Json& units) {
  for (const Face& face : faces) {
    properties[face.key] = figures.*face.value;
    units[face.key] = face.unit;
  }
}

// What the builder shows of the section: the figures' lines and, in JSON,
// the figures by key with their units and how the torsion mesh went.
void AddBuiltSection(const std::vector<SectionPart>& parts, const BuiltSection& built,
                     const std::optional<TorsionResult>& torsion, Outcome& outcome) {
  outcome.json["command"] = "section build";
  outcome.json["parts"] = parts.size();
  outcome.json["pieces"] = built.region.size();
  outcome.json["corners"] = built.figures->corners;
  Json properties = Json::object(), units = Json::object();
  AddFigures(RegionFigureFaces(), *built.figures, properties, units);
  if (torsion) {
    AddFigures(TorsionFaces(), *torsion, properties, units);
    outcome.json["torsion"] = {{"triangles", torsion->triangles},
                               {"nodes", torsion->nodes},
                               {"refinements", torsion->refinements},
                               {"change", torsion->change},
                               {"settled", torsion->status == TorsionStatus::Solved},
                               {"note", TorsionNote(*torsion)}};
  }
  outcome.json["properties"] = std::move(properties);
  outcome.json["units"] = std::move(units);
  outcome.lines = FigureLines(built);
  if (torsion) {
    for (std::string& line : TorsionLines(*torsion)) outcome.lines.push_back(std::move(line));
  }
}

}  // namespace

Outcome RunSectionBuild(const SectionBuildArgs& args, ConsoleServices& services, std::istream& in) {
  std::string error;
  const std::optional<std::string> text = ReadListText(args.file, in, error, kMaxSectionBytes);
  if (!text) return Refused(Refusal::Because(error));
  const std::string source = InputName(args.file);
  std::vector<SectionPart> parts;
  if (const Refusal refusal = ReadParts(args.file, *text, source, parts)) return Refused(refusal);

  const std::unique_ptr<ShapeLibrary> shapes = ShapeTables(args, services);
  const BuiltSection built = BuildSection(parts, shapes.get());
  if (!built.figures) return Refused(Refusal::Because(source + ": " + built.refusal));
  std::optional<TorsionResult> torsion;
  if (const Refusal refusal = WorkOutTorsion(args, built, source, torsion)) return Refused(refusal);
  if (args.dxf && !WriteSectionDxf(*args.dxf, built.region, error)) {
    return Refused(Refusal::Because(error));
  }

  Outcome outcome;
  AddBuiltSection(parts, built, torsion, outcome);
  if (args.dxf) outcome.json["dxf"] = *args.dxf;
  return outcome;
}

}  // namespace qrv::cli
