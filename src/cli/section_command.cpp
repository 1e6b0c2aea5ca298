// section: the section property calculator, on an outline read from a file.

#include <sstream>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/text_input.h"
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
  outcome.lines.insert(outcome.lines.end(), {"EXACT FIGURES", ""});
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

}  // namespace

Outcome RunSection(const SectionArgs& args, ConsoleServices& services, std::istream& in) {
  Outcome outcome;
  for (const auto& [field, text] :
       {std::pair{"--limit", args.limit}, {"--iterations", args.iterations}}) {
    if (!text) continue;
    if (const auto error = NumberError(field, *text)) {
      outcome.Refuse(*error);
      return outcome;
    }
  }
  std::string error;
  const std::optional<std::string> text = ReadListText(args.file, in, error);
  if (!text) {
    outcome.Refuse(error);
    return outcome;
  }
  const std::string fileName = args.file == "-" ? "standard input" : args.file;

  ProgramState state;
  SectionCalc model(services, state);
  model.Load();
  model.Activate();
  if (args.limit) {
    model.ChangeLimitText(*args.limit);
    model.Change();
  }
  if (args.iterations) model.ChangeIterationsText(*args.iterations);
  if (RefuseOnMessages(services, outcome)) return outcome;

  // One line of the outline per text line, typed into the four boxes and
  // entered; blank lines and lines starting with '#' are skipped.
  const bool whole = ForEachRecord(
      *text, fileName, 4, "four numbers X1 Y1 X2 Y2", error, [&](const ListRecord& record) {
        static constexpr const char* kNames[] = {"X1", "Y1", "X2", "Y2"};
        for (int i = 0; i < 4; ++i) {
          if (const auto bad = NumberError(record.where + ": " + kNames[i], record.fields[i])) {
            outcome.Refuse(*bad);
            return false;
          }
        }
        model.ChangeX1Text(record.fields[0]);
        model.ChangeY1Text(record.fields[1]);
        model.ChangeX2Text(record.fields[2]);
        model.ChangeY2Text(record.fields[3]);
        model.Enter();
        return !RefuseOnMessages(services, outcome, record.where);
      });
  if (!whole) {
    if (!error.empty()) outcome.Refuse(error);
    return outcome;
  }

  model.Run();
  SectionExactView exact;
  if (args.exact) exact.Follow(model);
  if (RefuseOnMessages(services, outcome)) {
    const ExactStatus status = exact.section().status;
    if (args.exact && status == ExactStatus::Closed) {
      // The exact figures need no scan: they stand beside its refusal.
      outcome.json["command"] = "section";
      AddExactFigures(exact, outcome, false);
    } else if (args.exact && status != ExactStatus::NoLines) {
      // Where the outline is open the exact figures say where.
      outcome.errors.push_back(ExactNote(exact.section()));
    }
    return outcome;
  }

  outcome.json["command"] = "section";
  outcome.json["lines"] = model.lineCount();
  outcome.json["limit"] = model.workSpaceLimit();
  outcome.json["iterations"] = model.iterationCount();
  outcome.List("results", model.resultsList().entries);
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

}  // namespace

Outcome RunSectionBuild(const SectionBuildArgs& args, ConsoleServices& services, std::istream& in) {
  Outcome outcome;
  std::string error;
  const std::optional<std::string> text = ReadListText(args.file, in, error, kMaxSectionBytes);
  if (!text) {
    outcome.Refuse(error);
    return outcome;
  }
  const std::string source = args.file == "-" ? "standard input" : args.file;
  std::vector<SectionPart> parts;
  if (EndsWithDxf(args.file)) {
    std::optional<DxfSection> dxf = ReadSectionDxf(*text, source, error);
    if (!dxf) {
      outcome.Refuse(error);
      return outcome;
    }
    // Without $INSUNITS the drawing is in inches.
    ScaleParts(dxf->parts, dxf->inchesPerUnit.value_or(1.0));
    parts = std::move(dxf->parts);
  } else {
    std::optional<std::vector<SectionPart>> read = ReadSectionJson(*text, source, error);
    if (!read) {
      outcome.Refuse(error);
      return outcome;
    }
    parts = std::move(*read);
  }

  std::vector<std::string> folders;
  if (args.dataFolder) {
    folders.push_back(*args.dataFolder);
  } else {
    folders = services.ShippedDataFolders();
  }
  const std::unique_ptr<ShapeLibrary> shapes = OpenShapeTables(folders);
  const BuiltSection built = BuildSection(parts, shapes.get());
  if (!built.figures) {
    outcome.Refuse(source + ": " + built.refusal);
    return outcome;
  }
  std::optional<TorsionResult> torsion;
  if (args.torsion) {
    torsion = ComputeTorsion(built.region);
    if (!HasTorsionFigures(*torsion)) {
      outcome.Refuse(source + ": " + TorsionNote(*torsion));
      return outcome;
    }
  }
  if (args.dxf && !WriteSectionDxf(*args.dxf, built.region, error)) {
    outcome.Refuse(error);
    return outcome;
  }

  outcome.json["command"] = "section build";
  outcome.json["parts"] = parts.size();
  outcome.json["pieces"] = built.region.size();
  outcome.json["corners"] = built.figures->corners;
  Json properties = Json::object(), units = Json::object();
  for (const FigureFace& face : RegionFigureFaces()) {
    properties[face.key] = (*built.figures).*face.value;
    units[face.key] = face.unit;
  }
  if (torsion) {
    for (const TorsionFace& face : TorsionFaces()) {
      properties[face.key] = (*torsion).*face.value;
      units[face.key] = face.unit;
    }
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
  if (args.dxf) outcome.json["dxf"] = *args.dxf;
  return outcome;
}

}  // namespace qrv::cli
