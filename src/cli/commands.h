#pragma once
// The commands of the command-line calculator as plain functions: the
// arguments as typed in, the outcome (text lines, JSON, or the refusing
// messages) out. Each drives the model of its window with the events the
// window would send and reads the texts the window would show.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/console_services.h"
#include "cli/outcome.h"

namespace qrv::cli {

// units CATEGORY VALUE FROM TO
struct UnitsArgs {
  std::string category, value, from, to;
};
Outcome RunUnits(const UnitsArgs& args, ConsoleServices& services);

// weight MATERIAL, or every material with `list`.
struct WeightArgs {
  std::string material;
  bool list = false;
};
Outcome RunWeight(const WeightArgs& args, ConsoleServices& services);

// expansion MATERIAL LENGTH_FT CHANGE [--celsius]
struct ExpansionArgs {
  std::string material, length, change;
  bool celsius = false;
};
Outcome RunExpansion(const ExpansionArgs& args, ConsoleServices& services);

// bolt SIZE [--angle-edge]
struct BoltArgs {
  std::string size;
  bool angleEdge = false;
};
Outcome RunBolt(const BoltArgs& args, ConsoleServices& services);

// weld ROW
struct WeldArgs {
  std::string row;
};
Outcome RunWeld(const WeldArgs& args, ConsoleServices& services);

// gage SYSTEM GAGE
struct GageArgs {
  std::string system, gage;
};
Outcome RunGage(const GageArgs& args, ConsoleServices& services);

// kvalue CASE
struct KValueArgs {
  int kCase = 1;
};
Outcome RunKValue(const KValueArgs& args, ConsoleServices& services);

// rebar BAR --fy PSI --fc PSI and the window's options, each as the window starts.
struct RebarArgs {
  std::string bar;
  std::string fy = "50000", fc = "3500";  // the window's first values
  bool top = true, hooked = false, coverOver3 = false, spacingOver6 = false;
  int bundle = 0;  // 0 not bundled, 3 or 4
  bool tie = false, highStress = false, moreThanLapped = true;
  bool report = false;
};
Outcome RunRebar(const RebarArgs& args, ConsoleServices& services);

// develop BAR --fy PSI --fc PSI [--top] [--epoxy none|epoxy|epoxy-small-cover]
// [--lightweight] [--cb-ktr RATIO] [--psi-r 1.0|1.6] [--psi-o 1.0|1.25]: ACI 318-19.
struct DevelopArgs {
  std::string bar, fy, fc;
  bool top = false, lightweight = false;
  std::string epoxy = "none";
  std::string cbKtr = "1.5";
  std::string psiR = "1.6", psiO = "1.25";
};
Outcome RunDevelop(const DevelopArgs& args, ConsoleServices& services);

// mix --size IN --strength PSI --exposure none|moderate|severe [--aggregate N] [--fines N]
struct MixArgs {
  std::string size, strength, exposure;
  std::optional<int> aggregate, fines;  // empty: no gradation chosen
};
Outcome RunMix(const MixArgs& args, ConsoleServices& services);

// section FILE [--limit L] [--iterations N] [--exact]; FILE "-" is standard input.
struct SectionArgs {
  std::string file;
  std::optional<std::string> limit, iterations;
  bool exact = false;  // the exact figures after the scan's, as the report prints them
};
Outcome RunSection(const SectionArgs& args, ConsoleServices& services, std::istream& in);

// section build FILE [--data FOLDER] [--dxf OUT.dxf] [--torsion]: the section
// builder's JSON file or a DXF file; "-" is standard input (JSON).
struct SectionBuildArgs {
  std::string file;
  std::optional<std::string> dataFolder, dxf;
  bool torsion = false;  // J, Cw and the shear centre by finite elements too
};
Outcome RunSectionBuild(const SectionBuildArgs& args, ConsoleServices& services, std::istream& in);

// frequency --case N --e PSI --i IN4 --w LB_PER_FT --length FT [--mass WEIGHT@DISTANCE_FT ...]
// [--masses FILE]
struct FrequencyArgs {
  int beamCase = 1;
  std::optional<std::string> material, e;
  std::string i, w, length;
  std::vector<std::string> masses;
  std::optional<std::string> massFile;  // WEIGHT DISTANCE_FT per line; "-": standard input
};
Outcome RunFrequency(const FrequencyArgs& args, ConsoleServices& services, std::istream& in);

// frequency system F1 F2 ..., or the frequencies read from a file ("-": standard input).
struct SystemArgs {
  std::vector<std::string> frequencies;
  std::optional<std::string> file;
};
Outcome RunSystemFrequency(const SystemArgs& args, ConsoleServices& services, std::istream& in);

// shapes list [FAMILY] and shapes show DESIGNATION, in the data folder chosen
// by `dataFolder` (--data), else the current folder when it holds I.CSV,
// else the shipped data folders.
struct ShapesArgs {
  std::optional<std::string> dataFolder;
  std::string family;       // list: empty for every family
  std::string designation;  // show
  bool all = false;         // show: every published property (PROPERTIES.CSV)
  bool si = false;          // show --all: the metric block
};
Outcome RunShapesList(const ShapesArgs& args, ConsoleServices& services);
Outcome RunShapesShow(const ShapesArgs& args, ConsoleServices& services);

// shapes find FAMILY --min PROP=VALUE --max PROP=VALUE [--limit N]: the shapes
// of a list or a family that meet every requirement, lightest first.
struct ShapesFindArgs {
  std::optional<std::string> dataFolder;
  std::string family;
  std::vector<std::string> minimums, maximums;  // PROP=VALUE each
  std::optional<std::string> limit;             // at most this many rows
  bool si = false;                              // metric bounds and figures (published properties)
};
Outcome RunShapesFind(const ShapesFindArgs& args, ConsoleServices& services);

// shapes import DATABASE.csv --to FOLDER [--replace]: the published shapes
// database written as the six family files into FOLDER.
struct ShapesImportArgs {
  std::string database;
  std::string folder;
  bool replace = false;  // existing family files are replaced only with this
};
Outcome RunShapesImport(const ShapesImportArgs& args, ConsoleServices& services);

}  // namespace qrv::cli
