#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "cli/commands.h"
#include "cli/text_input.h"
#include "common/version.h"
#include "section_calc/section_calc.h"

namespace qrv::cli {
namespace {

// One subcommand and what runs it once its arguments are parsed.
struct Command {
  CLI::App* app;
  std::function<Outcome(ConsoleServices&, std::istream&)> run;
};

// Whole-number arguments are taken as text and read when the command runs, so
// that "one" or "1e400" is refused like any other bad number, with status 1.
// False, with the outcome refused, when `text` is no whole number.
bool ReadWhole(const std::string& field, const std::optional<std::string>& text, int& value,
               Outcome& outcome) {
  if (!text) return true;
  if (const auto error = WholeNumberError(field, *text, value)) {
    outcome.Refuse(*error);
    return false;
  }
  return true;
}

// Adds a subcommand with its description and the footer of its help: an
// example, and what it does with large or odd input.
CLI::App* AddCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     const std::string& footer) {
  CLI::App* command = parent.add_subcommand(name, description);
  command->footer(footer);
  return command;
}

void AddReferenceCommands(CLI::App& app, std::vector<Command>& commands) {
  auto units = std::make_shared<UnitsArgs>();
  CLI::App* u =
      AddCommand(app, "units", "Convert a value from one unit to another",
                 "Categories: length, force, moment, volume, pressure (Press./Stress),\n"
                 "area, velocity, acceleration, mass, angle (Ang.), temperature (Temp.),\n"
                 "case-insensitive. Units as the window lists them (in, ft-kip,\n"
                 "Gallons(US), m^2 ...). Prints the print list line.\n\n"
                 "Example:\n  quorvane-calc units length 12 in ft\n  12 in =  1 ft");
  u->add_option("CATEGORY", units->category, "Category of quantity")->required();
  u->add_option("VALUE", units->value, "Value to convert")->required();
  u->add_option("FROM", units->from, "Unit of the value")->required();
  u->add_option("TO", units->to, "Unit of the result")->required();
  commands.push_back(
      {u, [units](ConsoleServices& s, std::istream&) { return RunUnits(*units, s); }});

  auto weight = std::make_shared<WeightArgs>();
  CLI::App* w =
      AddCommand(app, "weight", "Unit weight (lb/cf) or dead load (lb/sf) of a material",
                 "MATERIAL is \"Category, Material\" as the print list writes it, or a material\n"
                 "name found in one category only; --list prints every name.\n\n"
                 "Example:\n  quorvane-calc weight \"Ashlar masonry, Granite, Syenite, Gneiss\"\n"
                 "  Ashlar masonry, Granite, Syenite, Gneiss wt = 165.0000 lb/cf");
  w->add_option("MATERIAL", weight->material, "Material name");
  w->add_flag("--list", weight->list, "List every material");
  commands.push_back({w, [weight](ConsoleServices& s, std::istream&) {
                        if (!weight->list && weight->material.empty()) {
                          Outcome outcome;
                          outcome.Refuse("MATERIAL: give a material, or --list to see them");
                          return outcome;
                        }
                        return RunWeight(*weight, s);
                      }});

  auto expansion = std::make_shared<ExpansionArgs>();
  CLI::App* e = AddCommand(
      app, "expansion", "New length of a member after a temperature change",
      "MATERIAL as the window lists it (\"Steel, mild\"), case-insensitive. The change is\n"
      "in degrees Fahrenheit, or Centigrade with --celsius. Prints the print list lines.\n\n"
      "Example:\n  quorvane-calc expansion \"Steel, mild\" 100 50");
  e->add_option("MATERIAL", expansion->material, "Material")->required();
  e->add_option("LENGTH_FT", expansion->length, "Original length (ft)")->required();
  e->add_option("CHANGE", expansion->change, "Temperature change (deg)")->required();
  e->add_flag("--celsius", expansion->celsius, "The change is in degrees Centigrade");
  commands.push_back(
      {e, [expansion](ConsoleServices& s, std::istream&) { return RunExpansion(*expansion, s); }});
}

void AddSteelCommands(CLI::App& app, std::vector<Command>& commands) {
  auto bolt = std::make_shared<BoltArgs>();
  CLI::App* b =
      AddCommand(app, "bolt", "Minimum edge distances of a bolt hole",
                 "SIZE is a listed size (1/2, 5/8, 3/4, 7/8, 1, \"1 1/8\", \"1 1/4\") or a\n"
                 "diameter in inches over 1 1/4 (1.5).\n\n"
                 "Example:\n  quorvane-calc bolt 3/4 --angle-edge");
  b->add_option("SIZE", bolt->size, "Nominal bolt size (in)")->required();
  b->add_flag("--angle-edge", bolt->angleEdge, "Edge of a beam connection angle (\"Yes\")");
  commands.push_back({b, [bolt](ConsoleServices& s, std::istream&) { return RunBolt(*bolt, s); }});

  auto weld = std::make_shared<WeldArgs>();
  CLI::App* wd =
      AddCommand(app, "weld", "Minimum fillet weld size for the thicker part joined",
                 "ROW is 1 to 4 or the thickness range as the buttons read it\n"
                 "(\"To 1/4\", \"Over 1/4 to 1/2\", \"Over 1/2 to 3/4\", \"Over 3/4\").\n\n"
                 "Example:\n  quorvane-calc weld \"Over 1/2 to 3/4\"");
  wd->add_option("ROW", weld->row, "Thickness range")->required();
  commands.push_back({wd, [weld](ConsoleServices& s, std::istream&) { return RunWeld(*weld, s); }});

  auto gage = std::make_shared<GageArgs>();
  CLI::App* g = AddCommand(app, "gage", "Equivalent thickness of a wire or sheet metal gage",
                           "SYSTEM is wire, uncoated or galvanized (or 1 to 3, or the caption);\n"
                           "GAGE as the list shows it (\"7/0\", \"12\").\n\n"
                           "Example:\n  quorvane-calc gage uncoated 16");
  g->add_option("SYSTEM", gage->system, "Gage system")->required();
  g->add_option("GAGE", gage->gage, "Gage number")->required();
  commands.push_back({g, [gage](ConsoleServices& s, std::istream&) { return RunGage(*gage, s); }});

  auto kvalue = std::make_shared<KValueArgs>();
  CLI::App* k = AddCommand(app, "kvalue", "Effective length factors K of a column end condition",
                           "CASE is 1 to 6, as the case buttons are numbered.\n\n"
                           "Example:\n  quorvane-calc kvalue 1");
  auto kCase = std::make_shared<std::optional<std::string>>();
  k->add_option("CASE", *kCase, "End condition case")->type_name("N")->required();
  commands.push_back({k, [kvalue, kCase](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        if (!ReadWhole("CASE", *kCase, kvalue->kCase, outcome)) return outcome;
                        return RunKValue(*kvalue, s);
                      }});
}

void AddRebarCommand(CLI::App& app, std::vector<Command>& commands) {
  auto rebar = std::make_shared<RebarArgs>();
  CLI::App* r = AddCommand(
      app, "rebar", "Bar data, development and lap length of a rebar",
      "BAR is #3 to #11, #14 or #18 (the # may be left out). Each panel starts as the\n"
      "window does: straight, top bars, cover < 3\", spacing < 6\", not bundled, not tie\n"
      "bars, low stress area, more than the fraction lapped; a flag chooses either option.\n"
      "The lengths are the classic basic development lengths (ACI 318, 1977-1989);\n"
      "`develop` gives those of ACI 318-19.\n\n"
      "Example:\n  quorvane-calc rebar '#8' --fy 60000 --fc 4000 --other");
  r->add_option("BAR", rebar->bar, "Bar size")->required();
  r->add_option("--fy", rebar->fy, "Bar yield strength Fy (psi)")
      ->type_name("PSI")
      ->capture_default_str();
  r->add_option("--fc", rebar->fc, "Concrete compressive strength Fc' (psi)")
      ->type_name("PSI")
      ->capture_default_str();
  // Each choice both ways: the flag of its option, and of the other option of its panel.
  auto chosen = std::make_shared<std::array<bool, 14>>();
  const struct {
    const char* on;
    const char* onHelp;
    const char* off;
    const char* offHelp;
    bool RebarArgs::*field;
  } pairs[] = {
      {"--top", "Top bars (as at start)", "--other", "Other bars", &RebarArgs::top},
      {"--hooked", "Hooked bar", "--straight", "Straight bar (as at start)", &RebarArgs::hooked},
      {"--cover-over-3", "Concrete cover > 3\"", "--cover-under-3",
       "Concrete cover < 3\" (as at start)", &RebarArgs::coverOver3},
      {"--spacing-over-6", "Bar spacing > 6\"", "--spacing-under-6",
       "Bar spacing < 6\" (as at start)", &RebarArgs::spacingOver6},
      {"--tie", "Tie bars", "--not-tie", "Not tie bars (as at start)", &RebarArgs::tie},
      {"--high-stress", "Bars in high stress area", "--low-stress",
       "Bars in low stress area (as at start)", &RebarArgs::highStress},
      {"--more-than-lapped", "More than the fraction of the bars are lapped (as at start)",
       "--less-than-lapped", "Less than the fraction of the bars are lapped",
       &RebarArgs::moreThanLapped},
  };
  std::vector<std::pair<bool RebarArgs::*, std::pair<bool*, bool*>>> resolve;
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    bool* on = &(*chosen)[2 * i];
    bool* off = &(*chosen)[2 * i + 1];
    CLI::Option* onFlag = r->add_flag(pairs[i].on, *on, pairs[i].onHelp);
    r->add_flag(pairs[i].off, *off, pairs[i].offHelp)->excludes(onFlag);
    resolve.push_back({pairs[i].field, {on, off}});
  }
  auto bundle = std::make_shared<std::optional<std::string>>();
  r->add_option("--bundle", *bundle, "Bundle group of 3 or 4 bars (0: not bundled, as at start)")
      ->type_name("0|3|4");
  r->add_flag("--report", rebar->report, "Print the bar report's lines");
  commands.push_back({r, [rebar, bundle, chosen, resolve](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        if (!ReadWhole("--bundle", *bundle, rebar->bundle, outcome)) return outcome;
                        for (const auto& [field, flags] : resolve) {
                          if (*flags.first) (*rebar).*field = true;
                          if (*flags.second) (*rebar).*field = false;
                        }
                        return RunRebar(*rebar, s);
                      }});
}

void AddDevelopCommand(CLI::App& app, std::vector<Command>& commands) {
  auto develop = std::make_shared<DevelopArgs>();
  CLI::App* d = AddCommand(
      app, "develop", "Development and lap splice lengths by ACI 318-19",
      "Deformed bars in tension, US customary units. BAR is #3 to #11, #14 or #18 (the #\n"
      "may be left out). Prints ld (25.4.2.4), ldh of a standard hook (25.4.3.1) and the\n"
      "Class A and B tension lap splices (25.5.2.1), each in inches and feet, computed and\n"
      "rounded up to 1/4 in, then the factors and the limits that governed. Defaults:\n"
      "bottom bars, uncoated, normal weight, (cb + Ktr)/db 1.5, psi_r 1.6, psi_o 1.25.\n"
      "--json keys: ld, ldh, lapClassA, lapClassB (computed, in), their *Feet,\n"
      "*Rounded and *RoundedFeet forms, and psi_t, psi_e, psi_s, psi_g, lambda, ...\n\n"
      "Example:\n  quorvane-calc develop '#8' --fy 60000 --fc 4000 --top");
  d->add_option("BAR", develop->bar, "Bar size")->required();
  d->add_option("--fy", develop->fy, "Bar yield strength fy (psi)")->type_name("PSI")->required();
  d->add_option("--fc", develop->fc, "Concrete compressive strength fc' (psi)")
      ->type_name("PSI")
      ->required();
  d->add_flag("--top", develop->top, "Top bars (psi_t 1.3)");
  d->add_option("--epoxy", develop->epoxy,
                "Coating: none, epoxy (psi_e 1.2) or epoxy-small-cover (cover under 3db or "
                "spacing under 6db, psi_e 1.5)")
      ->type_name("none|epoxy|epoxy-small-cover")
      ->capture_default_str();
  d->add_flag("--lightweight", develop->lightweight, "Lightweight concrete (lambda 0.75)");
  d->add_option("--cb-ktr", develop->cbKtr, "(cb + Ktr)/db, taken as at most 2.5")
      ->type_name("RATIO")
      ->capture_default_str();
  d->add_option("--psi-r", develop->psiR,
                "Hook: 1.0 with the confining reinforcement of 25.4.3.2, else 1.6")
      ->type_name("1.0|1.6")
      ->capture_default_str();
  d->add_option("--psi-o", develop->psiO,
                "Hook: 1.0 in the column core with side cover >= 2.5 in (or >= 6db), else 1.25")
      ->type_name("1.0|1.25")
      ->capture_default_str();
  commands.push_back(
      {d, [develop](ConsoleServices& s, std::istream&) { return RunDevelop(*develop, s); }});
}

void AddMixCommand(CLI::App& app, std::vector<Command>& commands) {
  auto mix = std::make_shared<MixArgs>();
  CLI::App* m =
      AddCommand(app, "mix", "Concrete mix design report",
                 "--size is 1/2, 3/4, 1, \"1 1/2\" or 2 (or 0.75, 1.5); --strength one of the\n"
                 "strengths the window lists for the exposure; --aggregate 1 to 4 and --fines 1\n"
                 "to 3 add the gradations, in the order the window lists them.\n\n"
                 "Example:\n  quorvane-calc mix --size 3/4 --strength 4300 --exposure severe");
  m->add_option("--size", mix->size, "Max. aggregate size (in)")->type_name("IN")->required();
  m->add_option("--strength", mix->strength, "28 day compressive strength (psi)")
      ->type_name("PSI")
      ->required();
  m->add_option("--exposure", mix->exposure, "Exposure: none, moderate or severe")
      ->type_name("EXPOSURE")
      ->required();
  auto gradations = std::make_shared<std::array<std::optional<std::string>, 2>>();
  m->add_option("--aggregate", (*gradations)[0], "Aggregate gradation, 1 to 4")->type_name("N");
  m->add_option("--fines", (*gradations)[1], "Fines gradation, 1 to 3")->type_name("N");
  commands.push_back({m, [mix, gradations](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        int aggregate = 0, fines = 0;
                        if (!ReadWhole("--aggregate", (*gradations)[0], aggregate, outcome) ||
                            !ReadWhole("--fines", (*gradations)[1], fines, outcome)) {
                          return outcome;
                        }
                        if ((*gradations)[0]) mix->aggregate = aggregate;
                        if ((*gradations)[1]) mix->fines = fines;
                        return RunMix(*mix, s);
                      }});
}

void AddSectionCommand(CLI::App& app, std::vector<Command>& commands) {
  auto section = std::make_shared<SectionArgs>();
  CLI::App* c = AddCommand(
      app, "section", "Area properties of a closed outline of straight lines",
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
  c->add_option("FILE", section->file, "Outline file, or - for standard input")->required();
  c->add_option("--limit", section->limit, "Work space limit L")->type_name("L");
  c->add_option("--iterations", section->iterations, "Iterations N")->type_name("N");
  c->add_flag("--exact", section->exact, "Also print the exact figures");
  // More options of the section calculator are added here, beside these.
  commands.push_back(
      {c, [section](ConsoleServices& s, std::istream& in) { return RunSection(*section, s, in); }});
}

void AddFrequencyCommand(CLI::App& app, std::vector<Command>& commands) {
  auto frequency = std::make_shared<FrequencyArgs>();
  CLI::App* f =
      AddCommand(app, "frequency", "Fundamental natural frequency of a beam",
                 "Cases: 1 simply supported, 2 fixed at both ends, 3 fixed and pinned,\n"
                 "4 cantilever, 5 two or more spans. --mass WEIGHT@DISTANCE_FT adds a\n"
                 "concentrated weight (lb) at a distance from the left end (ft); at most\n"
                 "100 masses. --masses FILE reads more, WEIGHT DISTANCE_FT on each line\n"
                 "(\"-\" reads standard input). --e defaults to 30000000 psi, or to the\n"
                 "--material's.\n\n"
                 "Example:\n  quorvane-calc frequency --case 1 --i 100 --w 50 --length 20\n"
                 "  Fund. Natural freq. = 14.38 hz");
  auto beamCase = std::make_shared<std::optional<std::string>>();
  f->add_option("--case", *beamCase, "Support case, 1 to 5 (1 when not given)")->type_name("N");
  f->add_option("--material", frequency->material, "Material, as the window lists it")
      ->type_name("MATERIAL");
  f->add_option("--e", frequency->e, "Young's modulus E (psi)")->type_name("PSI");
  f->add_option("--i", frequency->i, "Moment of inertia I (in^4)")->type_name("IN4");
  f->add_option("--w", frequency->w, "Uniform weight (lb/ft)")->type_name("LB_PER_FT");
  f->add_option("--length", frequency->length, "Length (ft)")->type_name("FT");
  f->add_option("--mass", frequency->masses, "Concentrated weight (lb) at a distance (ft)")
      ->type_name("WEIGHT@DISTANCE_FT");
  f->add_option("--masses", frequency->massFile,
                "File of concentrated weights, or - for standard input")
      ->type_name("FILE");
  f->require_subcommand(0, 1);

  auto system = std::make_shared<SystemArgs>();
  CLI::App* y =
      AddCommand(*f, "system", "Combine natural frequencies into the system frequency",
                 "Combines as the combination list does: 1 / f^2 is the sum of 1 / fi^2.\n"
                 "At most 100 frequencies (Hz), on the command line or in a file of\n"
                 "numbers separated by blanks, commas or lines (--file -: standard input).\n\n"
                 "Example:\n  quorvane-calc frequency system 14.38 32.36");
  y->add_option("F", system->frequencies, "Natural frequencies (Hz)");
  y->add_option("--file", system->file, "File of frequencies, or - for standard input")
      ->type_name("FILE");
  // The system subcommand is looked for first: it is parsed along with its parent.
  commands.push_back({y, [system](ConsoleServices& s, std::istream& in) {
                        return RunSystemFrequency(*system, s, in);
                      }});
  commands.push_back({f, [frequency, beamCase](ConsoleServices& s, std::istream& in) {
                        Outcome outcome;
                        if (!ReadWhole("--case", *beamCase, frequency->beamCase, outcome)) {
                          return outcome;
                        }
                        return RunFrequency(*frequency, s, in);
                      }});
}

void AddShapesCommands(CLI::App& app, std::vector<Command>& commands) {
  auto shapes = std::make_shared<ShapesArgs>();
  CLI::App* parent =
      AddCommand(app, "shapes", "Steel shape tables",
                 "The tables are read from --data FOLDER, else from the current folder when it\n"
                 "holds I.CSV, else from the shipped sample (a few shapes, not a complete\n"
                 "table). A missing file is an error. `shapes import` writes the complete\n"
                 "tables from the published shapes database.\n\n"
                 "Example:\n  quorvane-calc shapes show W24X55\n"
                 "  quorvane-calc shapes --data ~/shapes find W --min Zx=100 --max D=16");
  parent->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  parent->require_subcommand(1);

  CLI::App* list =
      AddCommand(*parent, "list", "List the shapes of a family, or of every family",
                 "FAMILY is a list (W, M, S, HP, C, MC, L, WT, MT, ST, STANDARD, ...)\n"
                 "or a family (I, channels, angles, tees, pipes, tubes).\n\n"
                 "Example:\n  quorvane-calc shapes list HP");
  list->add_option("FAMILY", shapes->family, "Family or list");
  list->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  commands.push_back(
      {list, [shapes](ConsoleServices& s, std::istream&) { return RunShapesList(*shapes, s); }});

  CLI::App* show = AddCommand(*parent, "show", "Show the properties of one shape",
                              "Example:\n  quorvane-calc shapes show W24X55");
  show->add_option("DESIGNATION", shapes->designation, "Shape designation")->required();
  show->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  commands.push_back(
      {show, [shapes](ConsoleServices& s, std::istream&) { return RunShapesShow(*shapes, s); }});

  auto find = std::make_shared<ShapesFindArgs>();
  CLI::App* f =
      AddCommand(*parent, "find", "Select the shapes that meet required properties, lightest first",
                 "FAMILY is a list (W, C, HP, Pipe XS, HSS rectangular, ...) or a family (I,\n"
                 "channels, angles, tees, pipes, tubes; also as --family). Properties are named\n"
                 "as the browser labels them (AREA, D, Tw, Zx, Sx, WT(LB/FT), ...), in any case.\n"
                 "A shape is shown when each property lies within its --min and --max; the\n"
                 "rows give the designation, AREA and the properties asked about, lightest\n"
                 "(smallest AREA) first. When no shape meets them, nothing is printed and the\n"
                 "window's words say so on standard error, with status 0; a line there also\n"
                 "says when the tables are the sample shipped with the program.\n\n"
                 "Example:\n  quorvane-calc shapes find W --min Zx=100 --max D=16 --limit 3\n"
                 "  quorvane-calc shapes --data ~/shapes find I --min Ix=500 --min Sy=20 --json");
  auto findFamily = std::make_shared<std::optional<std::string>>();
  auto findFamilyOption = std::make_shared<std::optional<std::string>>();
  f->add_option("FAMILY", *findFamily, "List or family");
  f->add_option("--family", *findFamilyOption, "List or family (instead of FAMILY)")
      ->type_name("FAMILY");
  f->add_option("--min", find->minimums, "Property at least VALUE (repeated for more)")
      ->type_name("PROP=VALUE")
      ->allow_extra_args(false);
  f->add_option("--max", find->maximums, "Property at most VALUE (repeated for more)")
      ->type_name("PROP=VALUE")
      ->allow_extra_args(false);
  f->add_option("--limit", find->limit, "Print at most N shapes")->type_name("N");
  f->add_option("--data", shapes->dataFolder, "Folder of the shape data files")
      ->type_name("FOLDER");
  commands.push_back(
      {f, [shapes, find, findFamily, findFamilyOption](ConsoleServices& s, std::istream&) {
         Outcome outcome;
         if (*findFamily && *findFamilyOption && !SameName(**findFamily, **findFamilyOption)) {
           outcome.Refuse("FAMILY: give the family once, as FAMILY or as --family");
           outcome.exitCode = kUsageError;
           return outcome;
         }
         find->family = findFamily->value_or(findFamilyOption->value_or(""));
         find->dataFolder = shapes->dataFolder;
         return RunShapesFind(*find, s);
       }});

  auto import = std::make_shared<ShapesImportArgs>();
  auto importFolder = std::make_shared<std::optional<std::string>>();
  auto importTo = std::make_shared<std::optional<std::string>>();
  CLI::App* i = AddCommand(
      *parent, "import", "Write the six shape tables from the published shapes database",
      "DATABASE.csv is the published steel shapes database saved as CSV (v15.0 or\n"
      "later). The tables (I.CSV, C.CSV, L.CSV, T.CSV, PIPE.CSV, TUBE.CSV) go into\n"
      "FOLDER (--to FOLDER, or FOLDER after the file), which is made when missing.\n"
      "Tables already there are left as they were unless --replace is given. A fault\n"
      "in the file is named by row and column and nothing is written; the summary\n"
      "gives the shapes of each list and those left out. The shape commands read the\n"
      "new tables with --data FOLDER.\n\n"
      "Example:\n  quorvane-calc shapes import aisc-shapes-database-v15.0.csv --to ~/shapes\n"
      "  quorvane-calc shapes --data ~/shapes find W --min Zx=100 --max D=16");
  i->add_option("DATABASE.csv", import->database, "The shapes database, saved as CSV")->required();
  i->add_option("FOLDER", *importFolder, "Folder for the shape tables (or --to)");
  i->add_option("--to", *importTo, "Folder for the shape tables")->type_name("FOLDER");
  i->add_flag("--replace", import->replace, "Replace the tables already in FOLDER");
  commands.push_back({i, [import, importFolder, importTo](ConsoleServices& s, std::istream&) {
                        Outcome outcome;
                        if (*importFolder && *importTo && **importFolder != **importTo) {
                          outcome.Refuse(
                              "FOLDER: give the folder once, as FOLDER or as --to FOLDER");
                          outcome.exitCode = kUsageError;
                          return outcome;
                        }
                        import->folder = importFolder->value_or(importTo->value_or(""));
                        return RunShapesImport(*import, s);
                      }});
  // Further shape commands are added here in the same way.
}

// Whether `arg` asks for help or the version: -h (alone or among short
// flags), --help or --version.
bool AsksForHelpOrVersion(const std::string& arg) {
  if (arg == "--help" || arg == "--version") return true;
  return arg.size() > 1 && arg[0] == '-' && arg[1] != '-' && arg.find('h') != std::string::npos;
}

// A word after "--" is never an option, but the parser reads one that no
// positional takes as a help or version flag: the first such word when only
// words after "--" ask for help or the version, else empty.
std::string HelpWordAfterSeparator(const std::vector<std::string>& args) {
  const auto separator = std::find(args.begin(), args.end(), "--");
  if (separator == args.end() || std::any_of(args.begin(), separator, AsksForHelpOrVersion)) {
    return "";
  }
  const auto word = std::find_if(separator + 1, args.end(), AsksForHelpOrVersion);
  return word == args.end() ? "" : *word;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

CliResult RunCli(std::vector<std::string> args, std::istream& in,
                 const std::vector<std::string>& dataFolders) {
  CLI::App app("The calculators of Quorvane on the command line, for scripts and batch checks.",
               "quorvane-calc");
  app.set_version_flag("--version", std::string("quorvane-calc ") + kVersion);
  app.footer(
      "Exit status: 0 done, 1 input refused (the reason on standard error),\n"
      "2 usage error. `quorvane-calc COMMAND --help` explains a command.");
  bool json = false;
  app.add_flag("--json", json, "Print the result as one JSON object");
  app.require_subcommand(1);
  app.fallthrough();

  std::vector<Command> commands;
  AddReferenceCommands(app, commands);
  AddSteelCommands(app, commands);
  AddRebarCommand(app, commands);
  AddDevelopCommand(app, commands);
  AddMixCommand(app, commands);
  AddSectionCommand(app, commands);
  AddFrequencyCommand(app, commands);
  AddShapesCommands(app, commands);

  CliResult result;
  // A first word that names no command: say so, rather than that a command is missing.
  const auto word = std::find_if(args.begin(), args.end(), [](const std::string& arg) {
    return arg.empty() || arg[0] != '-';
  });
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands({})) names.push_back(command->get_name());
  if (word != args.end() && std::find(names.begin(), names.end(), *word) == names.end()) {
    result.exitCode = kUsageError;
    result.err = "Unknown command \"" + Shown(*word) + "\"; use " + OneOf(names) +
                 "\nRun with --help for more information.\n";
    return result;
  }
  std::ostringstream out, err;
  try {
    std::vector<const char*> argv = {"quorvane-calc"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& error) {
    // Words nobody took are named first, in the order typed (the library's own
    // message has them last first, and a missing command hides them).
    const std::vector<std::string> extras = app.remaining(true);
    if (error.get_exit_code() != 0 && !extras.empty()) {
      std::string words;
      for (const std::string& extra : extras) words += (words.empty() ? "" : " ") + Shown(extra);
      result.exitCode = kUsageError;
      result.err = std::string(extras.size() > 1 ? "The following arguments were not expected: "
                                                 : "The following argument was not expected: ") +
                   words + "\nRun with --help for more information.\n";
      return result;
    }
    if (const std::string helpWord = HelpWordAfterSeparator(args);
        error.get_exit_code() == 0 && !helpWord.empty()) {
      result.exitCode = kUsageError;
      result.err = "The following argument was not expected: " + Shown(helpWord) +
                   "\nRun with --help for more information.\n";
      return result;
    }
    const int code = app.exit(error, out, err);
    result.exitCode = code == 0 ? kSuccess : kUsageError;
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [](const Command& c) { return c.app->parsed(); });
  if (command == commands.end()) {
    result.exitCode = kUsageError;
    result.err = "A subcommand is required\nRun with --help for more information.\n";
    return result;
  }
  ConsoleServices services(dataFolders);
  Outcome outcome;
  try {
    outcome = command->run(services, in);
  } catch (const std::exception& error) {
    outcome.Refuse(std::string("quorvane-calc: the command failed: ") + error.what());
  }
  result.exitCode = outcome.exitCode;
  if (outcome.refused()) {
    result.err = Joined(outcome.errors);
  } else {
    result.err = Joined(outcome.notes);
    result.out = json ? outcome.json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"
                      : Joined(outcome.lines);
  }
  return result;
}

}  // namespace qrv::cli
