// The one translation unit that includes CGAL (it compiles slowly).
//
// Two triangulations. The first holds the segments as given, crossing and
// overlapping ones included; it knows how many input segments cover each of
// its edges, which gives every face its even-odd parity. Its edges between a
// material face and an empty one are the region's boundary, with no crossings
// and no slits left. The second triangulation holds only that boundary and is
// refined into the quality mesh (Delaunay refinement: Shewchuk, "Delaunay
// refinement algorithms for triangular mesh generation", 2002).

#include "section_calc/section_mesh.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include <cmath>
#include <exception>
#include <queue>
#include <unordered_map>

namespace qrv {
namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = K::Point_2;

// The outline as drawn; a face's info is its parity (-1 until known).
using OutlineFace =
    CGAL::Triangulation_face_base_with_info_2<int, K,
                                              CGAL::Constrained_triangulation_face_base_2<K>>;
using OutlineTds =
    CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<K>, OutlineFace>;
using OutlineCdt = CGAL::Constrained_triangulation_plus_2<
    CGAL::Constrained_Delaunay_triangulation_2<K, OutlineTds, CGAL::Exact_predicates_tag>>;

// The boundary, refined.
using MeshTds = CGAL::Triangulation_data_structure_2<CGAL::Delaunay_mesh_vertex_base_2<K>,
                                                     CGAL::Delaunay_mesh_face_base_2<K>>;
using MeshCdt = CGAL::Constrained_Delaunay_triangulation_2<K, MeshTds, CGAL::Exact_predicates_tag>;
using Criteria = CGAL::Delaunay_mesh_size_criteria_2<MeshCdt>;
using Mesher = CGAL::Delaunay_mesher_2<MeshCdt, Criteria>;

// A lower bound on sin² of a refined triangle's smallest angle: 0.125 is
// about 20.7°.
constexpr double kShapeBound = 0.125;
constexpr int kStepsBetweenPolls = 2000;

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// How many input segments lie along edge i of face f, mod 2.
int Crossing(const OutlineCdt& cdt, OutlineCdt::Face_handle f, int i) {
  if (!f->is_constrained(i)) return 0;
  const auto a = f->vertex(OutlineCdt::cw(i));
  const auto b = f->vertex(OutlineCdt::ccw(i));
  return static_cast<int>(cdt.number_of_enclosing_constraints(a, b) % 2);
}

// Parity by walking from the infinite face; false when two walks disagree,
// as they do where an odd number of segments end at a point.
bool ParityByWalk(OutlineCdt& cdt) {
  for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->info() = -1;
  std::queue<OutlineCdt::Face_handle> queue;
  cdt.infinite_face()->info() = 0;
  queue.push(cdt.infinite_face());
  bool consistent = true;
  while (!queue.empty()) {
    const auto f = queue.front();
    queue.pop();
    for (int i = 0; i < 3; ++i) {
      const auto n = f->neighbor(i);
      const int parity = f->info() ^ Crossing(cdt, f, i);
      if (n->info() < 0) {
        n->info() = parity;
        queue.push(n);
      } else if (n->info() != parity) {
        consistent = false;
      }
    }
  }
  return consistent;
}

}  // namespace

std::vector<Segment2> RegionSegments(const Region& region) {
  std::vector<Segment2> segments;
  auto add = [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i)
      segments.push_back({ring[i], ring[(i + 1) % ring.size()]});
  };
  for (const RegionPiece& piece : region) {
    add(piece.outer);
    for (const Ring& hole : piece.holes) add(hole);
  }
  return segments;
}

MeshResult MeshEvenOdd(const std::vector<Segment2>& segments, double maxEdge,
                       const std::atomic<bool>* cancel, int maxNodes) {
  MeshResult result;
  for (const Segment2& s : segments) {
    if (!std::isfinite(s.a.x) || !std::isfinite(s.a.y) || !std::isfinite(s.b.x) ||
        !std::isfinite(s.b.y)) {
      result.status = MeshStatus::Failed;
      result.message = "a coordinate is not a finite number.";
      return result;
    }
  }
  try {
    OutlineCdt outline;
    for (const Segment2& s : segments) {
      if (s.a.x == s.b.x && s.a.y == s.b.y) continue;
      outline.insert_constraint(Point(s.a.x, s.a.y), Point(s.b.x, s.b.y));
    }
    if (outline.dimension() < 2) return result;
    if (!ParityByWalk(outline)) {
      result.status = MeshStatus::Failed;
      result.message =
          "the outline does not close: some point is the end of an odd number of lines.";
      return result;
    }
    if (Cancelled(cancel)) {
      result.status = MeshStatus::Cancelled;
      return result;
    }

    // The boundary: edges between a material face and an empty one.
    MeshCdt cdt;
    std::unordered_map<const void*, MeshCdt::Vertex_handle> copied;
    auto copy = [&](OutlineCdt::Vertex_handle v) {
      auto [it, added] = copied.try_emplace(&*v);
      if (added) it->second = cdt.insert(v->point());
      return it->second;
    };
    for (auto e = outline.finite_edges_begin(); e != outline.finite_edges_end(); ++e) {
      const auto f = e->first;
      const int i = e->second;
      if (f->info() == f->neighbor(i)->info()) continue;
      const auto a = copy(f->vertex(OutlineCdt::cw(i)));
      const auto b = copy(f->vertex(OutlineCdt::ccw(i)));
      if (a != b) cdt.insert_constraint(a, b);
    }
    if (cdt.dimension() < 2) return result;

    // Material faces: odd parity counted from the infinite face across the
    // boundary.
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->set_in_domain(false);
    std::unordered_map<const void*, int> parity;
    std::queue<MeshCdt::Face_handle> queue;
    parity[&*cdt.infinite_face()] = 0;
    queue.push(cdt.infinite_face());
    while (!queue.empty()) {
      const auto f = queue.front();
      queue.pop();
      const int p = parity[&*f];
      f->set_in_domain(p == 1);
      for (int i = 0; i < 3; ++i) {
        const auto n = f->neighbor(i);
        if (parity.try_emplace(&*n, p ^ (f->is_constrained(i) ? 1 : 0)).second) queue.push(n);
      }
    }

    Mesher mesher(cdt, Criteria(kShapeBound, maxEdge > 0.0 ? maxEdge : 0.0));
    mesher.init(true);
    while (!mesher.is_refinement_done()) {
      for (int step = 0; step < kStepsBetweenPolls && !mesher.is_refinement_done(); ++step)
        mesher.try_one_step_refine_mesh();
      if (Cancelled(cancel)) {
        result.status = MeshStatus::Cancelled;
        return result;
      }
      if (cdt.number_of_vertices() > static_cast<std::size_t>(maxNodes)) {
        result.status = MeshStatus::Failed;
        result.message = "the mesh would need more than " + std::to_string(maxNodes) +
                         " nodes: part of the outline is far thinner than it is long, or the "
                         "mesh size is too small.";
        return result;
      }
    }

    std::unordered_map<const void*, int> index;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
      if (!f->is_in_domain()) continue;
      std::array<int, 3> corners{};
      for (int k = 0; k < 3; ++k) {
        const auto v = f->vertex(k);
        auto [it, added] = index.try_emplace(&*v, static_cast<int>(result.mesh.nodes.size()));
        if (added) result.mesh.nodes.push_back({v->point().x(), v->point().y()});
        corners[static_cast<std::size_t>(k)] = it->second;
      }
      result.mesh.triangles.push_back(corners);
    }
  } catch (const std::exception& e) {
    result = MeshResult{};
    result.status = MeshStatus::Failed;
    result.message = std::string("the mesher failed: ") + e.what();
    return result;
  }
  result.status = result.mesh.triangles.empty() ? MeshStatus::NoArea : MeshStatus::Meshed;
  return result;
}

}  // namespace qrv
