#pragma once
// Saint-Venant torsion and warping of any section by finite elements: the
// torsion constant J, the shear centre (xs, ys) and the warping constant Cw
// about it. The mesh (six-node triangles) is refined until J and Cw settle.
// Figures are in the units of the coordinates: J in unit⁴, Cw in unit⁶, the
// shear centre in the frame of the input. J and Cw do not depend on which way
// the axes point, so an outline with y downward gives its shear centre with y
// downward.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "section_calc/section_mesh.h"
#include "section_calc/section_region.h"

namespace qrv {

struct TorsionOptions {
  // Refine until J and Cw change by less than this fraction between two
  // meshes (Cw relative to the larger of itself and 0.001 Ip² / A, so that a
  // section that hardly warps settles too).
  double tolerance = 0.001;
  // > 0: one mesh with no edge longer than this, not refined.
  double elementSize = 0.0;
  // The mesh is not refined past this many nodes.
  int maxNodes = 400000;
};

struct TorsionProgress {
  int mesh = 0;  // 0 for the first mesh, then one more per refinement
  int triangles = 0, nodes = 0;
  double change = 0.0;  // relative change of J and Cw from the mesh before (0 for the first)
};
using TorsionProgressFn = std::function<void(const TorsionProgress&)>;

enum class TorsionStatus {
  Solved,        // J and Cw settled (or solved on the mesh size that was set)
  NotConverged,  // the figures of the finest mesh allowed, still changing
  NoArea,        // nothing encloses material
  Cancelled,
  Failed,       // message says why
  Unavailable,  // this build has no mesher
};

struct TorsionResult {
  TorsionStatus status = TorsionStatus::NoArea;
  double j = 0.0;                         // torsion constant
  double cw = 0.0;                        // warping constant about the shear centre
  double xs = 0.0, ys = 0.0;              // shear centre
  double area = 0.0, xc = 0.0, yc = 0.0;  // of the mesh: the region's area and centroid
  double ip = 0.0;                        // polar moment about the centroid
  int pieces = 0;                         // separate pieces
  int triangles = 0;                      // six-node triangles of the finest mesh
  int nodes = 0;                          // its nodes, midside ones included
  int refinements = 0;                    // meshes after the first
  double change = 0.0;                    // at the last refinement, as TorsionProgress::change
  double tolerance = 0.0;
  double elementSize = 0.0;  // the size that was set, or 0
  std::string message;
};

// False in a build without the mesher and the sparse solver.
bool TorsionAvailable();

// The region's figures (rings as section_region.h has them).
TorsionResult ComputeTorsion(const Region& region, const TorsionOptions& options = {},
                             const TorsionProgressFn& progress = {},
                             const std::atomic<bool>* cancel = nullptr);

// The figures of what the segments enclose by the even-odd rule (see
// MeshEvenOdd).
TorsionResult ComputeTorsionEvenOdd(const std::vector<Segment2>& segments,
                                    const TorsionOptions& options = {},
                                    const TorsionProgressFn& progress = {},
                                    const std::atomic<bool>* cancel = nullptr);

// The figures on one mesh of three-node triangles, each made a six-node
// triangle by its edge midpoints; no refinement.
TorsionResult SolveTorsionOnMesh(const TriangleMesh& mesh);

// Each triangle split into four by its edge midpoints.
TriangleMesh SubdivideMesh(const TriangleMesh& mesh);

// One line on the mesh and how the figures settled, or what kept them from
// showing: "Finite elements: 1,024 six-node triangles, 2,113 nodes; J and Cw
// changed by 0.012 % at the last refinement."
std::string TorsionNote(const TorsionResult& result);

// Where a solution has got to: "mesh 2: 4,384 six-node triangles, 9,441
// nodes; J and Cw changed by 0.35 %" ("mesh 1: …" without the change).
std::string TorsionProgressNote(const TorsionProgress& progress);

}  // namespace qrv
