// Saint-Venant torsion by the warping function (Timoshenko & Goodier, "Theory
// of Elasticity", 3rd ed., §104-109; Pilkey, "Analysis and Design of Elastic
// Beams", 2002, ch. 6). With the section turning by θ per unit length about
// the origin, the axial displacement is θ ω(x, y), where
//
//   ∇²ω = 0 in the section,  ∂ω/∂n = y nx − x ny on its boundary,
//
// a Neumann problem whose weak form, for every test function v, is
//
//   ∫ ∇ω·∇v dA = ∫ (y ∂v/∂x − x ∂v/∂y) dA.
//
// ω is fixed only up to a constant on each separate piece, so one node of each
// is held at 0. Then
//
//   J = ∫ (x² + y² + x ∂ω/∂y − y ∂ω/∂x) dA = Ip − ∫ |∇ω|² dA = Ip − fᵀω,
//
// and, since the finite-element ω minimises the energy, J of a mesh is never
// below the true J and falls towards it as the mesh is refined.
//
// Turning about another pole P = (xp, yp) instead changes ω to
// ωP = ω − yp x + xp y + c. The shear centre (Trefftz, 1935) is the pole that,
// with the constants, makes ∫ ωP² dA least: ∫ ωP x dA = ∫ ωP y dA = 0 and
// ∫ ωP dA = 0 over each piece. The least value is the warping constant
// Cw = ∫ ωP² dA (Pilkey §6.4). With x, y taken about the centroid of each
// piece and ω less its mean over each piece, summed over the pieces:
//
//   xs = (Ixy Iωx − Iyy Iωy) / (Ixx Iyy − Ixy²),
//   ys = (Ixx Iωx − Ixy Iωy) / (Ixx Iyy − Ixy²),
//
// with Ixx = ∫ y² dA, Iyy = ∫ x² dA, Ixy = ∫ x y dA, Iωx = ∫ ω x dA and
// Iωy = ∫ ω y dA. For one piece these are the usual centroidal figures.
//
// Elements: six-node triangles with straight sides (quadratic ω), integrated
// by the degree-4 six-point rule (Dunavant 1985), which is exact for every
// integrand here on straight-sided triangles.

#include "section_calc/section_torsion.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <unordered_map>

namespace qrv {
namespace {

struct QuadraturePoint {
  double l0, l1, l2, weight;
};

// Dunavant's degree-4 rule; weights sum to 1 (multiply by the area).
constexpr double kA1 = 0.445948490915965, kB1 = 0.108103018168070, kW1 = 0.223381589678011;
constexpr double kA2 = 0.091576213509771, kB2 = 0.816847572980459, kW2 = 0.109951743655322;
constexpr std::array<QuadraturePoint, 6> kRule = {{
    {kA1, kA1, kB1, kW1},
    {kA1, kB1, kA1, kW1},
    {kB1, kA1, kA1, kW1},
    {kA2, kA2, kB2, kW2},
    {kA2, kB2, kA2, kW2},
    {kB2, kA2, kA2, kW2},
}};

// Quadratic shape functions at barycentric (l0, l1, l2): corners 0-2, then the
// midpoints of edges 0-1, 1-2, 2-0; and their derivatives by l0, l1, l2.
struct Shape {
  std::array<double, 6> n;
  std::array<std::array<double, 3>, 6> dl;
};

Shape ShapeAt(const QuadraturePoint& q) {
  const double l[3] = {q.l0, q.l1, q.l2};
  Shape s{};
  for (int i = 0; i < 3; ++i) {
    s.n[i] = l[i] * (2.0 * l[i] - 1.0);
    s.dl[i] = {0.0, 0.0, 0.0};
    s.dl[i][i] = 4.0 * l[i] - 1.0;
  }
  for (int e = 0; e < 3; ++e) {
    const int a = e, b = (e + 1) % 3;
    s.n[3 + e] = 4.0 * l[a] * l[b];
    s.dl[3 + e] = {0.0, 0.0, 0.0};
    s.dl[3 + e][a] = 4.0 * l[b];
    s.dl[3 + e][b] = 4.0 * l[a];
  }
  return s;
}

const std::array<Shape, 6>& Shapes() {
  static const std::array<Shape, 6> shapes = [] {
    std::array<Shape, 6> s{};
    for (std::size_t q = 0; q < kRule.size(); ++q) s[q] = ShapeAt(kRule[q]);
    return s;
  }();
  return shapes;
}

// The mesh as six-node triangles: corner nodes first, then one node per edge.
struct QuadraticMesh {
  std::vector<Point2> nodes;
  std::vector<std::array<int, 6>> elements;
};

std::uint64_t EdgeKey(int a, int b) {
  const auto lo = static_cast<std::uint64_t>(std::min(a, b));
  const auto hi = static_cast<std::uint64_t>(std::max(a, b));
  return (hi << 32) | lo;
}

QuadraticMesh MakeQuadratic(const TriangleMesh& mesh, const Point2& origin) {
  QuadraticMesh q;
  q.nodes.reserve(mesh.nodes.size() * 4);
  for (const Point2& p : mesh.nodes) q.nodes.push_back({p.x - origin.x, p.y - origin.y});
  std::unordered_map<std::uint64_t, int> midpoints;
  midpoints.reserve(mesh.triangles.size() * 2);
  q.elements.reserve(mesh.triangles.size());
  for (const auto& t : mesh.triangles) {
    std::array<int, 6> e{t[0], t[1], t[2], 0, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
      const int a = t[k], b = t[(k + 1) % 3];
      auto [it, added] = midpoints.try_emplace(EdgeKey(a, b), static_cast<int>(q.nodes.size()));
      if (added) {
        const Point2& pa = q.nodes[static_cast<std::size_t>(a)];
        const Point2& pb = q.nodes[static_cast<std::size_t>(b)];
        q.nodes.push_back({0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y)});
      }
      e[3 + k] = it->second;
    }
    q.elements.push_back(e);
  }
  return q;
}

// Pieces that touch at a corner only are separate: ω may jump there. Each
// corner shared by fans of triangles that share no edge at it is split, one
// node per fan.
void SplitPointContacts(TriangleMesh& mesh) {
  using Index = std::size_t;
  const Index nodeCount = mesh.nodes.size();
  std::vector<Index> start(nodeCount + 1, 0);
  for (const auto& t : mesh.triangles) {
    for (int v : t) ++start[static_cast<Index>(v) + 1];
  }
  for (Index v = 0; v < nodeCount; ++v) start[v + 1] += start[v];
  std::vector<Index> incident(start[nodeCount]);
  std::vector<Index> fill(start.begin(), start.end() - 1);
  for (Index t = 0; t < mesh.triangles.size(); ++t) {
    for (int v : mesh.triangles[t]) incident[fill[static_cast<Index>(v)]++] = t;
  }
  std::vector<Index> fan;
  for (Index v = 0; v < nodeCount; ++v) {
    const Index first = start[v], count = start[v + 1] - first;
    if (count < 2) continue;
    // Fans: incident triangles joined where they share a second corner.
    fan.resize(count);
    std::iota(fan.begin(), fan.end(), Index{0});
    auto root = [&](Index i) {
      while (fan[i] != i) i = fan[i];
      return i;
    };
    const int corner = static_cast<int>(v);
    for (Index i = 0; i < count; ++i) {
      const auto& ti = mesh.triangles[incident[first + i]];
      for (Index k = i + 1; k < count; ++k) {
        const auto& tk = mesh.triangles[incident[first + k]];
        bool shared = false;
        for (int a : ti) {
          for (int b : tk) shared = shared || (a == b && a != corner);
        }
        if (shared) fan[root(k)] = root(i);
      }
    }
    std::vector<std::pair<Index, int>> copies;  // fan root, its node
    for (Index i = 0; i < count; ++i) {
      const Index r = root(i);
      int node = corner;
      if (r != root(0)) {
        auto it =
            std::find_if(copies.begin(), copies.end(), [r](const auto& c) { return c.first == r; });
        if (it == copies.end()) {
          copies.emplace_back(r, static_cast<int>(mesh.nodes.size()));
          mesh.nodes.push_back(mesh.nodes[v]);
          it = copies.end() - 1;
        }
        node = it->second;
      }
      for (int& c : mesh.triangles[incident[first + i]]) {
        if (c == corner) c = node;
      }
    }
  }
}

// Separate pieces: triangles joined through shared corners. piece[node].
int Pieces(const TriangleMesh& mesh, std::vector<int>& piece) {
  std::vector<int> parent(mesh.nodes.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int v) {
    while (parent[static_cast<std::size_t>(v)] != v) {
      parent[static_cast<std::size_t>(v)] =
          parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
      v = parent[static_cast<std::size_t>(v)];
    }
    return v;
  };
  for (const auto& t : mesh.triangles) {
    for (int k = 1; k < 3; ++k)
      parent[static_cast<std::size_t>(find(t[static_cast<std::size_t>(k)]))] = find(t[0]);
  }
  piece.assign(mesh.nodes.size(), -1);
  std::vector<int> label(mesh.nodes.size(), -1);
  int count = 0;
  for (const auto& t : mesh.triangles) {
    for (int v : t) {
      const int root = find(v);
      if (label[static_cast<std::size_t>(root)] < 0)
        label[static_cast<std::size_t>(root)] = count++;
      piece[static_cast<std::size_t>(v)] = label[static_cast<std::size_t>(root)];
    }
  }
  return count;
}

struct Element {
  std::array<Point2, 6> p;
  double area;
  std::array<double, 2> grad[3];  // ∇l0, ∇l1, ∇l2
};

Element ElementOf(const QuadraticMesh& q, const std::array<int, 6>& e) {
  Element el{};
  for (std::size_t k = 0; k < 6; ++k) el.p[k] = q.nodes[static_cast<std::size_t>(e[k])];
  const Point2 &a = el.p[0], &b = el.p[1], &c = el.p[2];
  const double twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  el.area = 0.5 * twice;
  el.grad[0] = {(b.y - c.y) / twice, (c.x - b.x) / twice};
  el.grad[1] = {(c.y - a.y) / twice, (a.x - c.x) / twice};
  el.grad[2] = {(a.y - b.y) / twice, (b.x - a.x) / twice};
  return el;
}

Point2 At(const Element& el, const QuadraturePoint& q) {
  return {q.l0 * el.p[0].x + q.l1 * el.p[1].x + q.l2 * el.p[2].x,
          q.l0 * el.p[0].y + q.l1 * el.p[1].y + q.l2 * el.p[2].y};
}

std::array<double, 2> Gradient(const Element& el, const Shape& s, std::size_t a) {
  std::array<double, 2> g{0.0, 0.0};
  for (std::size_t k = 0; k < 3; ++k) {
    g[0] += s.dl[a][k] * el.grad[k][0];
    g[1] += s.dl[a][k] * el.grad[k][1];
  }
  return g;
}

TorsionResult Fail(TorsionStatus status, std::string message = {}) {
  TorsionResult r;
  r.status = status;
  r.message = std::move(message);
  return r;
}

TorsionResult Solve(const TriangleMesh& mesh) {
  TorsionResult r;
  if (mesh.triangles.empty()) return r;

  // The centroid, so that the figures below are of moderate size.
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (const auto& t : mesh.triangles) {
    const Point2& a = mesh.nodes[static_cast<std::size_t>(t[0])];
    const Point2& b = mesh.nodes[static_cast<std::size_t>(t[1])];
    const Point2& c = mesh.nodes[static_cast<std::size_t>(t[2])];
    const double da = 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    area += da;
    sx += da * (a.x + b.x + c.x) / 3.0;
    sy += da * (a.y + b.y + c.y) / 3.0;
  }
  if (!(area > 0.0) || !std::isfinite(area)) return Fail(TorsionStatus::NoArea);
  const Point2 centroid{sx / area, sy / area};

  std::vector<int> cornerPiece;
  const int pieces = Pieces(mesh, cornerPiece);
  const QuadraticMesh q = MakeQuadratic(mesh, centroid);
  const auto n = static_cast<Eigen::Index>(q.nodes.size());
  std::vector<int> piece(q.nodes.size(), -1);
  std::vector<int> held(static_cast<std::size_t>(pieces), -1);  // the node held at ω = 0
  for (std::size_t v = 0; v < cornerPiece.size(); ++v) {
    const int p = cornerPiece[v];
    if (p < 0) continue;
    piece[v] = p;
    if (held[static_cast<std::size_t>(p)] < 0)
      held[static_cast<std::size_t>(p)] = static_cast<int>(v);
  }
  for (const auto& e : q.elements) {
    for (std::size_t k = 3; k < 6; ++k)
      piece[static_cast<std::size_t>(e[k])] = piece[static_cast<std::size_t>(e[0])];
  }
  std::vector<char> isHeld(q.nodes.size(), 0);
  for (int v : held) isHeld[static_cast<std::size_t>(v)] = 1;

  // Assembly.
  const std::array<Shape, 6>& shapes = Shapes();
  std::vector<Eigen::Triplet<double>> triplets;
  triplets.reserve(q.elements.size() * 21 + held.size());
  Eigen::VectorXd f = Eigen::VectorXd::Zero(n);
  double ip = 0.0;
  for (const auto& e : q.elements) {
    const Element el = ElementOf(q, e);
    double k[6][6] = {};
    for (std::size_t qp = 0; qp < kRule.size(); ++qp) {
      const double w = kRule[qp].weight * el.area;
      const Point2 x = At(el, kRule[qp]);
      ip += w * (x.x * x.x + x.y * x.y);
      std::array<std::array<double, 2>, 6> g;
      for (std::size_t a = 0; a < 6; ++a) g[a] = Gradient(el, shapes[qp], a);
      for (std::size_t a = 0; a < 6; ++a) {
        f[e[a]] += w * (x.y * g[a][0] - x.x * g[a][1]);
        for (std::size_t b = 0; b <= a; ++b) k[a][b] += w * (g[a][0] * g[b][0] + g[a][1] * g[b][1]);
      }
    }
    for (std::size_t a = 0; a < 6; ++a) {
      for (std::size_t b = 0; b <= a; ++b) {
        const int i = e[a], j = e[b];
        if (isHeld[static_cast<std::size_t>(i)] || isHeld[static_cast<std::size_t>(j)]) continue;
        // The lower triangle only, as the solver reads it.
        triplets.emplace_back(std::max(i, j), std::min(i, j), k[a][b]);
      }
    }
  }
  for (int v : held) {
    triplets.emplace_back(v, v, 1.0);
    f[v] = 0.0;
  }
  Eigen::SparseMatrix<double> stiffness(n, n);
  stiffness.setFromTriplets(triplets.begin(), triplets.end());
  triplets = {};

  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> solver(stiffness);
  if (solver.info() != Eigen::Success)
    return Fail(TorsionStatus::Failed, "the finite-element system could not be solved.");
  const Eigen::VectorXd omega = solver.solve(f);
  if (solver.info() != Eigen::Success || !omega.allFinite())
    return Fail(TorsionStatus::Failed, "the finite-element system could not be solved.");
  r.j = ip - f.dot(omega);

  // Moments of each piece: area, ∫x, ∫y, ∫ω, then the second moments summed.
  struct PieceSums {
    double a = 0, x = 0, y = 0, w = 0, xx = 0, yy = 0, xy = 0, wx = 0, wy = 0;
  };
  std::vector<PieceSums> sums(static_cast<std::size_t>(pieces));
  for (const auto& e : q.elements) {
    const Element el = ElementOf(q, e);
    PieceSums& s = sums[static_cast<std::size_t>(piece[static_cast<std::size_t>(e[0])])];
    for (std::size_t qp = 0; qp < kRule.size(); ++qp) {
      const double w = kRule[qp].weight * el.area;
      const Point2 x = At(el, kRule[qp]);
      double om = 0.0;
      for (std::size_t a = 0; a < 6; ++a) om += shapes[qp].n[a] * omega[e[a]];
      s.a += w;
      s.x += w * x.x;
      s.y += w * x.y;
      s.w += w * om;
      s.xx += w * x.x * x.x;
      s.yy += w * x.y * x.y;
      s.xy += w * x.x * x.y;
      s.wx += w * om * x.x;
      s.wy += w * om * x.y;
    }
  }
  // About each piece's own centroid, ω less its mean on the piece.
  double iyy = 0, ixx = 0, ixy = 0, iwx = 0, iwy = 0;
  for (const PieceSums& s : sums) {
    iyy += s.xx - s.x * s.x / s.a;
    ixx += s.yy - s.y * s.y / s.a;
    ixy += s.xy - s.x * s.y / s.a;
    iwx += s.wx - s.w * s.x / s.a;
    iwy += s.wy - s.w * s.y / s.a;
  }
  const double det = ixx * iyy - ixy * ixy;
  if (!(det > 0.0)) return Fail(TorsionStatus::Failed, "the section has no bending stiffness.");
  const double xs = (ixy * iwx - iyy * iwy) / det;
  const double ys = (ixx * iwx - ixy * iwy) / det;

  // ωS = ω − ys x + xs y, less its mean on each piece; Cw = ∫ ωS² dA.
  std::vector<double> mean(static_cast<std::size_t>(pieces));
  for (std::size_t p = 0; p < sums.size(); ++p)
    mean[p] = (sums[p].w - ys * sums[p].x + xs * sums[p].y) / sums[p].a;
  double cw = 0.0;
  for (const auto& e : q.elements) {
    const Element el = ElementOf(q, e);
    const double m = mean[static_cast<std::size_t>(piece[static_cast<std::size_t>(e[0])])];
    std::array<double, 6> ws;
    for (std::size_t a = 0; a < 6; ++a) {
      const Point2& x = q.nodes[static_cast<std::size_t>(e[a])];
      ws[a] = omega[e[a]] - ys * x.x + xs * x.y - m;
    }
    for (std::size_t qp = 0; qp < kRule.size(); ++qp) {
      double om = 0.0;
      for (std::size_t a = 0; a < 6; ++a) om += shapes[qp].n[a] * ws[a];
      cw += kRule[qp].weight * el.area * om * om;
    }
  }

  r.status = TorsionStatus::Solved;
  r.cw = cw;
  r.xs = centroid.x + xs;
  r.ys = centroid.y + ys;
  r.area = area;
  r.ip = ip;
  r.xc = centroid.x;
  r.yc = centroid.y;
  r.pieces = pieces;
  r.triangles = static_cast<int>(mesh.triangles.size());
  r.nodes = static_cast<int>(q.nodes.size());
  if (!std::isfinite(r.j) || !std::isfinite(r.cw) || !std::isfinite(r.xs) || !std::isfinite(r.ys))
    return Fail(TorsionStatus::Failed, "a figure is beyond the range of numbers.");
  return r;
}

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// The first mesh's longest edge: a tenth of the mean side of the bounding box.
double FirstSize(const std::vector<Segment2>& segments) {
  double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
  for (const Segment2& s : segments) {
    for (const Point2& p : {s.a, s.b}) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  return 0.1 * std::sqrt(std::max(0.0, (x1 - x0) * (y1 - y0)));
}

double Change(const TorsionResult& before, const TorsionResult& after, double cwFloor) {
  const double dj = std::abs(after.j - before.j) / std::abs(after.j);
  const double dcw = std::abs(after.cw - before.cw) / std::max(std::abs(after.cw), cwFloor);
  return std::max(dj, dcw);
}

std::string Grouped(int value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') text += ',';
    text += digits[i];
  }
  return text;
}

std::string Percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2g %%", 100.0 * fraction);
  return text;
}

}  // namespace

bool TorsionAvailable() { return true; }

TriangleMesh SubdivideMesh(const TriangleMesh& mesh) {
  TriangleMesh fine;
  fine.nodes = mesh.nodes;
  fine.triangles.reserve(mesh.triangles.size() * 4);
  std::unordered_map<std::uint64_t, int> midpoints;
  midpoints.reserve(mesh.triangles.size() * 2);
  auto midpoint = [&](int a, int b) {
    auto [it, added] = midpoints.try_emplace(EdgeKey(a, b), static_cast<int>(fine.nodes.size()));
    if (added) {
      const Point2 pa = fine.nodes[static_cast<std::size_t>(a)];
      const Point2 pb = fine.nodes[static_cast<std::size_t>(b)];
      fine.nodes.push_back({0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y)});
    }
    return it->second;
  };
  for (const auto& t : mesh.triangles) {
    const int m01 = midpoint(t[0], t[1]), m12 = midpoint(t[1], t[2]), m20 = midpoint(t[2], t[0]);
    fine.triangles.push_back({t[0], m01, m20});
    fine.triangles.push_back({m01, t[1], m12});
    fine.triangles.push_back({m20, m12, t[2]});
    fine.triangles.push_back({m01, m12, m20});
  }
  return fine;
}

TorsionResult SolveTorsionOnMesh(const TriangleMesh& mesh) { return Solve(mesh); }

TorsionResult ComputeTorsionEvenOdd(const std::vector<Segment2>& segments,
                                    const TorsionOptions& options,
                                    const TorsionProgressFn& progress,
                                    const std::atomic<bool>* cancel) {
  const bool fixedSize = options.elementSize > 0.0;
  MeshResult meshed = MeshEvenOdd(segments, fixedSize ? options.elementSize : FirstSize(segments),
                                  cancel, std::max(1000, options.maxNodes / 4));
  switch (meshed.status) {
    case MeshStatus::Meshed:
      break;
    case MeshStatus::NoArea:
      return Fail(TorsionStatus::NoArea);
    case MeshStatus::Cancelled:
      return Fail(TorsionStatus::Cancelled);
    case MeshStatus::Failed:
      return Fail(TorsionStatus::Failed, meshed.message);
  }
  TriangleMesh mesh = std::move(meshed.mesh);
  SplitPointContacts(mesh);
  TorsionResult best = Solve(mesh);
  if (best.status != TorsionStatus::Solved) return best;
  best.tolerance = options.tolerance;
  best.elementSize = fixedSize ? options.elementSize : 0.0;
  if (progress) progress({0, best.triangles, best.nodes, 0.0});
  if (fixedSize) return best;

  // Ip² / A: a scale for Cw where the section hardly warps (a circle: Cw = 0).
  const double cwFloor = 1e-3 * best.ip * best.ip / best.area;
  for (int level = 1;; ++level) {
    if (Cancelled(cancel)) return Fail(TorsionStatus::Cancelled);
    if (static_cast<double>(best.nodes) * 4.0 > options.maxNodes) {
      best.status = TorsionStatus::NotConverged;
      return best;
    }
    mesh = SubdivideMesh(mesh);
    if (Cancelled(cancel)) return Fail(TorsionStatus::Cancelled);
    TorsionResult next = Solve(mesh);
    if (next.status != TorsionStatus::Solved) return next;
    next.refinements = level;
    next.change = Change(best, next, cwFloor);
    next.tolerance = options.tolerance;
    best = next;
    if (progress) progress({level, best.triangles, best.nodes, best.change});
    if (best.change < options.tolerance) return best;
  }
}

TorsionResult ComputeTorsion(const Region& region, const TorsionOptions& options,
                             const TorsionProgressFn& progress, const std::atomic<bool>* cancel) {
  return ComputeTorsionEvenOdd(RegionSegments(region), options, progress, cancel);
}

std::string TorsionProgressNote(const TorsionProgress& p) {
  std::string text = "mesh " + std::to_string(p.mesh + 1) + ": " + Grouped(p.triangles) +
                     " six-node triangles, " + Grouped(p.nodes) + " nodes";
  if (p.mesh > 0) text += "; J and Cw changed by " + Percent(p.change);
  return text;
}

std::string TorsionNote(const TorsionResult& r) {
  const std::string mesh = "Finite elements: " + Grouped(r.triangles) + " six-node triangles, " +
                           Grouped(r.nodes) + " nodes";
  switch (r.status) {
    case TorsionStatus::Solved:
      if (r.elementSize > 0.0) return mesh + " (the mesh size that was set, not refined).";
      return mesh + "; J and Cw changed by " + Percent(r.change) + " at the last refinement.";
    case TorsionStatus::NotConverged:
      return mesh + "; J and Cw still changed by " + Percent(r.change) +
             " at the last refinement allowed: they may be off by about as much.";
    case TorsionStatus::NoArea:
      return "No torsion figures: the outline encloses no area.";
    case TorsionStatus::Cancelled:
      return "The torsion figures were cancelled.";
    case TorsionStatus::Failed:
      return "No torsion figures: " + r.message;
    case TorsionStatus::Unavailable:
      return "Torsion figures are not available in this build.";
  }
  return {};
}

}  // namespace qrv
