/*
 * Bakes triangles into a one-tile Detour mesh with Recast, and answers queries for points and
 * paths on it. Build and Load both end in the Detour constructor, which turns bytes into a live
 * mesh, so a fresh bake and a loaded one behave alike. Path and surface queries first snap their
 * ends to a polygon and go on from its reference. The const queries share one dtNavMeshQuery and
 * change its search state, so a mesh is for one thread at a time.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cstring>
#include <stdexcept>

namespace zenth {
namespace {

// Build writes this flag into the baked bytes and the query filter asks for it, so with another
// value here, meshes baked earlier would have no ground.
constexpr unsigned short kWalkable = 1;
constexpr int kMaxPolys = 512;
constexpr int kMaxVisited = 32;
constexpr int kMaxNodes = 4096;
// Where the ends of a path may lie off the ground: a little beside it, and a step above or below it.
constexpr float kEndReach[3] = {0.25f, 0.5f, 0.25f};

// Owns a Recast or Detour object and releases it with the library's own function, also when a
// later Check throws.
template <class T, void (*Free)(T*)>
struct Owned {
  T* value;
  explicit Owned(T* value) : value(value) {
    if (!value) throw std::bad_alloc();
  }
  ~Owned() { Free(value); }
  T& operator*() const { return *value; }
  T* operator->() const { return value; }
};

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("navigation mesh: ") + what);
}

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

// The query points into the mesh, so it is declared after it and destroyed before it. Detour
// writes links into the tile it holds, while data keeps the bytes as they came, for Data to give
// out.
struct NavMesh::Detour {
  std::vector<std::uint8_t> data;
  Owned<dtNavMesh, dtFreeNavMesh> mesh{dtAllocNavMesh()};
  Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;

  explicit Detour(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {
    Check(!data.empty(), "no data");
    // Detour frees what it is given; it gets its own copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    if (dtStatusFailed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
      // A failed init has not taken the copy, so it is freed here; after success DT_TILE_FREE_DATA
      // leaves that to the mesh.
      dtFree(copy);
      Check(false, "malformed data");
    }
    Check(dtStatusSucceed(query->init(mesh.value, kMaxNodes)), "no memory for queries");
    filter.setIncludeFlags(kWalkable);
  }

  // Gives 0 when no walkable polygon touches the box of half extents reach around the point;
  // nearest is then not set, so callers test the reference first.
  dtPolyRef Nearest(const float* point, const float* reach, float* nearest) const {
    dtPolyRef ref = 0;
    query->findNearestPoly(point, reach, &filter, &ref, nearest);
    return ref;
  }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour(std::move(detour)) {}
// The special members are defined here because unique_ptr needs the complete Detour to destroy it.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavMesh NavMesh::Build(std::span<const Vec3> vertices, std::span<const int> indices, const NavBuildSettings& s) {
  Check(!vertices.empty() && indices.size() >= 3 && indices.size() % 3 == 0, "no triangles");
  // Recast reads the vertices as a flat float array, which relies on Vec3 being three packed
  // floats.
  const float* points = &vertices[0].x;
  const int vertexCount = static_cast<int>(vertices.size());
  const int triangleCount = static_cast<int>(indices.size() / 3);

  // Walkable faces must look up; the caller need not care how they are wound.
  std::vector<int> triangles(indices.begin(), indices.end());
  for (int t = 0; t < triangleCount; ++t) {
    int* corner = &triangles[3 * t];
    for (int i = 0; i < 3; ++i) Check(corner[i] >= 0 && corner[i] < vertexCount, "index out of range");
    const Vec3 a = vertices[corner[0]], b = vertices[corner[1]], c = vertices[corner[2]];
    // For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is (0,-1,0), facing down;
    // swapping b and c turns it up. Without this, Recast would take the face for too steep.
    if (glm::cross(b - a, c - a).y < 0) std::swap(corner[1], corner[2]);
  }

  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.maxSlope;
  // Recast counts in cells. Headroom and radius round up and climb rounds down, so rounding never
  // lets the agent through where it does not fit. The default settings give 35 cells of headroom,
  // 5 of climb and 3 of radius.
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  // One world unit in cells: 50 for cells of 0.02.
  config.maxEdgeLen = static_cast<int>(1.f / s.cellSize);
  config.maxSimplificationError = 1.3f;
  config.minRegionArea = s.minRegionArea;
  // With the default of 8, regions under 160 cells are joined to a neighbour where possible.
  config.mergeRegionArea = 20 * s.minRegionArea;
  // Detour takes no more than 6 vertices a polygon.
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = 6 * s.cellSize;
  config.detailSampleMaxError = s.cellHeight;
  rcCalcBounds(points, vertexCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  Check(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                            config.ch),
        "heightfield");
  // Marking changes only the triangles that are flat enough. The others keep the null area, yet
  // are still rasterised, so they block the way.
  std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, points, vertexCount, triangles.data(), triangleCount,
                          areas.data());
  Check(rcRasterizeTriangles(&context, points, vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                             config.walkableClimb),
        "rasterising");
  // This filter can make spans walkable again, so it runs before the ledge filter, whose work it
  // would otherwise undo.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact),
        "compact heightfield");
  // Pulls the ground back from walls and edges by the agent's radius, which is why the queries can
  // treat the agent as a point.
  Check(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "erosion");
  // The regions are grown from this field, so it has to be built first.
  Check(rcBuildDistanceField(&context, *compact), "distance field");
  Check(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "regions");
  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Check(rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours), "contours");
  Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
  Check(rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys), "polygons");
  Check(polys->npolys > 0, "no walkable ground");
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  Check(
      rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError, *detail),
      "detail");
  // Recast leaves the flags at 0, and the filter would pass no polygon without this.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These sizes are in world units, unlike the cell counts in config.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* bytes = nullptr;
  int size = 0;
  // A tile indexes its vertices with 16 bits, so a mesh with 65535 or more fails here.
  Check(dtCreateNavMeshData(&params, &bytes, &size), "too large for one tile");
  std::vector<std::uint8_t> data(bytes, bytes + size);
  dtFree(bytes);
  return NavMesh(std::make_unique<Detour>(std::move(data)));
}

NavMesh NavMesh::Load(std::span<const std::uint8_t> data) {
  return NavMesh(std::make_unique<Detour>(std::vector<std::uint8_t>(data.begin(), data.end())));
}

const std::vector<std::uint8_t>& NavMesh::Data() const { return detour->data; }

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, Vec3 reach) const {
  Vec3 nearest;
  if (!detour->Nearest(&point.x, &reach.x, &nearest.x)) return std::nullopt;
  return nearest;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
  Vec3 start, end;
  const dtPolyRef startRef = detour->Nearest(&from.x, kEndReach, &start.x);
  const dtPolyRef endRef = detour->Nearest(&to.x, kEndReach, &end.x);
  if (!startRef || !endRef) return {};
  std::vector<dtPolyRef> corridor(kMaxPolys);
  int count = 0;
  detour->query->findPath(startRef, endRef, &start.x, &end.x, &detour->filter, corridor.data(), &count, kMaxPolys);
  if (count == 0) return {};
  NavPath path;
  // When the goal is cut off, or more than kMaxPolys polygons away, the corridor ends at another
  // polygon. The end then moves to the point of that polygon closest to the goal, so that the last
  // corner lies on the corridor.
  path.complete = corridor[count - 1] == endRef;
  if (!path.complete) detour->query->closestPointOnPoly(corridor[count - 1], &to.x, &end.x, nullptr);

  std::vector<Vec3> corners(kMaxPolys);
  int cornerCount = 0;
  // Pulls the corridor tight: only the start, the turning points and the end become corners.
  detour->query->findStraightPath(&start.x, &end.x, corridor.data(), count, &corners[0].x, nullptr, nullptr,
                                  &cornerCount, kMaxPolys);
  corners.resize(cornerCount);
  path.corners = std::move(corners);
  return path;
}

namespace {
// Detour takes a plain function pointer with no user data, so RandomPoint passes its stream to
// Draw through this. It is set only during that call, and each thread has its own.
thread_local RandomStream* drawing = nullptr;
float Draw() {
  // Detour wants a number below 1.
  return std::min(drawing->Value(), 0.99999994f);
}
}  // namespace

std::optional<Vec3> NavMesh::RandomPoint(RandomStream& random) const {
  drawing = &random;
  dtPolyRef ref = 0;
  Vec3 point;
  const dtStatus status = detour->query->findRandomPoint(&detour->filter, Draw, &ref, &point.x);
  drawing = nullptr;
  if (dtStatusFailed(status) || !ref) return std::nullopt;
  return point;
}

Vec3 NavMesh::MoveAlongSurface(Vec3 from, Vec3 to) const {
  Vec3 start;
  const dtPolyRef startRef = detour->Nearest(&from.x, kEndReach, &start.x);
  // Off the ground there is no polygon to start from, and the caller gets its point back
  // unchanged.
  if (!startRef) return from;
  dtPolyRef visited[kMaxVisited];
  int visitedCount = 0;
  Vec3 result = start;
  detour->query->moveAlongSurface(startRef, &start.x, &to.x, &detour->filter, &result.x, visited, &visitedCount,
                                  kMaxVisited);
  // moveAlongSurface does not project its result onto the ground, so the height is taken from the
  // last polygon visited.
  if (visitedCount > 0) detour->query->getPolyHeight(visited[visitedCount - 1], &result.x, &result.y);
  return result;
}

}  // namespace zenth
